/*
 * Checks how the director changes, pauses and ends scenes, and where it sends input. Requests such
 * as replaceScene(), pushScene(), popScene() and end() are followed by at least one stepped frame
 * before their effect is checked. Two layers serve as probes: one fills a scene with nodes and
 * counts timer ticks, the other counts back keys and touches. Leaks are found by comparing the
 * engine's live counts with those taken at the start of a test.
 */
#include "engine/scene/Director.h"

#include "engine/core/Trace.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/transitions/TransitionFactory.h"
#include "engine/transitions/TransitionScene.h"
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
        // The timer sits on the layer, so ticks counts one call per 0.1 s of running time.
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
    // The counts include the fixture's own starting scene, which the plain scene put in at the end
    // makes up for. That is why they can be compared for equality.
    std::int64_t nodes = engine::Node::getLiveNodeCount();
    std::int64_t objects = engine::Object::getLiveCount();
    for (int i = 0; i < 5; ++i)
    {
        director().replaceScene(BusyLayer::scene());
        frames(10);
    }
    director().replaceScene(engine::Scene::create());
    frames(1);
    EXPECT_EQ(engine::Node::getLiveNodeCount(), nodes);
    EXPECT_EQ(engine::Object::getLiveCount(), objects);
}

TEST_F(DirectorTest, PushedScenesPauseAndComeBackOnPop)
{
    engine::Scene* root = scene();
    engine::Scene* pushed = BusyLayer::scene();
    // Pushing keeps the old scene on the stack, so the root pointer stays valid while the other
    // scene runs.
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
            // The field values are JSON already, which is why names appear in quotes in the
            // expected line and the duration does not.
            for (const auto& f : fields)
                line += " " + f.key + "=" + f.json;
            lines.push_back(line);
        });
    director().replaceScene(BusyLayer::scene());
    frames(1);
    // The sink holds a reference to the local list, so it must be removed before the test returns.
    engine::Trace::setSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "scene from=\"Scene\" to=\"BusyLayer\" transition=\"none\" duration=0");
}

TEST_F(DirectorTest, PausingStopsTimersButNotInput)
{
    director().replaceScene(BusyLayer::scene());
    frames(1);
    // The cast holds because BusyLayer::scene() gives its scene just one child, the layer.
    auto* layer = static_cast<BusyLayer*>(scene()->getChildren().front());
    director().pause();
    frames(60);
    EXPECT_EQ(layer->ticks, 0);
    director().resume();
    frames(60);
    // 60 frames are 1 s, or ten intervals of 0.1 s; the paused second is not made up for.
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
    // Fewer than at the start, not equal: the starting scene was counted and has been released
    // too.
    EXPECT_LT(engine::Node::getLiveNodeCount(), nodes);
}

/// A scene whose layer counts back keys and touches.
class CountingLayer : public engine::Layer
{
public:
    static CountingLayer* addTo(engine::Scene* scene)
    {
        auto* layer = engine::autoreleased(new CountingLayer());
        layer->setKeypadEnabled(true);
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        return layer;
    }
    void backKeyPressed() override { ++backs; }
    void touchesBegan(const std::vector<engine::Touch*>&) override { ++touches; }
    void touchesEnded(const std::vector<engine::Touch*>&) override { ++lifts; }
    int backs = 0, touches = 0, lifts = 0;
};

TEST_F(DirectorTest, TheBackKeyTakesBackASceneChangeStillToCome)
{
    CountingLayer* running = CountingLayer::addTo(scene());
    engine::Scene* before = scene();
    // Counted before the next scene is made, so an equal count later means that scene was released
    // and not merely left unshown.
    std::int64_t nodes = engine::Node::getLiveNodeCount();
    director().replaceScene(BusyLayer::scene());
    director().queueBackKey();
    frames(2);
    EXPECT_EQ(scene(), before) << "the running scene stays";
    EXPECT_EQ(running->backs, 0) << "the key was the change's";
    EXPECT_EQ(engine::Node::getLiveNodeCount(), nodes) << "the scene made for it is gone";
    director().queueBackKey();
    frames(1);
    EXPECT_EQ(running->backs, 1) << "with no change to come, the key is the scene's";
}

TEST_F(DirectorTest, TheBackKeyReachesNoSceneWhileATransitionRuns)
{
    engine::Ref<CountingLayer> leaving(CountingLayer::addTo(scene())); // kept to be read after it left
    engine::Scene* next = engine::Scene::create();
    CountingLayer* coming = CountingLayer::addTo(next);
    // The transition lasts 60 frames. The key is queued after 10 of them, and the 80 that follow
    // run well past its end, so a key held back for later would also be noticed.
    director().replaceScene(engine::createTransition(engine::TransitionKind::CrossFade, 1.0f, next));
    frames(10);
    ASSERT_TRUE(scene()->isTransition());
    director().queueBackKey();
    frames(80);
    EXPECT_EQ(scene(), next);
    EXPECT_EQ(leaving->backs + coming->backs, 0);
}

TEST_F(DirectorTest, InputInTheBackgroundReachesNothingButAFingerMayBeLifted)
{
    CountingLayer* layer = CountingLayer::addTo(scene());
    touch(engine::TouchPhase::Began, 100, 100, 1);
    frames(1);
    director().stopAnimation(); // the application went to the background
    touch(engine::TouchPhase::Began, 200, 200, 2);
    touch(engine::TouchPhase::Ended, 200, 200, 2);
    director().queueBackKey();
    // Finger 1 went down before the stop, so its lift must still arrive. Finger 2 both came and
    // went in the background and must leave no trace: one touch and one lift in all.
    touch(engine::TouchPhase::Ended, 100, 100, 1);
    frames(5);
    director().startAnimation();
    frames(1);
    EXPECT_EQ(layer->touches, 1);
    EXPECT_EQ(layer->backs, 0);
    EXPECT_EQ(layer->lifts, 1) << "the finger down before is lifted, not stuck";
    // The same finger number is used again, which works only if its earlier touch was really
    // ended.
    touch(engine::TouchPhase::Began, 100, 100, 1);
    frames(1);
    EXPECT_EQ(layer->touches, 2) << "and can touch again";
}

TEST_F(DirectorTest, ViewPointsConvertToDrawingCoordinatesWithYUp)
{
    // The y axis is turned over within the view's height of 1024: 1024 - 24 = 1000.
    engine::Vec2 gl = director().convertToGL(engine::Vec2(100, 24));
    EXPECT_EQ(gl, engine::Vec2(100, 1000));
    engine::View view;
    view.setFrameSize(engine::Size(384, 512));
    view.setDesignResolutionSize(engine::Size(768, 1024), engine::ResolutionPolicy::ExactFit);
    // The frame is half the design size, so both coordinates double; y is not turned over in this
    // step.
    EXPECT_EQ(view.frameToView(engine::Vec2(192, 128)), engine::Vec2(384, 256));
}

} // namespace
