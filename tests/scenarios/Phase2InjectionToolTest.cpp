/*
 * Plays the injection with a finger and checks what the tool shows, sounds and awards at each
 * step. The tool goes from Idle to Dragging at the bag, to Placed at the target and to PlungerHeld
 * while the plunger is pushed; it ends in Idle when the syringe is emptied, dropped or replaced by
 * another tool. placeSyringe leaves the finger down, so tests lift it before pushHome puts it on
 * the plunger. Delays are counted in frames, 60 to the second.
 */
#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase2/InjectionTool.h"
#include "Classes/state/GameState.h"
#include "engine/scene/Layer.h"
#include "tests/scenarios/BrainCleaningStage.h"

namespace
{

using engine::Vec2;
using testsupport::BagX;
using testsupport::SlotY;

const Vec2 kSlot{BagX, SlotY[0]};
/// Where the finger brings the needle onto the target.
const Vec2 kOnTarget{450, 690};
// A touch here takes hold of the plunger although its picture stands at (434, 608). The plunger
// follows the finger's steps, not its place: a step of (2, -6) takes it to (436, 602).
const Vec2 kPlungerZone{348, 830};
const Vec2 kParked{10000, 10000};

class InjectionToolTest : public testsupport::BrainCleaningStage
{
protected:
    InjectionTool* injection() const { return brain()->injection(); }
    // Takes the first match; at(0) throws when no picture shows the file, so a missing picture
    // fails the test instead of giving a null pointer.
    engine::Node* syringe(const char* file) const { return testsupport::picturesShowing(m_layer, file).at(0); }
    engine::Node* head() const { return brain()->view().part(BrainTopView::LeftEar)->getParent(); }

    /// From the bag onto the target; the finger stays down.
    void placeSyringe()
    {
        down(kSlot.x, kSlot.y);
        moveTo(kSlot, kOnTarget);
        ASSERT_EQ(injection()->state(), InjectionTool::Placed);
    }
    /// Grabs the plunger and pushes it down and right until the syringe goes; the pushes it took.
    int pushHome()
    {
        Vec2 at = kPlungerZone;
        down(at.x, at.y);
        int pushes = 0;
        // The loop ends by itself when the tool leaves PlungerHeld; 40 only bounds a push that
        // never finishes. The result is 0 if the touch did not take hold. Fourteen pushes carry
        // the plunger from (434, 608) to (434 + 28, 608 - 84) = (462, 524).
        while (injection()->state() == InjectionTool::PlungerHeld && pushes < 40)
        {
            at = at + Vec2(2, -6);
            move(at.x, at.y);
            ++pushes;
        }
        up(at.x, at.y);
        return pushes;
    }
};

TEST_F(InjectionToolTest, FromTheBagToTheTargetThePlungerHomeAndTheTick)
{
    down(kSlot.x, kSlot.y);
    EXPECT_EQ(injection()->state(), InjectionTool::Dragging);
    EXPECT_FALSE(bagPicture(0)->isVisible()) << "its empty slot shows";
    EXPECT_FALSE(settingsShown());
    EXPECT_EQ(effectCount("play", "button sound.mp3"), 1);
    EXPECT_EQ(syringe("injection_part_1.png")->getPosition(), Vec2(50, 693));
    EXPECT_EQ(syringe("injection_part_3.png")->getPosition(), Vec2(32, 745));
    EXPECT_EQ(syringe("injection_part_4.png")->getPosition(), Vec2(50, 700));

    Vec2 at = kSlot;
    // Steps of a fiftieth of the way stop the drag on the very move that places the syringe, so
    // the ouch can be compared with the current frame. The x bound ends the loop if it is never
    // placed.
    while (injection()->state() == InjectionTool::Dragging && at.x < kOnTarget.x)
    {
        at = at + (kOnTarget - kSlot) * (1.0f / 50);
        move(at.x, at.y);
    }
    ASSERT_EQ(injection()->state(), InjectionTool::Placed);
    EXPECT_EQ(effectFrame("play", "ouch_sound2 BOY.mp3"), frameNow())
        << "the ouch sounds as the needle meets the target";
    EXPECT_EQ(brain()->view().part(BrainTopView::Face)->getDescriptionFile(), "brain_top_char_1_face_2.png");
    EXPECT_EQ(syringe("injection_part_1.png")->getPosition(), Vec2(400, 693)) << "snapped in";
    EXPECT_EQ(syringe("injection_part_22.png")->getPosition(), Vec2(428, 616));
    EXPECT_EQ(syringe("injection_part_3.png")->getPosition(), Vec2(434, 608));
    up(at.x, at.y);
    EXPECT_EQ(injection()->state(), InjectionTool::Placed) << "it stays in the head";
    frames(78);
    EXPECT_EQ(hintAt("01injection.png"), Vec2(675, 90)) << "the hint slid in in 1.3 s";

    EXPECT_EQ(pushHome(), 14) << "from y 608 down to 534 in steps of 6";
    // pushHome lifts the finger after the last push, so one frame is taken off to get back to the
    // push that emptied the syringe. The waits of 30 and 60 frames below count from there.
    const int done = frameNow() - 1;
    EXPECT_TRUE(Injury_Complete[5]);
    EXPECT_FALSE(syringe("injection_part_22.png")->isVisible()) << "the liquid is all in";
    EXPECT_EQ(syringe("injection_part_3.png")->getPosition(), Vec2(462, 524));
    EXPECT_TRUE(settingsShown());
    auto stars = bursts("starsExplosion.plist", head());
    ASSERT_EQ(stars.size(), 1u) << "on the character layer";
    EXPECT_EQ(stars[0]->getPosition(), Vec2(400, 693)) << "at the syringe, not at the brain";
    EXPECT_EQ(stars[0]->getZOrder(), 500);
    EXPECT_EQ(brain()->cleaning().starsParticle, stars[0]);

    ASSERT_GE(framesUntil([&] { return bagPicture(0)->isVisible(); }), 0);
    EXPECT_EQ(frameNow() - done, 30) << "back in the bag 0.5 s after";
    EXPECT_EQ(syringe("injection_part_1.png")->getPosition(), kParked);
    ASSERT_GT(framesUntil([&] { return !bursts("injury_complete_particle.plist").empty(); }), 0);
    EXPECT_EQ(frameNow() - done, 60) << "the small board pulses 1.0 s after";
    EXPECT_EQ(injection()->state(), InjectionTool::Idle);
}

TEST_F(InjectionToolTest, LetGoAnywhereButTheTargetItFliesBackAndTheHeadIgnoresLaterDrags)
{
    dragTo(kSlot, {200, 400});
    up(200, 400);
    const int release = frameNow();
    EXPECT_EQ(injection()->state(), InjectionTool::Idle);
    EXPECT_TRUE(settingsShown());
    ASSERT_GT(framesUntil([&] { return !syringe("injection_part_1.png")->isVisible(); }), 0);
    EXPECT_EQ(frameNow() - release, 18) << "0.3 s back to the bag";
    EXPECT_EQ(syringe("injection_part_1.png")->getPosition(), Vec2(50, 693));
    ASSERT_GT(framesUntil([&] { return bagPicture(0)->isVisible(); }), 0);
    EXPECT_EQ(frameNow() - release, 21) << "its entry back 0.35 s after the release";
    EXPECT_FALSE(Injury_Complete[5]);

    // This drag starts away from the bag slot, so it picks nothing up: reaching the target then
    // places no syringe and brings no ouch.
    dragTo({300, 500}, kOnTarget);
    up(kOnTarget.x, kOnTarget.y);
    EXPECT_EQ(injection()->state(), InjectionTool::Idle);
    EXPECT_EQ(syringe("injection_part_1.png")->getPosition(), Vec2(50, 693));
    EXPECT_EQ(effectCount("play", "ouch_sound2 BOY.mp3"), 0);
}

TEST_F(InjectionToolTest, OnlyADragDownAndRightPushesThePlunger)
{
    placeSyringe();
    up(kOnTarget.x, kOnTarget.y);
    down(kPlungerZone.x, kPlungerZone.y);
    ASSERT_EQ(injection()->state(), InjectionTool::PlungerHeld);
    engine::Node* plunger = syringe("injection_part_3.png");
    Vec2 at = kPlungerZone;
    // Each step breaks the rule in its own way: up, left, both, straight down, straight right.
    // They add up to zero, so the finger is back at (348, 830) before the one good step, and the
    // plunger moves by that step alone.
    for (Vec2 step : {Vec2(2, 6), Vec2(-2, -6), Vec2(-2, 6), Vec2(0, -6), Vec2(2, 0)})
    {
        at = at + step;
        move(at.x, at.y);
        EXPECT_EQ(plunger->getPosition(), Vec2(434, 608)) << step.x << ", " << step.y;
    }
    at = at + Vec2(2, -6);
    move(at.x, at.y);
    EXPECT_EQ(plunger->getPosition(), Vec2(436, 602));
    EXPECT_FLOAT_EQ(syringe("injection_part_22.png")->getScaleY(), 0.94f);
    // Off the plunger, down and right does nothing either.
    move(700, 100);
    EXPECT_EQ(plunger->getPosition(), Vec2(436, 602));
}

TEST_F(InjectionToolTest, AnotherToolTakenOutRemovesThePlacedSyringeWithoutAReward)
{
    placeSyringe();
    up(kOnTarget.x, kOnTarget.y);
    // The hint takes 78 frames to slide in; waiting 80 has it in place, so finding it at (1000,
    // 90) later means it slid away again.
    frames(80);
    down(BagX, SlotY[1]); // the spray
    const int taken = frameNow();
    EXPECT_EQ(injection()->state(), InjectionTool::Idle);
    EXPECT_TRUE(bagPicture(0)->isVisible()) << "the spray's put-away calls restore the injection's entry";
    EXPECT_TRUE(syringe("injection_part_1.png")->isVisible());
    ASSERT_GT(framesUntil([&] { return syringe("injection_part_1.png")->getPosition() == kParked; }), 0);
    EXPECT_EQ(frameNow() - taken, 30) << "gone 0.5 s later";
    EXPECT_EQ(syringe("playarea_indicate.png")->getPosition(), kParked);
    up(BagX, SlotY[1]);
    frames(60);
    EXPECT_FALSE(Injury_Complete[5]);
    EXPECT_TRUE(bursts("starsExplosion.plist", head()).empty());
    EXPECT_EQ(hintAt("01injection.png"), Vec2(1000, 90)) << "its hint slid away with it";
}

TEST_F(InjectionToolTest, EveryCompletedInjectionIsRewarded)
{
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        placeSyringe();
        up(kOnTarget.x, kOnTarget.y);
        EXPECT_EQ(pushHome(), 14);
        // The syringe is back in the bag after 30 frames and the board pulses after 60, so 90 lets
        // one round finish before the next takes the syringe out.
        frames(90);
    }
    EXPECT_EQ(bursts("starsExplosion.plist", head()).size(), 2u);
    EXPECT_EQ(bursts("injury_complete_particle.plist").size(), 2u);
    EXPECT_EQ(effectCount("play", "ouch_sound2 BOY.mp3"), 2);
}

} // namespace
