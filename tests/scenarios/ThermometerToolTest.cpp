/*
 * Plays the thermometer from bag slot 1: it opens the patient's mouth when taken, glides in when
 * brought to the marker, and fills six red segments one second apart before the injury completes.
 * Released short of the mouth it goes back in stages, first hidden, then in the bag, then cleared.
 * The tests place their checks between those stages, so the frame counts matter as much as the
 * final state.
 */
#include "Classes/state/GameState.h"
#include "engine/scene/Node.h"
#include "tests/scenarios/CheckUpStage.h"

#include <string>

namespace
{

using engine::Vec2;
using testsupport::BagX;
using testsupport::SlotY;

const Vec2 kSlot{BagX, SlotY[1]};
// Serves as the marker's position, the finger's target and the thermometer's resting place, so all
// three must agree.
const Vec2 kInMouth{568, 553};
// Where the thermometer ends its way back and hides, before it is parked.
const Vec2 kStart{165, 675};
const Vec2 kParked{10000, 10000};
const char* const kStepSound = "Injection point increase sound.mp3";

class ThermometerTool : public testsupport::CheckUpStage
{
protected:
    engine::Node* thermometer() const { return named("thermometer"); }
    engine::Node* segment(int i) const { return named("red line " + std::to_string(i)); }
    // The lips picture shows the stage: char1_lips15.png while the mouth is open, char1_lips14.png
    // once the thermometer is in the bag.
    std::string mouth() const { return partFile(PatientPart::Mouth); }
};

TEST_F(ThermometerTool, InTheMouthTheRedLineGrowsOneStepASecondAndCompletesAtSixAndAHalf)
{
    down(kSlot.x, kSlot.y);
    EXPECT_EQ(checkUp()->thermometer().thermometer_state, 1);
    EXPECT_EQ(mouth(), "char1_lips15.png") << "the patient opens the mouth";
    EXPECT_EQ(thermometer()->getRotation(), -145.0f);
    EXPECT_TRUE(named("thermometer marker")->isVisible());
    EXPECT_EQ(named("thermometer marker")->getPosition(), kInMouth);
    EXPECT_EQ(named("thermometer display")->getScale(), 0.0f);
    EXPECT_EQ(bagPicture(1)->getDescriptionFile(), "playarea_button_0.png");

    moveTo(kSlot, kInMouth);
    const int snap = frameNow();
    up(kInMouth.x, kInMouth.y);
    ASSERT_FALSE(touchesOn());
    EXPECT_EQ(checkUp()->thermometer().thermometer_state, 2);
    EXPECT_EQ(effectFrame("play", "thermometer sound.mp3"), snap);
    // The 0.3 s glide takes 18 frames; 20 leave a small margin and stay well before the first
    // segment at 60.
    frames(20);
    EXPECT_EQ(thermometer()->getPosition(), kInMouth) << "it glides into the mouth in 0.3 s";
    EXPECT_FALSE(named("thermometer marker")->isVisible());

    // Step 0 is due 60 frames after the snap and step 5 at 360, which leaves 30 frames until the
    // completion at 390.
    for (int step = 0; step < 6; ++step)
    {
        SCOPED_TRACE(step);
        ASSERT_GT(framesUntil([&] { return effectCount("play", kStepSound) == step + 1; }), 0);
        EXPECT_EQ(frameNow() - snap, 60 * (step + 1)) << "one segment a second, each with its sound";
        EXPECT_EQ(segment(step)->numberOfRunningActions(), 1u) << "the segment grows";
        EXPECT_EQ(mouth(), "char1_lips15.png");
    }
    // After six segments the field reads 5, the index of the last one and not their number.
    EXPECT_EQ(checkUp()->thermometer().redline_count, 5);
    ASSERT_GT(framesUntil([&] { return Injury_Complete[1]; }), 0);
    const int complete = frameNow();
    EXPECT_EQ(complete - snap, 390) << "6.5 s after the snap";
    auto burst = bursts("starsExplosion.plist");
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_EQ(burst[0]->getPosition(), Vec2(632, 124));
    EXPECT_EQ(burst[0]->getZOrder(), 500);

    ASSERT_GT(framesUntil([&] { return touchesOn(); }), 0);
    EXPECT_EQ(frameNow() - complete, 66) << "back in the bag 1.1 s after";
    EXPECT_EQ(mouth(), "char1_lips14.png");
    EXPECT_EQ(bagPicture(1)->getDescriptionFile(), "thermometer_button_2.png");
    EXPECT_TRUE(settingsShown());
    frames(30);
    EXPECT_EQ(checkUp()->thermometer().thermometer_state, 0);
    EXPECT_EQ(segment(0)->getPosition(), kParked);
    EXPECT_EQ(effectCount("play", kStepSound), 6) << "each step sounds once";
}

TEST_F(ThermometerTool, ItFollowsOnlyAFingerThatHoldsIt)
{
    dragTo(kSlot, {120, 620});
    EXPECT_EQ(thermometer()->getPosition(), Vec2(120, 620));
    // Sent as one jump, so the finger is already off the thermometer when the move is handled.
    move(500, 300); // a swipe that leaves the thermometer's box at once
    EXPECT_EQ(thermometer()->getPosition(), Vec2(120, 620));
    move(124, 624);
    EXPECT_EQ(thermometer()->getPosition(), Vec2(124, 624)) << "taken up again where it was left";
}

TEST_F(ThermometerTool, ReleasedShortOfTheMouthItGoesBack)
{
    dragTo(kSlot, {300, 600});
    up(300, 600);
    EXPECT_EQ(checkUp()->thermometer().thermometer_state, 0);
    EXPECT_EQ(testsupport::picturesShowing(m_layer, "playarea_injury_complete_stick.png")[0]->getPosition(),
              Vec2(766, 316));
    frames(24);
    EXPECT_EQ(thermometer()->getPosition(), kStart);
    EXPECT_FALSE(thermometer()->isVisible());
    EXPECT_EQ(mouth(), "char1_lips15.png") << "the mouth stays open until the thermometer is in the bag";
    // The return has three stages: hidden by 24 frames, mouth closed and bag picture back by 30,
    // parked by 60.
    frames(6);
    EXPECT_EQ(mouth(), "char1_lips14.png");
    EXPECT_EQ(bagPicture(1)->getDescriptionFile(), "thermometer_button_2.png");
    frames(30);
    EXPECT_EQ(thermometer()->getPosition(), kParked);
    EXPECT_FALSE(Injury_Complete[1]);
}

TEST_F(ThermometerTool, TakenAgainRightAfterAReleaseItStaysInTheHand)
{
    dragTo(kSlot, {300, 600});
    up(300, 600);
    frames(40); // back in the bag, its clearing still due
    dragTo(kSlot, {120, 620});
    // The second drag begins 40 frames after the release, in the bag but before the clearing seen
    // by frame 60. Another 40 frames carry the test past that point, so a clearing that still
    // acted on the thermometer would pull it from the hand.
    frames(40);
    EXPECT_EQ(checkUp()->thermometer().thermometer_state, 1);
    EXPECT_EQ(thermometer()->getPosition(), Vec2(120, 620));
    EXPECT_FALSE(settingsShown());
    EXPECT_EQ(mouth(), "char1_lips15.png");
}

} // namespace
