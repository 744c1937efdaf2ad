/*
 * Plays the blood pressure treatment through simulated touches and counted frames, checking the
 * belt, gauge and stick as one set. The first test drags the set from the bag to the arm and
 * follows it through pumping, relaxing, completion and the return to the bag; the second lets go
 * elsewhere and expects no completion. Times are measured as differences between frame numbers, at
 * 60 frames to the second, so each wait builds on the frames already run.
 */
#include "Classes/state/GameState.h"
#include "engine/scene/Node.h"
#include "tests/scenarios/CheckUpStage.h"

namespace
{

using engine::Vec2;
using testsupport::BagX;
using testsupport::SlotY;

const Vec2 kSlot{BagX, SlotY[3]};
/// The finger that puts the contact point on the marker on the arm.
const Vec2 kOnMarker{514, 229};

class BloodPressureTool : public testsupport::CheckUpStage
{
protected:
    engine::Node* belt() const { return named("cuff belt"); }
    engine::Node* gauge() const { return named("cuff gauge"); }
    engine::Node* stick() const { return named("cuff stick"); }
};

TEST_F(BloodPressureTool, OnTheArmItPumpsSixSecondsRelaxesTwoAndCompletes)
{
    down(kSlot.x, kSlot.y);
    EXPECT_EQ(checkUp()->bloodPressure().bloodpressure_state, 1);
    EXPECT_EQ(belt()->getPosition(), Vec2(155, 236));
    EXPECT_EQ(gauge()->getPosition(), Vec2(132, 324));
    EXPECT_EQ(stick()->getPosition(), Vec2(49, 291));
    EXPECT_TRUE(named("cuff marker")->isVisible());

    move(300, 300);
    EXPECT_EQ(belt()->getPosition(), Vec2(300, 300)) << "the set moves with the finger";
    // The gauge keeps its offset of (-23, 88) from the belt, and the stick its (-106, 55), so all
    // three pieces must move by the same amount.
    EXPECT_EQ(gauge()->getPosition(), Vec2(277, 388));
    EXPECT_EQ(stick()->getPosition(), Vec2(194, 355));
    moveTo({300, 300}, kOnMarker);
    // Taken before the release, as every later time is counted from this frame.
    const int snap = frameNow();
    up(kOnMarker.x, kOnMarker.y);
    ASSERT_FALSE(touchesOn());
    EXPECT_EQ(checkUp()->bloodPressure().bloodpressure_state, 2);
    EXPECT_EQ(belt()->getPosition(), Vec2(537, 212));
    EXPECT_EQ(gauge()->getPosition(), Vec2(512, 302));
    EXPECT_EQ(stick()->getPosition(), Vec2(430, 270));
    EXPECT_FALSE(named("cuff marker")->isVisible());

    // Ten frames past the expected start, so the sound is already recorded when its frame is
    // looked up.
    frames(70);
    const int pump = effectFrame("play", "blood pressure_sound.mp3");
    EXPECT_EQ(pump - snap, 60) << "the pump starts 1 s after the snap";
    EXPECT_TRUE(m_effects.back().loop);
    // Each 1.5 s tick widens the cuff by 0.04 and tilts the stick.
    for (int tick = 1; tick <= 3; ++tick)
    {
        SCOPED_TRACE(tick);
        // Turns an absolute target into a number of frames still to run: tick 1 is read at pump +
        // 104, 14 frames after it is due, when the scale should be 1.04.
        frames(pump + 90 * tick + 14 - frameNow());
        EXPECT_NEAR(belt()->getScaleX(), 1 + 0.04f * tick, 1e-4);
        EXPECT_EQ(belt()->getScaleY(), 1.0f);
        EXPECT_EQ(stick()->getRotation(), 30.0f);
    }

    ASSERT_GT(framesUntil([&] { return effectFrame("stop", "blood pressure_sound.mp3") >= 0; }), 0);
    EXPECT_EQ(effectFrame("stop", "blood pressure_sound.mp3") - pump, 360) << "6 s of pumping";
    EXPECT_EQ(gauge()->getDescriptionFile(), "playarea_bloodPressure_part_1.png");
    // Half of the 120 relaxing frames, counted from the stop of the sound, so the tilt has halved
    // from 30 to 15.
    frames(60);
    EXPECT_NEAR(stick()->getRotation(), 15.0f, 0.5f) << "relaxing over 2 s";
    ASSERT_GT(framesUntil([&] { return Injury_Complete[3]; }), 0);
    const int complete = frameNow();
    EXPECT_EQ(complete - snap, 540) << "1 + 6 + 2 s after the snap";
    // The completion lands in the frame the relaxing would end in, a hair before its last step.
    EXPECT_NEAR(stick()->getRotation(), 0.0f, 0.5f);
    EXPECT_NEAR(belt()->getScaleX(), 1.0f, 0.002f);
    auto burst = bursts("starsExplosion.plist");
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_EQ(burst[0]->getPosition(), Vec2(537, 212));
    EXPECT_EQ(burst[0]->getZOrder(), 300);
    ASSERT_GT(framesUntil([&] { return touchesOn(); }), 0);
    EXPECT_EQ(frameNow() - complete, 54) << "back in the bag 0.9 s after";
    EXPECT_EQ(bagPicture(3)->getDescriptionFile(), "bloodpressure_demo.png");
    frames(40);
    EXPECT_EQ(belt()->getPosition(), Vec2(10000, 10000));
    EXPECT_EQ(checkUp()->bloodPressure().bloodpressure_state, 0);
}

TEST_F(BloodPressureTool, ReleasedOffTheArmTheSetGlidesBackBesideTheBag)
{
    dragTo(kSlot, {300, 500});
    up(300, 500);
    EXPECT_EQ(checkUp()->bloodPressure().bloodpressure_state, 0);
    EXPECT_FALSE(named("cuff marker")->isVisible());
    // Still inside the wait at 18 frames; the next 18 reach 0.6 s, past the end of the glide.
    frames(18);
    EXPECT_EQ(belt()->getPosition(), Vec2(300, 500)) << "it waits 0.3 s";
    frames(18);
    EXPECT_EQ(belt()->getPosition(), Vec2(155, 236));
    EXPECT_EQ(stick()->getPosition(), Vec2(49, 291));
    EXPECT_FALSE(belt()->isVisible());
    EXPECT_TRUE(settingsShown()) << "put away 0.4 s after the release";
    EXPECT_FALSE(Injury_Complete[3]);
}

} // namespace
