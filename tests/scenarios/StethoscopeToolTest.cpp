/*
 * Plays the stethoscope from bag slot 4: dragged onto the marker it snaps into place, beats, heals
 * the heart and returns to the bag, while a release elsewhere either leaves it lying or sends it
 * back. Reaching the marker during the move is what starts the treatment, and from then until the
 * return the scene takes no touches. Delays are measured from the frame of the heartbeat sound or
 * of Injury_Complete[4], at 60 frames a second.
 */
#include "Classes/state/GameState.h"
#include "engine/scene/Node.h"
#include "tests/scenarios/CheckUpStage.h"

namespace
{

using engine::Vec2;
using testsupport::BagX;
using testsupport::SlotY;

const Vec2 kSlot{BagX, SlotY[4]};
/// Where the finger puts the chest piece on the marker.
const Vec2 kOnMarker{449, 135};
// Far outside the window; the stethoscope is moved here once it has been put away.
const Vec2 kParked{10000, 10000};

class StethoscopeTool : public testsupport::CheckUpStage
{
protected:
    engine::Node* stethoscope() const { return named("stethoscope"); }
    engine::Node* heart() const { return named("heart"); }
    engine::Node* marker() const { return named("stethoscope marker"); }
    // The small injury board. Its x tells whether the tool is out: 2000 while the stethoscope is
    // in use, 766 once the board is back. The [0] needs the picture to be in the layer.
    engine::Node* stick() const
    {
        return testsupport::picturesShowing(m_layer, "playarea_injury_complete_stick.png")[0];
    }
};

TEST_F(StethoscopeTool, ADropOnTheMarkerBeatsSixSecondsHealsThreeAndGoesBackIntoTheBag)
{
    down(kSlot.x, kSlot.y);
    EXPECT_EQ(checkUp()->stethoscope().sthethoscope_active, 1);
    EXPECT_EQ(bagPicture(4)->getDescriptionFile(), "playarea_button_0.png");
    EXPECT_TRUE(marker()->isVisible());
    EXPECT_EQ(marker()->getPosition(), Vec2(467, 240));
    EXPECT_EQ(marker()->numberOfRunningActions(), 1u) << "the marker pulses";
    EXPECT_EQ(heart()->getPosition(), Vec2(239, 160));
    EXPECT_EQ(heart()->getScale(), 0.0f);
    EXPECT_FALSE(settingsShown());
    EXPECT_EQ(stick()->getPosition(), Vec2(2000, 312));
    EXPECT_EQ(effectCount("play", "button sound.mp3"), 1);

    // The move alone triggers the snap, so the frame is noted before the finger lifts.
    moveTo(kSlot, kOnMarker);
    const int drop = frameNow();
    up(kOnMarker.x, kOnMarker.y); // the finger lifts, but the scene takes no touches now
    EXPECT_FALSE(touchesOn());
    EXPECT_EQ(checkUp()->stethoscope().sthethoscope_active, 0);
    EXPECT_EQ(stethoscope()->getPosition(), Vec2(450, 120)) << "it snaps into place";
    EXPECT_FALSE(marker()->isVisible());

    frames(2);
    const int beat = effectFrame("play", "Heartbeat.m4a");
    ASSERT_GE(beat, drop);
    EXPECT_LE(beat - drop, 1) << "the heartbeat starts at once";
    // Reads the newest effect, so it holds only while no other sound has followed the heartbeat.
    EXPECT_TRUE(m_effects.back().loop);
    ASSERT_GT(framesUntil([&] { return heart()->getDescriptionFile() == "playarea_stethoscope_heart_2.png"; }), 0);
    EXPECT_EQ(frameNow() - beat, 360) << "6 s of beating heart";
    EXPECT_FALSE(Injury_Complete[4]);

    ASSERT_GT(framesUntil([&] { return Injury_Complete[4]; }), 0);
    const int complete = frameNow();
    // Counted from the beat, not from the picture change: 360 frames of beating plus 180 of
    // healthy heart make 540.
    EXPECT_EQ(complete - beat, 540) << "then 3 s of healthy heart";
    EXPECT_EQ(effectFrame("stop", "Heartbeat.m4a"), complete) << "the loop ends with the completion";
    auto burst = bursts("Heart_Beat_Check_Particals.plist");
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_EQ(burst[0]->getPosition(), Vec2(239, 160));
    EXPECT_EQ(burst[0]->getZOrder(), 500);
    EXPECT_EQ(stick()->getPosition(), Vec2(766, 316)) << "the board is back at once";

    ASSERT_GT(framesUntil([&] { return !bursts("injury_complete_particle.plist").empty(); }), 0);
    EXPECT_EQ(frameNow() - complete, 72) << "the small board pulses 1.2 s after";
    ASSERT_GT(framesUntil([&] { return touchesOn(); }), 0);
    EXPECT_EQ(frameNow() - complete, 87) << "back in the bag 1.45 s after";
    EXPECT_EQ(bagPicture(4)->getDescriptionFile(), "sthethoscope_demo.png");
    EXPECT_TRUE(settingsShown());
    EXPECT_TRUE(patient()->isRandomExpressionScheduled());
    EXPECT_FALSE(stethoscope()->isVisible()) << "it went back into the bag";
    // 87 + 33 = 120, so the stethoscope is parked and the heart picture reset within 2 s of the
    // completion, later than touches come back.
    frames(33);
    EXPECT_EQ(stethoscope()->getPosition(), kParked);
    EXPECT_EQ(heart()->getDescriptionFile(), "playarea_stethoscope_heart_1.png");
}

TEST_F(StethoscopeTool, TouchesDuringTheHeartbeatReachNothing)
{
    dragTo(kSlot, kOnMarker);
    up(kOnMarker.x, kOnMarker.y);
    // One second into the nine of the heartbeat, so the tap on the thermometer's slot falls while
    // touches are off.
    frames(60);
    tap(BagX, SlotY[1]);
    EXPECT_EQ(checkUp()->thermometer().thermometer_state, 0);
    EXPECT_EQ(effectCount("play", "button sound.mp3"), 1);
}

TEST_F(StethoscopeTool, AReleaseOnTheStethoscopeSendsItBackAndAReleaseElsewhereLeavesItOut)
{
    dragTo(kSlot, {300, 400});
    // No move leads here, so the stethoscope stays at (300, 400) and the release point misses it.
    // That is the case that leaves it out.
    up(700, 600); // off the stethoscope
    EXPECT_EQ(checkUp()->stethoscope().sthethoscope_active, 1);
    EXPECT_EQ(stethoscope()->getPosition(), Vec2(300, 400));
    frames(60);
    EXPECT_EQ(stethoscope()->getPosition(), Vec2(300, 400)) << "it waits where it was left";
    EXPECT_FALSE(settingsShown());

    // Picks it up from where it lies, not from the bag, and this time the release lands on it.
    dragTo({300, 400}, {320, 380});
    up(320, 380);
    EXPECT_EQ(checkUp()->stethoscope().sthethoscope_active, 0);
    EXPECT_FALSE(marker()->isVisible());
    EXPECT_EQ(stick()->getPosition(), Vec2(766, 316));
    ASSERT_GT(framesUntil([&] { return !stethoscope()->isVisible(); }), 0);
    EXPECT_EQ(stethoscope()->getPosition(), Vec2(100, 91));
    EXPECT_TRUE(settingsShown()) << "put away 0.4 s after the release";
    EXPECT_EQ(bagPicture(4)->getDescriptionFile(), "sthethoscope_demo.png");
    EXPECT_FALSE(Injury_Complete[4]);
}

TEST_F(StethoscopeTool, ItCanBeUsedAgainAfterCompleting)
{
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        dragTo(kSlot, kOnMarker);
        ASSERT_FALSE(touchesOn());
        up(kOnMarker.x, kOnMarker.y);
        // A full run takes 540 frames to complete and 87 more to return, 627 in all. Asking for
        // more than 600 rules out a tool that was merely put back.
        ASSERT_GT(framesUntil([&] { return touchesOn(); }), 600);
        EXPECT_TRUE(Injury_Complete[4]);
        // Touches return 33 frames before the stethoscope is parked, so the next round waits until
        // that is over.
        frames(40);
    }
    EXPECT_EQ(effectCount("play", "Heartbeat.m4a"), 2);
    EXPECT_EQ(bursts("Heart_Beat_Check_Particals.plist").size(), 2u);
}

} // namespace
