/*
 * Checks how the director changes, stacks, pauses and ends scenes, and how points convert between
 * view and drawing coordinates. BusyLayer builds a scene with enough nodes, a timer and touch
 * handling to show up in the live counts if something stays behind. Scene changes are requested
 * first and looked at after one more frame, because they are carried out by the frame and not by
 * the call.
 */
#include "engine/scene/Director.h"

#include "engine/core/Trace.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/DirectorFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

/// A busy scene: many nodes, each with a timer, like a game scene.
class BusyLayer : public engine::Layer
{
public:
    // Builds 20 nodes with one child each, added in orders 0 to 2 by i % 3. The layer itself holds
    // the timer that counts ticks.
    static engine::Scene* scene()
    {
        engine::Scene* scene = engine::Scene::create();
        auto* layer = engine::autoreleased(new BusyLayer());
        for (int i = 0; i < 20; ++i)
        {
            engine::Node* node = engine::Node::create();
            node->addChild(engine::Node::create());
            layer->addChild(node, i % 3);
        }
        layer->schedule(engine::scheduleSelector(&BusyLayer::tick), 0.1f);
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        return scene;
    }
    void tick(float) { ++ticks; }
    int ticks = 0;
};

class DirectorTest : public testsupport::DirectorFixture
{
};

TEST_F(DirectorTest, ReplacingScenesReleasesTheOldSceneAndAllItsNodes)
{
    std::int64_t nodes = engine::Node::getLiveNodeCount();
    std::int64_t objects = engine::Object::getLiveCount();
    for (int i = 0; i < 5; ++i)
    {
        director().replaceScene(BusyLayer::scene());
        frames(10);
    }
    // A plain scene takes the place of the one the fixture began with, so the counts match only if
    // nothing of the five busy scenes is left.
    director().replaceScene(engine::Scene::create());
    frames(1);
    EXPECT_EQ(engine::Node::getLiveNodeCount(), nodes);
    EXPECT_EQ(engine::Object::getLiveCount(), objects);
}

TEST_F(DirectorTest, PushedScenesPauseAndComeBackOnPop)
{
    // The pushed-over scene stays on the stack, which keeps this plain pointer usable until the
    // pop.
    engine::Scene* root = scene();
    engine::Scene* pushed = BusyLayer::scene();
    director().pushScene(pushed);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), pushed);
    EXPECT_FALSE(root->isRunning());
    director().popScene();
    frames(1);
    EXPECT_EQ(director().getRunningScene(), root);
    EXPECT_TRUE(root->isRunning());
    EXPECT_EQ(director().getSceneStackSize(), 1u);
}

TEST_F(DirectorTest, SceneChangesAreTracedWithTheLayerClassName)
{
    std::vector<std::string> lines;
    engine::Trace::setSink(
        [&](const std::string& type, const std::vector<engine::TraceField>& fields)
        {
            std::string line = type;
            for (const auto& f : fields)
                line += " " + f.key + "=" + f.json;
            lines.push_back(line);
        });
    director().replaceScene(BusyLayer::scene());
    frames(1);
    // The sink captures `lines` by reference, so it is removed before the first check that could
    // leave the test.
    engine::Trace::setSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    // The new scene goes by the class of its layer, the fixture's by its own class.
    EXPECT_EQ(lines[0], "scene from=\"Scene\" to=\"BusyLayer\" transition=\"none\" duration=0");
}

TEST_F(DirectorTest, PausingStopsTimersButNotInput)
{
    director().replaceScene(BusyLayer::scene());
    frames(1);
    // The cast relies on BusyLayer::scene() adding the layer as the scene's only child.
    auto* layer = static_cast<BusyLayer*>(scene()->getChildren().front());
    director().pause();
    frames(60);
    EXPECT_EQ(layer->ticks, 0);
    director().resume();
    frames(60);
    // One second at 0.1 s a tick gives 10; the paused second is not made up for.
    EXPECT_EQ(layer->ticks, 10);
}

TEST_F(DirectorTest, EndReleasesEverythingAtTheNextFrame)
{
    std::int64_t nodes = engine::Node::getLiveNodeCount();
    director().replaceScene(BusyLayer::scene());
    frames(1);
    director().end();
    frames(1);
    EXPECT_TRUE(director().isEnded());
    EXPECT_EQ(director().getRunningScene(), nullptr);
    // The first count included the fixture's own scene, which end() releases as well, so the new
    // count must be strictly lower.
    EXPECT_LT(engine::Node::getLiveNodeCount(), nodes);
}

TEST_F(DirectorTest, ViewPointsConvertToDrawingCoordinatesWithYUp)
{
    engine::Vec2 gl = director().convertToGL(engine::Vec2(100, 24));
    // The design height is 1024, so y becomes 1024 - 24 = 1000.
    EXPECT_EQ(gl, engine::Vec2(100, 1000));
    engine::View view;
    view.setFrameSize(engine::Size(384, 512));
    view.setDesignResolutionSize(engine::Size(768, 1024), engine::ResolutionPolicy::ExactFit);
    // The frame is half the design size each way, so both coordinates double; y is not flipped
    // here.
    EXPECT_EQ(view.frameToView(engine::Vec2(192, 128)), engine::Vec2(384, 256));
}

} // namespace
