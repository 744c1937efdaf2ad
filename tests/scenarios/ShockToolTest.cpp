/*
 * Plays the shock machine in the check-up scene with simulated fingers and checks pictures,
 * positions, sounds and flags frame by frame. The fixture takes the machine out of the bag first,
 * so each test begins with the paddles still in their handles. A paddle goes from state 0 to 1
 * when gripped and to 2 when released on the head, and the shock follows once both are at 2. Times
 * are differences of frame numbers at 60 frames a second, so an extra frames() call between two
 * readings shifts what is measured.
 */
#include "Classes/state/GameState.h"
#include "engine/scene/Node.h"
#include "tests/scenarios/CheckUpStage.h"

#include <algorithm>

namespace
{

using engine::Vec2;
using testsupport::BagX;
using testsupport::SlotY;

// Slot 0 goes with bagPicture(0) and Injury_Complete[0]; the three indexes must stay the same.
const Vec2 kSlot{BagX, SlotY[0]};
/// Points on the handles clear of the bag, and the fingers that put each paddle's point on its
/// side of the head.
const Vec2 kLeftGrip{200, 150};
const Vec2 kRightGrip{600, 150};
// These are finger positions, not paddle positions: released here, the left paddle itself rests at
// (224, 704), 41 to the right and 7 above the finger.
const Vec2 kLeftOnHead{183, 697};
const Vec2 kRightOnHead{584, 714};

class ShockTool : public testsupport::CheckUpStage
{
protected:
    void SetUp() override
    {
        CheckUpStage::SetUp();
        tap(kSlot.x, kSlot.y);
        frames(40); // the machine has risen
    }
    // dragTo leaves the finger down, so the paddle is judged only at the up() on the same point.
    // An end point off the head, such as (600, 450), sends the paddle back.
    void placePaddle(Vec2 grip, Vec2 onHead)
    {
        dragTo(grip, onHead);
        up(onHead.x, onHead.y);
    }
    engine::Node* leftPaddle() const { return named("left paddle"); }
    engine::Node* rightPaddle() const { return named("right paddle"); }
};

TEST_F(ShockTool, BothPaddlesOnTheHeadShockFourSecondsAndTheMachineGoesBackDown)
{
    EXPECT_EQ(checkUp()->shockMachine().shock_active, 1);
    EXPECT_EQ(named("shock machine")->getPosition(), Vec2(387, 175));
    EXPECT_EQ(named("left handle")->getPosition(), Vec2(38, 165));
    EXPECT_EQ(named("right handle")->getPosition(), Vec2(735, 165));
    EXPECT_EQ(bagPicture(0)->getDescriptionFile(), "playarea_button_0.png");
    EXPECT_FALSE(leftPaddle()->isVisible());

    // Done step by step instead of through placePaddle, so the held state 1 can be checked before
    // the release makes it 2.
    down(kLeftGrip.x, kLeftGrip.y);
    EXPECT_EQ(checkUp()->shockMachine().left_paddle_state, 1);
    EXPECT_FALSE(named("left handle")->isVisible());
    EXPECT_TRUE(leftPaddle()->isVisible());
    EXPECT_TRUE(named("shock indicator")->isVisible());
    EXPECT_EQ(named("shock indicator")->getPosition(), Vec2(385, 491));
    EXPECT_EQ(effectCount("play", "button sound.mp3"), 2) << "the pick and the paddle";
    moveTo(kLeftGrip, kLeftOnHead);
    up(kLeftOnHead.x, kLeftOnHead.y);
    EXPECT_EQ(checkUp()->shockMachine().left_paddle_state, 2);
    EXPECT_EQ(leftPaddle()->getPosition(), Vec2(224, 704));
    EXPECT_EQ(partFile(PatientPart::Mouth), "char1_lips14.png") << "one paddle is not enough";

    placePaddle(kRightGrip, kRightOnHead);
    // Read straight after the release, before any further frame runs, because the 6 frames (0.1 s)
    // to the rays are counted from here.
    const int placed = frameNow();
    EXPECT_EQ(rightPaddle()->getPosition(), Vec2(544, 703));
    EXPECT_EQ(partFile(PatientPart::Mouth), "char1_lips13.png");
    EXPECT_EQ(named("shock indicator")->getPosition(), Vec2(10000, 10000));
    ASSERT_GT(framesUntil([&] { return !touchesOn(); }), 0);
    EXPECT_EQ(frameNow() - placed, 6) << "the rays come 0.1 s later";
    EXPECT_TRUE(named("shock rays")->isVisible());
    EXPECT_EQ(effectFrame("play", "electric shock.mp3"), frameNow());
    engine::Node* characterLayer = patient()->getParent();
    float lowest = 0, highest = 0;
    // Follows the layer for 0.2 s of the shock; a swing from -5 to 4, for example, gives 9 and
    // passes the limit of 8.
    for (int i = 0; i < 12; ++i)
    {
        frames(1);
        lowest = std::min(lowest, characterLayer->getPosition().y);
        highest = std::max(highest, characterLayer->getPosition().y);
    }
    EXPECT_GT(highest - lowest, 8.0f) << "the patient shakes";

    const int shock = effectFrame("play", "electric shock.mp3");
    ASSERT_GT(framesUntil([&] { return Injury_Complete[0]; }), 0);
    const int complete = frameNow();
    EXPECT_EQ(complete - shock, 240) << "4 s of shock";
    EXPECT_TRUE(touchesOn());
    EXPECT_FALSE(named("shock rays")->isVisible());
    EXPECT_EQ(partFile(PatientPart::Mouth), "char1_lips14.png");
    EXPECT_TRUE(settingsShown());
    auto burst = bursts("starsExplosion.plist");
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_EQ(burst[0]->getPosition(), Vec2(387, 175));
    EXPECT_EQ(burst[0]->getZOrder(), 500);
    frames(30);
    EXPECT_EQ(leftPaddle()->getPosition(), Vec2(295, 195));
    EXPECT_FALSE(leftPaddle()->isVisible());
    EXPECT_TRUE(named("left handle")->isVisible()) << "the paddles are back in their handles";

    // Counts from the completion, not from the last check: 30 of the 60 frames have already run,
    // so this runs the other 30.
    frames(complete + 60 - frameNow());
    EXPECT_EQ(bagPicture(0)->getDescriptionFile(), "shock_machine_demo.png");
    EXPECT_EQ(checkUp()->shockMachine().shock_active, 0);
    frames(36);
    EXPECT_EQ(named("shock machine")->getPosition(), Vec2(387, -500)) << "back below the window";
    EXPECT_EQ(bursts("injury_complete_particle.plist").size(), 1u);
}

TEST_F(ShockTool, APaddleDroppedOffTheHeadGoesBackAloneAndAPlacedOneStays)
{
    placePaddle(kLeftGrip, kLeftOnHead);
    placePaddle(kRightGrip, {600, 450});
    EXPECT_EQ(checkUp()->shockMachine().right_paddle_state, 0);
    EXPECT_EQ(checkUp()->shockMachine().left_paddle_state, 2);
    frames(30);
    EXPECT_EQ(rightPaddle()->getPosition(), Vec2(485, 205));
    EXPECT_FALSE(rightPaddle()->isVisible());
    EXPECT_TRUE(named("right handle")->isVisible());
    EXPECT_EQ(leftPaddle()->getPosition(), Vec2(224, 704));
    EXPECT_TRUE(touchesOn());

    placePaddle(kRightGrip, kRightOnHead);
    // One frame more than the 6 that pass between the second paddle's release and the start of the
    // shock.
    frames(7);
    EXPECT_FALSE(touchesOn()) << "the right paddle taken again completes the pair";
}

TEST_F(ShockTool, ATouchJustAfterTheShockDoesNotShockAgain)
{
    placePaddle(kLeftGrip, kLeftOnHead);
    placePaddle(kRightGrip, kRightOnHead);
    ASSERT_GT(framesUntil([&] { return Injury_Complete[0]; }), 0);
    tap(400, 900); // before the machine has gone down
    // Long enough for a second shock to show itself, since one starts 6 frames after its cause.
    frames(30);
    EXPECT_TRUE(touchesOn());
    EXPECT_EQ(effectCount("play", "electric shock.mp3"), 1);
    EXPECT_FALSE(named("shock rays")->isVisible());
    EXPECT_EQ(partFile(PatientPart::Mouth), "char1_lips14.png");
}

} // namespace
