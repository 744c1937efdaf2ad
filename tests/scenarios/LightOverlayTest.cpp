/*
 * Shows the lamp's colour overlay above an otherwise empty scene and checks how it takes touches.
 * SetUp starts the game, swaps in its own scene and adds the overlay at z 700; taps then go
 * through the host as real touches. Results come back through the globals Light_Color_Tag and
 * LightSelectionCheck, so the game state is reset before and after each test.
 */
#include "Classes/state/GameState.h"
#include "Classes/treatment/LightGlobalView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "hosts/headless/HeadlessHost.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

namespace
{

class LightOverlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetGameState();
        host::HeadlessOptions options;
        options.resourceDir = testsupport::resourceDir();
        options.writableDir = testsupport::makeTempDir("light");
        ASSERT_TRUE(m_game.start(options));
        engine::Scene* scene = engine::Scene::create();
        m_sceneLayer = engine::Layer::create();
        scene->addChild(m_sceneLayer);
        engine::Director::getInstance().replaceScene(scene);
        // One frame lets the new scene take over before the overlay is added.
        m_game.runFrames(1);
        m_overlay = LightGlobalView::create();
        m_sceneLayer->addChild(m_overlay, 700);
        m_game.runFrames(30);
    }
    void TearDown() override
    {
        m_game.shutdown();
        resetGameState();
    }
    void tap(float x, float y)
    {
        // Press and release each get a frame of their own, so a tap lasts two frames.
        m_game.touch(engine::TouchPhase::Began, engine::Vec2(x, y));
        m_game.runFrames(1);
        m_game.touch(engine::TouchPhase::Ended, engine::Vec2(x, y));
        m_game.runFrames(1);
    }

    host::HeadlessHost m_game;
    engine::Layer* m_sceneLayer = nullptr;
    LightGlobalView* m_overlay = nullptr;
};

TEST_F(LightOverlayTest, ChoosingAColourStoresItAndHidesTheOverlayHalfASecondLater)
{
    tap(370, 450); // colour 5
    EXPECT_EQ(Light_Color_Tag, 5);
    EXPECT_FALSE(LightSelectionCheck) << "the scene is told only once the overlay has shrunk away";
    EXPECT_TRUE(m_overlay->isVisible());
    // The tap ran one frame after the release, so 31 have passed when the overlay must be gone,
    // just over half a second.
    m_game.runFrames(30);
    EXPECT_TRUE(LightSelectionCheck);
    EXPECT_FALSE(m_overlay->isVisible());
}

TEST_F(LightOverlayTest, ClosingKeepsTheColourAndStillReportsTheChoice)
{
    Light_Color_Tag = 1;
    tap(690, 880); // the close button
    m_game.runFrames(31);
    EXPECT_EQ(Light_Color_Tag, 1);
    EXPECT_TRUE(LightSelectionCheck);
    EXPECT_FALSE(m_overlay->isVisible());
}

TEST_F(LightOverlayTest, TheBlockerTakesTouchesAwayFromTheSceneUnderneath)
{
    struct Counting : engine::Layer
    {
        int touches = 0;
        void touchesBegan(const std::vector<engine::Touch*>&) override { ++touches; }
    };
    auto* below = engine::autoreleased(new Counting());
    below->setTouchEnabled(true);
    // At z 1 this layer lies under the overlay at 700, so a touch meets the blocker first.
    m_sceneLayer->addChild(below, 1);
    m_game.runFrames(1);
    tap(50, 50); // no button here, but the blocker covers the whole window
    EXPECT_EQ(below->touches, 0);
    // Nothing in this test sets the colour, so 1 is the value left by SetUp.
    EXPECT_EQ(Light_Color_Tag, 1);
}

} // namespace
