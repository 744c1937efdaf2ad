/*
 * Pins down in which frame actions take effect and what values they leave on a node. The fixture
 * supplies a node in a running scene and a recorder whose call-backs note a label and a frame
 * number; tests build actions, run them on the node, step whole frames and compare. Composite
 * actions go through a table of expected call-backs and finishing frames, while single tests cover
 * exact end points, late reading of start values, stopping midway and frame animation. The
 * recorder's base frame must be taken before an action runs, since frame numbers are counted from
 * it.
 */
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Sprite.h"
#include "tests/support/DirectorFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{

using engine::FiniteTimeAction;
using engine::Vec2;

/// Notes, for each call-back, its mark and the frame it came in, counted from the start.
class Marks : public engine::Object
{
public:
    std::uint64_t base = 0;
    std::vector<std::pair<int, std::uint64_t>> seen;
    engine::Node* lastNode = nullptr;

    void mark(engine::Node* node, void* data)
    {
        // The data pointer is never followed: it carries the label itself, packed in by at() and
        // unpacked here.
        lastNode = node;
        seen.emplace_back(static_cast<int>(reinterpret_cast<std::intptr_t>(data)),
                          engine::Director::getInstance().getFrameCount() - base);
    }
    engine::CallFuncND* at(int label)
    {
        return engine::CallFuncND::create(this, engine::nodeDataSelector(&Marks::mark),
                                          reinterpret_cast<void*>(static_cast<std::intptr_t>(label)));
    }
};

class ActionTiming : public testsupport::DirectorFixture
{
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        node = engine::Node::create();
        scene()->addChild(node);
        marks = engine::Ref<Marks>::adopt(new Marks());
        // Frames already run during set-up are subtracted, so the first frame a test steps counts
        // as 1.
        marks->base = director().getFrameCount();
    }
    void TearDown() override
    {
        // The recorder is released while the engine is still up, before the base class takes it
        // down.
        marks.reset();
        DirectorFixture::TearDown();
    }
    /// Frames until the node runs nothing any more (at most `limit`).
    int framesUntilIdle(int limit)
    {
        // The check comes after the step, so the result is the frame in which the last action
        // ended; even an action of no length gives 1. If the limit is reached first, the result is
        // -1.
        for (int frame = 1; frame <= limit; ++frame)
        {
            frames(1);
            if (node->numberOfRunningActions() == 0)
                return frame;
        }
        return -1;
    }

    // A plain pointer: the scene keeps the node alive as its child.
    engine::Node* node = nullptr;
    engine::Ref<Marks> marks;
};

using Seen = std::vector<std::pair<int, std::uint64_t>>;

// Actions run from outside a frame take their first step in the next frame, so at 1/60 s a step
// at t seconds comes in frame 60 t (the first frame being 1) and a call-back at t = 0 in frame 1.
struct TimingCase
{
    const char* name;
    // A function rather than a finished action, because the table is built before a test has its
    // recorder.
    std::function<engine::Action*(Marks&)> make;
    Seen expected;
    int idleFrame; // the frame in which the node has finished (-1: never within 200)
};

class CompositeTiming : public ActionTiming, public ::testing::WithParamInterface<TimingCase>
{
};

TEST_P(CompositeTiming, FiresEachInstantOnceAtItsFrame)
{
    const TimingCase& c = GetParam();
    node->runAction(c.make(*marks));
    // This call also drives the frames, so it has to come before the recorded marks are compared.
    EXPECT_EQ(framesUntilIdle(200), c.idleFrame);
    EXPECT_EQ(marks->seen, c.expected);
}

engine::DelayTime* wait(float seconds)
{
    return engine::DelayTime::create(seconds);
}

const TimingCase TimingCases[] = {
    {"DelaysAndCallsInSequence",
     [](Marks& m) {
         return engine::Sequence::create({wait(0.5f), m.at(1), wait(0.5f), m.at(2)});
     },
     {{1, 30}, {2, 60}},
     60},
    {"ZeroLengthStepsAllInOneUpdateInOrder",
     [](Marks& m) {
         // Steps of no length do not cost a frame each: all five finish in frame 1, and the marks
         // keep their order.
         return engine::Sequence::create({m.at(1), wait(0), m.at(2), engine::MoveTo::create(0, Vec2(5, 5)), m.at(3)});
     },
     {{1, 1}, {2, 1}, {3, 1}},
     1},
    {"NestedSequenceBoundaryFiresOnce",
     [](Marks& m)
     {
         // The first inner sequence ends and the second starts at 0.25 s, which is frame 15. Marks
         // 1 and 2 share that frame, each once; mark 3 follows the second wait, at 0.5 s or frame
         // 30.
         return engine::Sequence::create({engine::Sequence::create({wait(0.25f), m.at(1)}),
                                          engine::Sequence::create({m.at(2), wait(0.25f)}), m.at(3)});
     },
     {{1, 15}, {2, 15}, {3, 30}},
     30},
    {"SpawnLastsAsLongAsItsLongestPart",
     [](Marks& m)
     {
         // Mark 2 stands last in the list but is due at once, so it is seen first. The move of 1 s
         // keeps the node busy until frame 60.
         return engine::Spawn::create(
             {engine::MoveTo::create(1, Vec2(100, 0)), engine::Sequence::create({wait(0.25f), m.at(1)}), m.at(2)});
     },
     {{2, 1}, {1, 15}},
     60},
    {"RepeatCallAtStartOfEachRound",
     [](Marks& m) {
         // Rounds start at 0, 0.25, 0.5 and 0.75 s. The first call comes in frame 1, the earliest
         // possible, and the others in frames 15, 30 and 45; the last wait ends in frame 60.
         return engine::Repeat::create(engine::Sequence::create({m.at(1), wait(0.25f)}), 4);
     },
     {{1, 1}, {1, 15}, {1, 30}, {1, 45}},
     60},
    {"RepeatCallAtEndOfEachRound",
     [](Marks& m) {
         return engine::Repeat::create(engine::Sequence::create({wait(0.25f), m.at(1)}), 4);
     },
     {{1, 15}, {1, 30}, {1, 45}, {1, 60}},
     60},
    {"RepeatOfAnInstantFiresAllRoundsAtOnce",
     [](Marks& m) {
         return engine::Sequence::create({engine::Repeat::create(m.at(1), 3), m.at(2)});
     },
     {{1, 1}, {1, 1}, {1, 1}, {2, 1}},
     1},
    {"RepeatZeroTimesDoesNothing", [](Marks& m) { return engine::Repeat::create(m.at(1), 0); }, {}, 1},
    {"RepeatForeverKeepsItsBeat",
     [](Marks& m) {
         // The 200 frames stepped cover six beats; a seventh would be due in frame 210.
         return engine::RepeatForever::create(engine::Sequence::create({wait(0.5f), m.at(1)}));
     },
     {{1, 30}, {1, 60}, {1, 90}, {1, 120}, {1, 150}, {1, 180}},
     -1},
    {"ShortStepsSplitAcrossFrames",
     [](Marks& m)
     {
         // Frame 28 is at 0.467 s and frame 29 at 0.483 s, so 29 is the first to reach 0.48 s.
         // Time left over from one move must pass to the next, or the mark would come later.
         std::vector<FiniteTimeAction*> steps;
         for (int i = 0; i < 16; ++i)
             steps.push_back(engine::MoveBy::create(0.03f, Vec2(1, 0)));
         steps.push_back(m.at(1));
         return engine::Sequence::create(steps);
     },
     {{1, 29}}, // 16 x 0.03 s = 0.48 s = 28.8 frames
     29},
};

// gtest needs unique test names made of letters, digits and underscores, so the names in the table
// must keep to that.
INSTANTIATE_TEST_SUITE_P(Actions, CompositeTiming, ::testing::ValuesIn(TimingCases),
                         [](const ::testing::TestParamInfo<TimingCase>& param)
                         { return std::string(param.param.name); });

TEST_F(ActionTiming, MoveReachesItsEndInTheSixtiethFrameExactly)
{
    node->runAction(engine::MoveTo::create(1, Vec2(0.3f, 0.7f)));
    frames(59);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_LT(node->getPosition().x, 0.3f);
    frames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), Vec2(0.3f, 0.7f)) << "a finished move leaves the exact end point";
}

TEST_F(ActionTiming, AMoveWithAStepStandsOnItsStepsAndEndsExactly)
{
    // Three points in a second by eighths: 24 places on the way, each held two or three frames.
    node->setPosition(0.3f, 5);
    engine::MoveTo* move = engine::MoveTo::create(1, Vec2(0.3f, 8.05f));
    // With a step of an eighth, the places on the way are multiples of 0.125 point.
    move->setStep(1.0f / 8);
    node->runAction(move);
    int changes = 0;
    float last = node->getPosition().y;
    for (int f = 0; f < 59; ++f)
    {
        frames(1);
        float y = node->getPosition().y;
        EXPECT_FLOAT_EQ(std::round((y - 5) * 8), (y - 5) * 8) << "frame " << f + 1;
        // Rounding to the nearest step may be off by half a step at most, 1/16 point; the rest is
        // for float error.
        EXPECT_NEAR(y, 5 + 3.05f * (f + 1) / 60, 1.0f / 16 + 1e-4f);
        changes += y != last;
        last = y;
    }
    // In frame 59 the unrounded place is 5 + 3.05 x 59/60 = 7.999, which rounds to 8, the 24th
    // eighth above 5. The last 0.05 point comes only in frame 60.
    EXPECT_EQ(changes, 24);
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(0.3f, 8.05f)) << "the end need not be on a step";
}

TEST_F(ActionTiming, ShortStepsGiveTheSameEndAsOneLongStep)
{
    // 16 moves of 0.03 s by one point each add up to exactly 16 points, with none skipped.
    std::vector<FiniteTimeAction*> steps;
    for (int i = 0; i < 16; ++i)
        steps.push_back(engine::MoveBy::create(0.03f, Vec2(1, 0)));
    node->runAction(engine::Sequence::create(steps));
    frames(2); // 0.0333 s: the second move has begun
    // The first move gives 1 point. The second has run for 0.0033 of its 0.03 s and adds 0.11, so
    // x is about 1.11.
    EXPECT_NEAR(node->getPosition().x, 1.0f + (1.0f / 30 - 0.03f) / 0.03f, 1e-4f);
    frames(30);
    EXPECT_FLOAT_EQ(node->getPosition().x, 16.0f);
}

TEST_F(ActionTiming, ToActionsReadTheirStartWhenTheyStart)
{
    node->setPosition(0, 0);
    node->runAction(engine::Sequence::create(
        {wait(0.5f),
         engine::Spawn::create({engine::MoveTo::create(0.5f, Vec2(100, 0)), engine::ScaleTo::create(0.5f, 3),
                                engine::RotateTo::create(0.5f, 90), engine::FadeTo::create(0.5f, 55),
                                engine::JumpTo::create(0.5f, Vec2(100, 0), 0, 1)})}));
    frames(10);
    // Changed after the actions were made, before they start.
    node->setPosition(50, 0);
    node->setScale(1);
    node->setRotation(30);
    node->setOpacity(255);
    // 10 + 35 frames make 0.75 s, which is 0.25 s into the spawn. Halfway from the changed values
    // gives x 75, scale 2, rotation 60 and opacity 155; a start read when the action was made
    // would give x 50.
    frames(35); // halfway through the spawn
    EXPECT_NEAR(node->getPosition().x, 75, 1e-3);
    EXPECT_NEAR(node->getScale(), 2, 1e-5);
    EXPECT_NEAR(node->getRotation(), 60, 1e-3);
    EXPECT_NEAR(node->getOpacity(), 155, 1);
}

TEST_F(ActionTiming, StoppingMidwayLeavesTheNodeWhereItWas)
{
    node->runAction(engine::Sequence::create({engine::MoveTo::create(1, Vec2(100, 0)), engine::Hide::create()}));
    frames(30);
    node->stopAllActions();
    frames(60);
    EXPECT_NEAR(node->getPosition().x, 50, 1e-3);
    EXPECT_TRUE(node->isVisible()) << "the steps after the stop never happen";
}

TEST_F(ActionTiming, AnActionRunsOnlyOnce)
{
    // The reference keeps the action alive after the node has finished with it, so that it can be
    // offered again.
    engine::Ref<engine::Action> move = engine::MoveBy::create(0.1f, Vec2(10, 0));
    node->runAction(move.get());
    frames(10);
    EXPECT_FLOAT_EQ(node->getPosition().x, 10);
    node->runAction(move.get());
    EXPECT_EQ(node->numberOfRunningActions(), 0u) << "a finished action is refused";
    frames(10);
    EXPECT_FLOAT_EQ(node->getPosition().x, 10);
}

TEST_F(ActionTiming, CallbackWithNodeStoppingItsOwnActionsEndsTheSequence)
{
    struct Stopper : engine::Object
    {
        void stop(engine::Node* target) { target->stopAllActions(); }
    };
    engine::Ref<Stopper> stopper = engine::Ref<Stopper>::adopt(new Stopper());
    // The stop comes from inside the running sequence, at 0.1 s or frame 6. The mark behind it
    // would be due in the same frame, so its absence shows that the sequence breaks off at once.
    node->runAction(engine::Sequence::create(
        {wait(0.1f), engine::CallFuncN::create(stopper.get(), engine::nodeSelector(&Stopper::stop)), marks->at(1)}));
    EXPECT_EQ(framesUntilIdle(20), 6);
    EXPECT_TRUE(marks->seen.empty());
}

TEST_F(ActionTiming, CallFuncNGetsTheNodeThatRunsIt)
{
    node->runAction(marks->at(7));
    frames(1);
    EXPECT_EQ(marks->lastNode, node);
}

TEST_F(ActionTiming, RotateToTakesTheShortWayAndEndsOnTheAngle)
{
    // From 350 to 10 is 20 degrees through 0, so halfway stands at 0 or 360; fmod accepts either.
    node->setRotation(350);
    node->runAction(engine::RotateTo::create(1, 10));
    frames(30);
    EXPECT_NEAR(std::fmod(node->getRotation() + 360, 360.0f), 0, 1e-3) << "through 0, not back through 180";
    frames(30);
    EXPECT_FLOAT_EQ(node->getRotation(), 10);
}

TEST_F(ActionTiming, JumpRisesToItsHeightAndLandsOnTheEnd)
{
    node->setPosition(10, 20);
    // Two hops in 1 s take 30 frames each. Frame 15 is a quarter of the way: x is 10 + 25 and y is
    // 20 + 40. Frame 30 lies between the hops, back on the ground.
    node->runAction(engine::JumpBy::create(1, Vec2(100, 0), 40, 2));
    frames(15); // the top of the first of two hops
    EXPECT_NEAR(node->getPosition().x, 35, 1e-3);
    EXPECT_NEAR(node->getPosition().y, 60, 1e-3);
    frames(15);
    EXPECT_NEAR(node->getPosition().y, 20, 1e-3);
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(110, 20));
}

TEST_F(ActionTiming, FrameAnimationShowsEachFrameForItsDelayAndKeepsTheLast)
{
    engine::Sprite* sprite = engine::Sprite::create();
    scene()->addChild(sprite);
    engine::Animation* animation = engine::Animation::create(0.1f);
    for (const char* file : {"a.png", "b.png", "c.png"})
        animation->addFrame(nullptr, file);
    sprite->runAction(engine::FrameAnimation::create(animation));
    std::vector<std::string> shown;
    // Entry i holds what frame i + 1 showed. At 0.1 s or 6 frames per picture the animation is
    // over by frame 18, so the last entries show what stays afterwards.
    for (int frame = 1; frame <= 20; ++frame)
    {
        frames(1);
        shown.push_back(sprite->getDescriptionFile());
    }
    EXPECT_EQ(shown[0], "a.png");
    EXPECT_EQ(shown[4], "a.png");
    EXPECT_EQ(shown[5], "b.png") << "frame 6 is 0.1 s in";
    EXPECT_EQ(shown[11], "c.png");
    EXPECT_EQ(shown[19], "c.png") << "the last frame stays";
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u) << "it plays once";
}

} // namespace
