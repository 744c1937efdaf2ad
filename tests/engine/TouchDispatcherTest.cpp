/*
 * Checks who receives a touch, in what order, and when a touch stops travelling. Claimer layers
 * take touches one by one and can claim or swallow them, Watcher layers take them all at once, and
 * both append to one shared log that each test compares as a whole. touch() only queues an event;
 * the following frames(1) delivers it, so nothing is logged until a frame runs. A back key event
 * follows the same queue-then-frame pattern.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Layer.h"
#include "tests/support/DirectorFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::TouchPhase;

namespace
{

// Shared by all layers in this file, so it outlives each test and has to be emptied in SetUp().
std::vector<std::string> g_log;

/// A one-by-one layer that claims every touch (or none) and logs what reaches it.
class Claimer : public engine::Layer
{
public:
    // Configures the layer fully before the caller adds it to a scene. swallows matters only
    // together with claims: a touch that is not claimed goes on to the next handler either way.
    static Claimer* create(const std::string& name, int priority, bool swallows, bool claims)
    {
        auto* layer = new Claimer();
        layer->m_label = name;
        layer->m_claims = claims;
        layer->setTouchMode(engine::TouchMode::OneByOne);
        layer->setTouchPriority(priority);
        layer->setSwallowsTouches(swallows);
        layer->setTouchEnabled(true);
        return engine::autoreleased(layer);
    }

    // Runs inside the dispatch, after the log entry and before the claim is returned, which lets a
    // test change the scene while handlers are being walked.
    std::function<void()> onBegan;

    bool touchBegan(engine::Touch*) override
    {
        g_log.push_back(m_label + " began");
        if (onBegan)
            onBegan();
        // Returning false gives up the rest of this touch: neither moved nor ended will arrive for
        // it.
        return m_claims;
    }
    void touchMoved(engine::Touch*) override { g_log.push_back(m_label + " moved"); }
    void touchEnded(engine::Touch*) override { g_log.push_back(m_label + " ended"); }

private:
    std::string m_label;
    bool m_claims = true;
};

/// An all-at-once layer.
class Watcher : public engine::Layer
{
public:
    // Keeps the default touch mode, which is all at once. Moves are not logged, so a full tap
    // leaves two entries.
    static Watcher* create()
    {
        auto* layer = new Watcher();
        layer->setTouchEnabled(true);
        return engine::autoreleased(layer);
    }
    void touchesBegan(const std::vector<engine::Touch*>&) override { g_log.push_back("standard began"); }
    void touchesEnded(const std::vector<engine::Touch*>&) override { g_log.push_back("standard ended"); }
};

class TouchDispatcherTest : public testsupport::DirectorFixture
{
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        g_log.clear();
    }
    // Runs a frame after each phase, so that began, moved and ended are dispatched separately.
    void tap()
    {
        touch(TouchPhase::Began, 100, 100);
        frames(1);
        touch(TouchPhase::Moved, 110, 100);
        frames(1);
        touch(TouchPhase::Ended, 110, 100);
        frames(1);
    }
};

TEST_F(TouchDispatcherTest, LowerPriorityValueGoesFirstAndASwallowedTouchStopsThere)
{
    scene()->addChild(Watcher::create());
    scene()->addChild(Claimer::create("late", 10, true, true));
    // Added last but with the lowest value, so it is asked first. It claims and swallows, which
    // keeps the touch from both late and the watcher.
    scene()->addChild(Claimer::create("early", -128, true, true));
    tap();
    EXPECT_EQ(g_log, (std::vector<std::string>{"early began", "early moved", "early ended"}));
}

TEST_F(TouchDispatcherTest, AmongEqualPrioritiesTheNewestRegistrationGoesFirst)
{
    scene()->addChild(Claimer::create("scene button", -128, true, true));
    scene()->addChild(Claimer::create("overlay blocker", -128, true, true));
    touch(TouchPhase::Began, 100, 100);
    frames(1);
    // Both have priority -128, so the later one wins and its swallowing hides the touch from the
    // button.
    EXPECT_EQ(g_log, (std::vector<std::string>{"overlay blocker began"}));
}

TEST_F(TouchDispatcherTest, ATouchNobodyClaimsReachesTheStandardHandlers)
{
    scene()->addChild(Watcher::create());
    scene()->addChild(Claimer::create("menu", -128, true, false));
    tap();
    EXPECT_EQ(g_log, (std::vector<std::string>{"menu began", "standard began", "standard ended"}));
}

TEST_F(TouchDispatcherTest, AClaimWithoutSwallowingLetsTheTouchGoOn)
{
    scene()->addChild(Watcher::create());
    scene()->addChild(Claimer::create("second", 0, false, true));
    scene()->addChild(Claimer::create("first", -10, false, true));
    touch(TouchPhase::Began, 100, 100);
    frames(1);
    touch(TouchPhase::Ended, 100, 100);
    frames(1);
    // Within each phase the one-by-one handlers run first, by priority, and the all-at-once
    // handlers follow.
    EXPECT_EQ(g_log, (std::vector<std::string>{"first began", "second began", "standard began", "first ended",
                                               "second ended", "standard ended"}));
}

TEST_F(TouchDispatcherTest, HandlersAddedOrRemovedDuringDispatchTakeEffectAfterIt)
{
    Claimer* first = Claimer::create("first", -10, false, true);
    Claimer* second = Claimer::create("second", 0, false, true);
    scene()->addChild(first);
    scene()->addChild(second);
    // Runs while first handles its touch: second is still to come in the walk, and the newcomer's
    // priority of -20 would put it ahead of first.
    first->onBegan = [&]
    {
        second->removeFromParent(); // unregisters while the dispatcher walks its list
        scene()->addChild(Claimer::create("newcomer", -20, false, true));
    };
    touch(TouchPhase::Began, 100, 100);
    frames(1);
    // Must be cleared before the next began. By now second has lost its parent and its pool
    // reference, so running the callback again would use a dead pointer.
    first->onBegan = nullptr;
    touch(TouchPhase::Ended, 100, 100);
    frames(1);
    touch(TouchPhase::Began, 100, 100);
    frames(1);
    // second logs nothing at all, since it was removed before its turn. The newcomer misses the
    // first touch, its end included, because it never claimed it, and leads from the second touch
    // on.
    EXPECT_EQ(g_log, (std::vector<std::string>{"first began", "first ended", "newcomer began", "first began"}));
}

TEST_F(TouchDispatcherTest, ALayerThatLeavesTheSceneGetsNoMoreTouches)
{
    Claimer* layer = Claimer::create("gone", 0, true, true);
    scene()->addChild(layer);
    touch(TouchPhase::Began, 100, 100);
    frames(1);
    // The layer had claimed the touch, but leaving the scene ends that claim, so ended is not
    // delivered. The pointer must not be used after this, as the scene held the last reference.
    layer->removeFromParent();
    touch(TouchPhase::Ended, 100, 100);
    frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"gone began"}));
}

TEST_F(TouchDispatcherTest, BackKeyReachesOnlyLayersThatEnabledIt)
{
    struct BackLayer : engine::Layer
    {
        std::string label;
        void backKeyPressed() override { g_log.push_back(label); }
    };
    auto* on = engine::autoreleased(new BackLayer());
    on->label = "enabled";
    on->setKeypadEnabled(true);
    // Never enables the keypad, so being in the running scene is not enough to receive the key.
    auto* off = engine::autoreleased(new BackLayer());
    off->label = "disabled";
    scene()->addChild(on);
    scene()->addChild(off);
    director().queueBackKey();
    frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"enabled"}));
}

} // namespace
