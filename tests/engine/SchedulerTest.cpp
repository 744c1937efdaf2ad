/*
 * Runs the engine one fixed frame at a time and compares the frame number of each scheduled
 * callback with one worked out by hand. Recorder is the usual probe: its callbacks note the frame
 * or append a word to a log that several recorders and an action can share, so one vector shows
 * the order of work within a frame. Expected values are offsets from the frame count read just
 * before scheduling, with 60 frames to the second, so 0.1 s is 6 frames. The last test relies on
 * the same stepping to watch the autorelease pool.
 */
#include "engine/scheduler/Scheduler.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/input/Touch.h"
#include "engine/scene/Action.h"
#include "engine/scene/Layer.h"
#include "tests/support/DirectorFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{

/// Records the frame of every callback.
class Recorder : public engine::Layer
{
public:
    // The new recorder belongs to the autorelease pool, so it must be added to a scene or retained
    // before the next frame ends, or that frame's drain destroys it.
    static Recorder* create() { return engine::autoreleased(new Recorder()); }

    std::vector<std::uint64_t> fired;
    // Borrowed from the test and null by default, in which case callbacks skip the log. The vector
    // has to outlive every frame in which the recorder runs.
    std::vector<std::string>* log = nullptr;
    float lastDt = 0;

    void tick(float dt)
    {
        fired.push_back(engine::Director::getInstance().getFrameCount());
        lastDt = dt;
        if (log)
            log->push_back("timer");
    }
    // Notes the frame before removing its own timer, so the list shows one entry per call even
    // though the timer is removed while its callback is still running.
    void stopSelf(float)
    {
        fired.push_back(engine::Director::getInstance().getFrameCount());
        unschedule(engine::scheduleSelector(&Recorder::stopSelf));
    }
    void update(float) override
    {
        if (log)
            log->push_back("update " + std::to_string(getTag()));
    }
    void touchesBegan(const std::vector<engine::Touch*>&) override
    {
        if (log)
            log->push_back("input");
    }
};

/// An action that notes each step and ends after two real (non-zero) steps.
class StepRecorder : public engine::Action
{
public:
    // Keeps the caller's pointer without a null check, so unlike Recorder it cannot run without a
    // log.
    explicit StepRecorder(std::vector<std::string>* log) : m_log(log) {}
    void step(float dt) override
    {
        m_log->push_back("action");
        // A step with dt 0 is logged but not counted, so it cannot bring the action closer to its
        // end.
        m_steps += dt > 0 ? 1 : 0;
    }
    bool isDone() const override { return m_steps >= 2; }

private:
    std::vector<std::string>* m_log;
    int m_steps = 0;
};

class SchedulerTest : public testsupport::DirectorFixture
{
protected:
    Recorder* add()
    {
        Recorder* recorder = Recorder::create();
        scene()->addChild(recorder);
        return recorder;
    }
    std::uint64_t now() { return director().getFrameCount(); }
};

TEST_F(SchedulerTest, IntervalsCountFromTheFrameTheyWereScheduledIn)
{
    Recorder* r = add();
    std::uint64_t start = now();
    r->schedule(engine::scheduleSelector(&Recorder::tick), 1.0f);
    frames(180);
    // At 60 frames to the second, 1 s is 60 frames, and the count begins at the frame of the
    // schedule call, not at the first tick.
    EXPECT_EQ(r->fired, (std::vector<std::uint64_t>{start + 60, start + 120, start + 180}));
    // The callback receives the time since its last firing, about 1 s here, and not the 1/60 s of
    // a single frame.
    EXPECT_NEAR(r->lastDt, 1.0f, 1e-4);
}

TEST_F(SchedulerTest, OnceAfterADelayFiresExactlyOnce)
{
    Recorder* r = add();
    std::uint64_t start = now();
    r->scheduleOnce(engine::scheduleSelector(&Recorder::tick), 0.5f);
    // The single firing is due after 30 frames; running 120 would expose three more if the entry
    // repeated.
    frames(120);
    EXPECT_EQ(r->fired, (std::vector<std::uint64_t>{start + 30}));
    EXPECT_FALSE(r->isScheduled(engine::scheduleSelector(&Recorder::tick)));
}

TEST_F(SchedulerTest, SchedulingAPendingEntryAgainRestartsAOneShotAndOnlyRetimesARepeatingOne)
{
    // Each row: the entry is scheduled, 20 frames pass, it is scheduled again with the same
    // timing, and the firings within 120 frames of the start are recorded.
    struct Row
    {
        const char* name;
        unsigned repeat;
        std::vector<std::uint64_t> fired;
    };
    // Rescheduling at frame 20 moves the one-shot from 30 to 50. The repeating entry keeps its 20
    // elapsed frames and still fires at 30; a restart would have given 50, 80 and 110.
    const Row rows[] = {{"one-shot restarts from the second scheduling", 0, {20 + 30}},
                        {"repeating keeps its count", engine::Scheduler::RepeatForever, {30, 60, 90, 120}}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Recorder* r = add();
        std::uint64_t start = now();
        auto tick = engine::scheduleSelector(&Recorder::tick);
        // The repeat count also picks the timing: 0 means no interval and a 0.5 s delay, while
        // RepeatForever is non-zero and means a 0.5 s interval with no delay.
        r->schedule(tick, row.repeat ? 0.5f : 0.0f, row.repeat, row.repeat ? 0.0f : 0.5f);
        frames(20);
        r->schedule(tick, row.repeat ? 0.5f : 0.0f, row.repeat, row.repeat ? 0.0f : 0.5f);
        frames(100);
        std::vector<std::uint64_t> expected;
        for (std::uint64_t frame : row.fired)
            expected.push_back(start + frame);
        EXPECT_EQ(r->fired, expected);
        // The recorder stays in the scene after its row, so its timers are removed to keep it idle
        // while the next row runs.
        r->unscheduleAllSelectors();
    }
}

TEST_F(SchedulerTest, KeyedCallablesCarryTheirContextAndAreNamedByTheirKey)
{
    Recorder* r = add();
    std::uint64_t start = now();
    std::vector<std::pair<int, std::uint64_t>> fired;
    // The delays are 0.1, 0.2 and 0.3 s, which is 6, 12 and 18 frames. Each turn builds its own
    // key; `wound` is captured by value so each callable keeps its number, while `fired` is
    // captured by reference and must still exist when they run.
    for (int wound = 0; wound < 3; ++wound)
        r->scheduleOnce(
            "heal" + std::to_string(wound),
            [&fired, this, wound](float) {
                fired.push_back({wound, now()});
            },
            0.1f * static_cast<float>(wound + 1));
    // Removing by key takes out just the middle entry, so nothing fires at frame 12 and its
    // neighbours keep their times.
    r->unschedule("heal1");
    frames(60);
    EXPECT_EQ(fired, (std::vector<std::pair<int, std::uint64_t>>{{0, start + 6}, {2, start + 18}}));
}

TEST_F(SchedulerTest, RepeatCountsTheFirstFiringPlusRepeatsAfterTheDelay)
{
    Recorder* r = add();
    std::uint64_t start = now();
    // A repeat of 2 gives three firings: the first when the 0.5 s delay ends at frame 30, without
    // waiting for an interval as well, then two more 6 frames apart.
    r->schedule(engine::scheduleSelector(&Recorder::tick), 0.1f, 2, 0.5f);
    frames(120);
    EXPECT_EQ(r->fired, (std::vector<std::uint64_t>{start + 30, start + 36, start + 42}));
}

TEST_F(SchedulerTest, EveryFrameStartsWithTheNextFrame)
{
    Recorder* r = add();
    std::uint64_t start = now();
    // With no interval given, the callback runs each frame, but not in the frame count at which it
    // was scheduled: the first firing is at start + 1.
    r->schedule(engine::scheduleSelector(&Recorder::tick));
    frames(3);
    EXPECT_EQ(r->fired, (std::vector<std::uint64_t>{start + 1, start + 2, start + 3}));
}

TEST_F(SchedulerTest, PausedTargetsAreSkippedAndKeepTheirElapsedTime)
{
    Recorder* r = add();
    std::uint64_t start = now();
    r->schedule(engine::scheduleSelector(&Recorder::tick), 0.5f);
    frames(20);
    r->pauseSchedulerAndActions();
    frames(100);
    EXPECT_TRUE(r->fired.empty());
    r->resumeSchedulerAndActions();
    // 20 frames had passed before the pause, so 10 more complete the 30 of the interval: 20 + 100
    // + 10 = 130. Had the pause cleared the elapsed time, nothing would have fired yet.
    frames(10);
    EXPECT_EQ(r->fired, (std::vector<std::uint64_t>{start + 130}));
}

TEST_F(SchedulerTest, ACallbackCanUnscheduleItself)
{
    Recorder* r = add();
    r->schedule(engine::scheduleSelector(&Recorder::stopSelf), 0.1f);
    // The interval is 6 frames, so a timer that survived its own removal would fire about ten
    // times here.
    frames(60);
    EXPECT_EQ(r->fired.size(), 1u);
}

TEST_F(SchedulerTest, TimersOfANodeThatIsNotRunningWaitUntilItEnters)
{
    Recorder* r = Recorder::create();
    // Without a parent, only this reference keeps the recorder alive through the ten frames, as
    // the pool is drained in each of them. The release at the end balances it.
    r->retain();
    r->schedule(engine::scheduleSelector(&Recorder::tick), 0.0f);
    frames(10);
    EXPECT_TRUE(r->fired.empty());
    scene()->addChild(r);
    frames(2);
    // One firing for each frame since entering the scene; the ten frames spent waiting are not
    // made up for.
    EXPECT_EQ(r->fired.size(), 2u);
    r->release();
}

TEST_F(SchedulerTest, OneFrameRunsInputThenUpdatesByPriorityThenTimersThenActions)
{
    std::vector<std::string> log;
    Recorder* late = add();
    late->setTag(5);
    Recorder* early = add();
    early->setTag(-3);
    // The tag doubles as update priority and shows up in the log. The recorder with priority 5 is
    // registered first, so seeing -3 ahead of it proves that order follows priority and not
    // registration.
    for (Recorder* r : {late, early})
    {
        r->log = &log;
        r->scheduleUpdate(r->getTag());
    }
    late->setTouchEnabled(true);
    late->schedule(engine::scheduleSelector(&Recorder::tick));
    late->runAction(engine::autoreleased(new StepRecorder(&log)));
    // This frame uses up the first of the action's two real steps and its entries are thrown away.
    // The second step falls in the frame under test, which is why StepRecorder must last for two.
    frames(1);
    log.clear();
    touch(engine::TouchPhase::Began, 10, 10);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"input", "update -3", "update 5", "timer", "action"}));
}

TEST_F(SchedulerTest, AnActionStartedDuringInputGetsNoTimeInItsFirstStep)
{
    // Started inside frame N, an action's first step is at its own start time (dt 0); one
    // started between frames gets the next frame's full step.
    struct Starter : Recorder
    {
        std::vector<float>* steps = nullptr;
        void touchesBegan(const std::vector<engine::Touch*>&) override
        {
            struct Timing : engine::Action
            {
                std::vector<float>* steps;
                void step(float dt) override { steps->push_back(dt); }
                bool isDone() const override { return steps->size() >= 2; }
            };
            auto* action = engine::autoreleased(new Timing());
            // Both step() and isDone() use this pointer without a check, so it has to be set
            // before the action is run.
            action->steps = steps;
            runAction(action);
        }
    };
    std::vector<float> steps;
    auto* starter = engine::autoreleased(new Starter());
    starter->steps = &steps;
    starter->setTouchEnabled(true);
    scene()->addChild(starter);
    frames(1);
    touch(engine::TouchPhase::Began, 1, 1);
    // The first frame delivers the touch and gives the new action its zero step; the second gives
    // it a full one, after which it is done.
    frames(2);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0], 0.0f);
    EXPECT_FLOAT_EQ(steps[1], Step);
}

TEST_F(SchedulerTest, TheAutoreleasePoolIsDrainedOncePerFrame)
{
    // Counts are compared with this starting value because the fixture's own objects are alive
    // too.
    std::int64_t before = engine::Object::getLiveCount();
    engine::Node::create();
    engine::Node::create();
    EXPECT_EQ(engine::Object::getLiveCount(), before + 2);
    frames(1);
    EXPECT_EQ(engine::Object::getLiveCount(), before);
}

} // namespace
