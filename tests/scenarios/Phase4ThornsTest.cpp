/*
 * Plays the thorns from their idle wiggle to the cleared group, using simulated pulls and counted
 * frames. A thorn goes from Grabbed to PulledOut when the finger has risen far enough, and to
 * Binned when it is let go after that. `pullUp` leaves the finger down, so a test chooses when to
 * release. The wiggle runs on its own timer with a shared cursor, and several tests depend on
 * where that cursor stands when a thorn is taken.
 */
#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase4/Thorns.h"
#include "Classes/state/GameState.h"
#include "tests/scenarios/GermsAndThornsStage.h"

namespace
{

using engine::Vec2;

// Cleared thorns and bumps are moved to this point, far outside the 768 by 1024 screen, and can
// still be asked for their position.
const Vec2 kParked{10000, 10000};

// Thorns and their bumps are numbered from 1 to 6, and a thorn shares its number with its bump.
class ThornsTest : public testsupport::GermsAndThornsStage
{
protected:
    Thorns* thorns() const { return phase()->thorns(); }
    QelImage* thorn(int i) const { return thorns()->thorn(i); }
    QelImage* bump(int i) const { return thorns()->bump(i); }

    /// Takes thorn i and pulls it `distance` points straight up; the finger stays down.
    Vec2 pullUp(int i, float distance)
    {
        Vec2 from = grip(thorn(i));
        down(from.x, from.y);
        // Steps of 5 points let the pull pass through the lower stretches before it reaches
        // `distance`.
        moveTo(from, from + Vec2(0, distance), 5);
        return from + Vec2(0, distance);
    }
    /// The frames until thorn i starts a wiggle, or -1 within two seconds.
    int framesUntilWiggle(int i)
    {
        // Any turn counts as a start, so the thorn must stand straight when this is called. The
        // 120 frames span two of the one-second ticks.
        return framesUntil([&] { return thorn(i)->getRotation() != 0; }, 120);
    }
};

TEST_F(ThornsTest, OneThornAfterAnotherWigglesEverySecond)
{
    EXPECT_EQ(thorn(1)->getPosition(), Vec2(310, 695));
    EXPECT_EQ(bump(1)->getPosition(), Vec2(310, 680));
    EXPECT_EQ(bump(1)->getScaleY(), 0.4f);
    EXPECT_EQ(thorns()->wiggleCursor(), 1);
    for (int i = 1; i <= 7; ++i)
    {
        // The seventh round checks the wrap: i = 7 gives 6 % 6 + 1 = 1, the first thorn again.
        int k = (i - 1) % 6 + 1;
        SCOPED_TRACE(k);
        int waited = framesUntilWiggle(k);
        ASSERT_GE(waited, 0);
        // The cursor has already moved on when the wiggle shows: for thorn 6 it is 6 % 6 + 1 = 1.
        EXPECT_EQ(thorns()->wiggleCursor(), k % 6 + 1);
        // One frame of the wiggle has already run when it is noticed, so 11 more make 12, or 0.2
        // s. The next 12 and 6 bring the total to 30, or 0.5 s.
        frames(11);
        EXPECT_NEAR(thorn(k)->getRotation(), 5, 1) << "5° in 0.2 s";
        frames(12);
        EXPECT_NEAR(thorn(k)->getRotation(), -5, 1) << "then −5°";
        frames(6);
        EXPECT_EQ(thorn(k)->getRotation(), 0) << "and straight again after 0.5 s";
    }
}

TEST_F(ThornsTest, PulledUpTheBumpAndTheThornStretchUntilTheThornComesOut)
{
    Vec2 from = grip(thorn(4));
    down(from.x, from.y);
    EXPECT_EQ(thorns()->state(4), Thorns::Grabbed);
    EXPECT_EQ(thorn(4)->getZOrder(), 500);
    EXPECT_EQ(phase()->brainTop().part(BrainTopView::Face)->getDescriptionFile(), "brain_top_char_1_face_2.png");

    move(from.x + 30, from.y - 20); // down and sideways: nothing
    EXPECT_EQ(bump(4)->getScaleY(), 0.4f);
    struct Row
    {
        float up;
        float bumpY, thornY;
    };
    // The stretch goes in steps: 12 and 20 points give the same scales, and even 0.3 lifts the
    // bump from 0.4 to 0.8. The last row comes down from 45 to 12, so the scales must follow the
    // finger's present height, not the highest it reached.
    const Row rows[] = {{0.3f, 0.8f, 1.1f}, {5, 1.0f, 1.2f},   {20, 1.1f, 1.25f},
                        {35, 1.2f, 1.3f},   {45, 1.3f, 1.35f}, {12, 1.1f, 1.25f}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.up);
        move(from.x, from.y + row.up);
        EXPECT_FLOAT_EQ(bump(4)->getScaleY(), row.bumpY);
        EXPECT_FLOAT_EQ(thorn(4)->getScaleY(), row.thornY);
        EXPECT_FLOAT_EQ(thorn(4)->getScaleX(), 1.0f);
    }
    move(from.x, from.y + 45);
    shot("phase4-thorn-pulling");
    EXPECT_EQ(thorns()->state(4), Thorns::Grabbed) << "the 1.3 row holds it";
    move(from.x, from.y + 50);
    EXPECT_EQ(thorns()->state(4), Thorns::PulledOut);
    // Both sounds belong to the frame in which the thorn comes out, not to its release.
    EXPECT_EQ(effectFrame("play", "ouch_sound2 BOY.mp3"), frameNow());
    EXPECT_EQ(effectFrame("play", "7_forks removing.mp3"), frameNow());
    EXPECT_EQ(thorn(4)->getPosition(), Vec2(from.x, from.y + 50));
    // The thorn drops back from order 500 and the face calms while the finger is still down.
    EXPECT_EQ(thorn(4)->getZOrder(), 200);
    EXPECT_EQ(phase()->brainTop().part(BrainTopView::Face)->getDescriptionFile(), "brain_top_char_1_face_1.png");
    frames(12);
    EXPECT_EQ(bump(4)->getScaleY(), 0) << "the bump is gone in 0.2 s";
    shot("phase4-thorn-pulled-out");

    move(200, 900);
    EXPECT_EQ(thorn(4)->getPosition(), Vec2(from.x, from.y + 50)) << "it stays where it came out";
    up(200, 900);
    // The release point is nowhere near the bin at (170, 180). The state changes at once, and the
    // thorn gets there and vanishes later.
    EXPECT_EQ(thorns()->state(4), Thorns::Binned);
    frames(100);
    Vec2 again = pullUp(1, 50);
    up(again.x, again.y);
    frames(45);
    shot("phase4-thorn-into-the-bin");
    EXPECT_FALSE(thorn(4)->isVisible());
    EXPECT_EQ(thorn(4)->getPosition(), Vec2(170, 180));
}

TEST_F(ThornsTest, LetGoInTheFirstRowsItSpringsBackAndCanBeTakenAgain)
{
    // 45 points reach the last stretch but stay short of the 50 that pull the thorn out.
    Vec2 at = pullUp(2, 45);
    EXPECT_FLOAT_EQ(bump(2)->getScaleY(), 1.3f);
    up(at.x, at.y);
    frames(12);
    EXPECT_FLOAT_EQ(bump(2)->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(bump(2)->getScaleY(), 0.4f);
    EXPECT_FLOAT_EQ(thorn(2)->getScaleY(), 1.0f);
    EXPECT_EQ(thorn(2)->getZOrder(), 200);
    // Grabbed alone therefore does not tell whether a finger is still on the thorn.
    EXPECT_EQ(thorns()->state(2), Thorns::Grabbed) << "its state stays";
    EXPECT_EQ(thorns()->wiggleCursor(), 2) << "the release ran a tick for thorn 1";

    at = pullUp(2, 50);
    EXPECT_EQ(thorns()->state(2), Thorns::PulledOut);
}

TEST_F(ThornsTest, AQuickPullPastTheDistanceComesOutHoweverFarEachMove)
{
    // Points a frame: at these no move lands between 50 and 60 points from the grab.
    for (float step : {12.0f, 15.0f, 22.0f, 30.0f, 49.0f, 120.0f})
    {
        SCOPED_TRACE(step);
        // Each pass needs a fresh scene, with thorn 1 still in place and its sound not yet
        // counted. A step of 12 lands on 48 and then 60; a step of 49 on 49 and then 98.
        enterScene();
        Vec2 from = grip(thorn(1));
        down(from.x, from.y);
        moveTo(from, from + Vec2(0, 120), step);
        EXPECT_EQ(thorns()->state(1), Thorns::PulledOut);
        EXPECT_EQ(effectCount("play", "7_forks removing.mp3"), 1);
        up(from.x, from.y + 120);
        EXPECT_EQ(thorns()->state(1), Thorns::Binned);
    }
}

TEST_F(ThornsTest, TheGirlSaysOuchInHerOwnVoice)
{
    const std::pair<int, const char*> voices[] = {{1, "ouch_sound2 BOY.mp3"}, {3, "ouch_sound2 GIRL.mp3"}};
    for (const auto& [character, voice] : voices)
    {
        SCOPED_TRACE(character);
        Character_Selected = character;
        enter<CharacterPhase4>();
        // Emptied after the scene is entered, so that only the sounds of this pull are counted.
        m_effects.clear();
        Vec2 at = pullUp(6, 50);
        up(at.x, at.y);
        EXPECT_EQ(effectCount("play", voice), 1);
        // A sum of one means the other voice stayed silent.
        EXPECT_EQ(effectCount("play", "ouch_sound2 BOY.mp3") + effectCount("play", "ouch_sound2 GIRL.mp3"), 1);
    }
}

TEST_F(ThornsTest, ATickPassesOverAThornBeingPulledOutButNotPastTheThirdOrSixth)
{
    // Thorn 1 wiggles at one second; hold thorn 2 out across the next tick: thorn 3 wiggles.
    ASSERT_GE(framesUntilWiggle(1), 0);
    // The cursor stands on 2 after thorn 1's wiggle, so the next tick meets a thorn that is out
    // but not yet let go.
    pullUp(2, 50);
    ASSERT_EQ(thorns()->state(2), Thorns::PulledOut);
    ASSERT_GE(framesUntilWiggle(3), 0);
    EXPECT_EQ(thorn(2)->getRotation(), 0);
    EXPECT_EQ(thorns()->wiggleCursor(), 4);
    up(300, 300);
    frames(60);

    // Now hold thorn 6 out while the cursor is on it: that tick wiggles nothing.
    for (int k = 4; k <= 5; ++k)
        ASSERT_GE(framesUntilWiggle(k), 0) << k;
    pullUp(6, 50);
    ASSERT_EQ(thorns()->state(6), Thorns::PulledOut);
    // One second covers the next tick. The cursor staying on 6 shows that the tick neither passed
    // over the thorn nor wrapped.
    frames(60);
    EXPECT_EQ(thorns()->wiggleCursor(), 6);
    // Counting actions is stricter than reading the rotation, which can be 0 in the middle of a
    // wiggle.
    EXPECT_EQ(thorn(1)->numberOfRunningActions(), 0u) << "the tick did not go on to thorn 1";
}

TEST_F(ThornsTest, TheGroupClearsEightTenthsOfASecondAfterTheSixthIsLetGo)
{
    // Thorn 3 stands between two small germs that leave it no spot of its own: pop them first.
    popAllSmallGerms();
    // The small germs' star must be there first, so that a second star can only mean the thorns.
    ASSERT_GT(framesUntil([&] { return !stars().empty(); }), 0);
    pullOutAllThorns();
    const int last = frameNow();
    ASSERT_TRUE(thorns()->cleared());
    ASSERT_GT(framesUntil([&] { return stars().size() == 2; }), 0);
    // 48 frames at 60 a second are 0.8 s.
    EXPECT_EQ(frameNow() - last, 48);
    for (int k = 1; k <= 5; ++k)
    {
        EXPECT_EQ(thorn(k)->getPosition(), kParked) << k;
        EXPECT_EQ(bump(k)->getPosition(), kParked) << k;
    }
    EXPECT_EQ(effectCount("play", "7_forks removing.mp3"), 6);
}

TEST_F(ThornsTest, AThornInTheBinCannotBeTakenAgain)
{
    Vec2 at = pullUp(5, 50);
    up(at.x, at.y);
    frames(70);
    ASSERT_FALSE(thorn(5)->isVisible());
    // The hidden thorn still has a place in the bin, so the tap really lands on it. Had it been
    // taken, its state would no longer be Binned.
    Vec2 inBin = grip(thorn(5));
    tap(inBin.x, inBin.y);
    EXPECT_EQ(thorns()->state(5), Thorns::Binned);
}

} // namespace
