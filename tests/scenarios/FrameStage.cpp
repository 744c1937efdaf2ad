/*
 * Drives one headless game through a whole test suite and offers lookups into the live node tree.
 * A test enters a scene first, which sets the layer and the frame from which frameNow() counts,
 * and then sends touches or runs frames. Time moves only when frames are run, and each touch call
 * runs one itself, so frame counts in tests have to include them. The host is shared by the suite,
 * while game state and random seed are reset for each test.
 */
#include "tests/scenarios/FrameStage.h"

#include "Classes/state/GameState.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/Paths.h"

namespace testsupport
{

std::unique_ptr<host::HeadlessHost> FrameStageTest::s_game;

void FrameStageTest::SetUpTestSuite()
{
    s_game = std::make_unique<host::HeadlessHost>();
    host::HeadlessOptions options;
    options.resourceDir = resourceDir();
    options.writableDir = makeTempDir("frame");
    ASSERT_TRUE(s_game->start(options));
    s_game->runFrames(2);
}

void FrameStageTest::TearDownTestSuite()
{
    s_game.reset();
}

void FrameStageTest::SetUp()
{
    ASSERT_TRUE(s_game);
    resetGameState();
    // A fixed seed gives each test the same random sequence, whichever tests ran before it.
    engine::Random::seed(7);
}

void FrameStageTest::TearDown()
{
    resetGameState();
}

engine::Layer* FrameStageTest::enter(engine::Scene* scene)
{
    // The layer is taken from the new scene before it runs; a scene without children gives null.
    m_layer = scene->getChildren().empty() ? nullptr : static_cast<engine::Layer*>(scene->getChildren().front());
    // Read before the replacement, so the frame run below already counts in frameNow().
    m_firstFrame = engine::Director::getInstance().getFrameCount();
    engine::Director::getInstance().replaceScene(scene);
    s_game->runFrames(1);
    return m_layer;
}

void FrameStageTest::frames(int count)
{
    s_game->runFrames(count);
}

void FrameStageTest::tap(float x, float y)
{
    // A tap takes two frames, one after the press and one after the release.
    down(x, y);
    up(x, y);
}

void FrameStageTest::down(float x, float y)
{
    s_game->touch(engine::TouchPhase::Began, engine::Vec2(x, y));
    s_game->runFrames(1);
}

void FrameStageTest::move(float x, float y)
{
    s_game->touch(engine::TouchPhase::Moved, engine::Vec2(x, y));
    s_game->runFrames(1);
}

void FrameStageTest::up(float x, float y)
{
    s_game->touch(engine::TouchPhase::Ended, engine::Vec2(x, y));
    s_game->runFrames(1);
}

int FrameStageTest::frameNow() const
{
    return static_cast<int>(engine::Director::getInstance().getFrameCount() - m_firstFrame);
}

namespace
{

std::string buttonFile(engine::Node* menu)
{
    if (menu->getChildren().empty())
        return {};
    // The pictures hang below the menu's first child, and the first visible one is what the button
    // shows.
    for (engine::Node* picture : menu->getChildren().front()->getChildren())
        if (picture->isVisible())
            return picture->getDescriptionFile();
    return {};
}

} // namespace

std::vector<engine::Node*> picturesShowing(engine::Node* parent, const std::string& file)
{
    std::vector<engine::Node*> found;
    for (engine::Node* child : parent->getChildren())
        if (child->getDescriptionFile() == file)
            found.push_back(child);
    return found;
}

std::vector<engine::Node*> menusShowing(engine::Node* parent, const std::string& file)
{
    std::vector<engine::Node*> found;
    for (engine::Node* child : parent->getChildren())
        if (engine::classNameOf(child) == "QelButton" && buttonFile(child) == file)
            found.push_back(child);
    return found;
}

std::vector<engine::Node*> childrenOfClass(engine::Node* parent, const std::string& className)
{
    std::vector<engine::Node*> found;
    for (engine::Node* child : parent->getChildren())
        if (engine::classNameOf(child) == className)
            found.push_back(child);
    return found;
}

engine::Node* runningLayer()
{
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // During a transition the running scene is only the wrapper, so the search goes on in the
    // incoming scene.
    if (scene && scene->isTransition())
        scene = scene->getInScene();
    if (!scene || scene->getChildren().empty())
        return nullptr;
    return scene->getChildren().front();
}

} // namespace testsupport
