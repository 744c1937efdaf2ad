/*
 * Takes the vacuum from the bag, holds it over pieces of trash and checks when they vanish and
 * when the board is ticked. A piece is caught by a nozzle at rest: it waits one second, flies for
 * 0.3 s and is then hidden, and the job is done once no piece is visible and the vacuum has been
 * let go. Piece visibility is therefore the state the tests set and read, while the completion
 * flag lives outside the scene and is cleared by hand where a test needs it twice.
 */
#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase2/VacuumTool.h"
#include "Classes/state/GameState.h"
#include "engine/scene/Layer.h"
#include "tests/scenarios/BrainCleaningStage.h"

namespace
{

using engine::Vec2;
using testsupport::BagX;
using testsupport::SlotY;

const Vec2 kSlot{BagX, SlotY[3]};
/// From the finger to the middle of the nozzle's suction rectangle.
const Vec2 kNozzleFromFinger{105, 205};
/// A piece vanishes this many frames after the last move that caught it (1.0 s wait, 0.3 s flight).
constexpr int kSuckFrames = 78;

class VacuumToolTest : public testsupport::BrainCleaningStage
{
protected:
    VacuumTool* vacuum() const { return brain()->vacuum(); }
    QelImage* piece(int k) const { return vacuum()->trash(k); }
    // Ask for this before the piece flies, because it follows the piece's present position. A
    // piece that went in ends at the finger plus (60, 105), so asking again then gives a point 45
    // left of and 100 below the real finger.
    Vec2 restingOver(int k) const { return piece(k)->getPosition() - kNozzleFromFinger; }
    /// Only piece k is left on the head.
    void leaveOnly(int k)
    {
        // A hidden piece counts as already sucked up, so after this a single catch completes the
        // job.
        for (int other = 0; other < VacuumTool::TrashCount; ++other)
            piece(other)->setVisible(other == k);
    }
};

TEST_F(VacuumToolTest, EveryPieceSuckedUpAndTheVacuumLetGoTicksTheBoard)
{
    down(kSlot.x, kSlot.y);
    ASSERT_TRUE(vacuum()->active());
    ASSERT_EQ(m_effects.size(), 2u);
    EXPECT_EQ(m_effects[0].file, "button sound.mp3");
    EXPECT_EQ(m_effects[1].file, "vacuum cleaner.mp3");
    EXPECT_TRUE(m_effects[1].loop);
    EXPECT_EQ(vacuum()->cleaner()->getPosition(), Vec2(65, 245));
    EXPECT_FALSE(bagPicture(3)->isVisible());
    EXPECT_GT(brain()->view().part(BrainTopView::Hair)->numberOfRunningActions(), 0u);

    // Carries the finger's last position from piece to piece, so the path has no jumps.
    Vec2 at = kSlot;
    for (int k = 0; k < VacuumTool::TrashCount; ++k)
    {
        // A piece close to an earlier one may have been sucked in along with it, and there is
        // nothing left to wait for.
        if (!piece(k)->isVisible())
            continue;
        SCOPED_TRACE(k);
        moveTo(at, restingOver(k), 20);
        at = restingOver(k);
        // Taken after the last move of the drag, since the one-second wait starts when the nozzle
        // stops: 60 frames of waiting and 18 of flight make 78.
        const int rest = frameNow();
        ASSERT_GT(framesUntil([&] { return !piece(k)->isVisible(); }, 200), 0);
        EXPECT_EQ(frameNow() - rest, kSuckFrames);
        EXPECT_EQ(piece(k)->getPosition(), at + Vec2(60, 105)) << "into the nozzle";
    }
    EXPECT_FALSE(Injury_Complete[8]) << "counted only at the release";
    up(at.x, at.y);
    const int release = frameNow();
    EXPECT_TRUE(Injury_Complete[8]);
    EXPECT_EQ(effectFrame("stop", "vacuum cleaner.mp3"), release);
    auto stars = bursts("starsExplosion.plist");
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0]->getPosition(), Vec2(378, 649)) << "at the brain";
    EXPECT_TRUE(settingsShown());
    ASSERT_GT(framesUntil([&] { return !vacuum()->active(); }), 0);
    EXPECT_EQ(frameNow() - release, 12) << "put away 0.2 s after";
    ASSERT_GT(framesUntil([&] { return bagPicture(3)->isVisible(); }), 0);
    // Both times count from the release, so the bag's picture returns 6 frames after the vacuum
    // was put away.
    EXPECT_EQ(frameNow() - release, 18) << "back in the bag 0.3 s after";
    EXPECT_FALSE(vacuum()->cleaner()->isVisible());
    ASSERT_GT(framesUntil([&] { return !bursts("injury_complete_particle.plist").empty(); }), 0);
    EXPECT_EQ(frameNow() - release, 60);
    // With the 60 frames already passed this makes two seconds since the release, more than the
    // hint's slide of 1.2 s needs.
    frames(60);
    EXPECT_EQ(hintAt("3_trash.png"), Vec2(1000, 90)) << "its hint slid away in 1.2 s";
}

TEST_F(VacuumToolTest, LettingGoBeforeTheLastPieceIsInGivesNothingUntilItIsSuckedAgain)
{
    leaveOnly(0);
    dragTo(kSlot, restingOver(0), 20);
    // 30 frames is half of the one-second wait, so the piece has been caught but has not set off
    // when the finger lifts.
    frames(30);
    up(restingOver(0).x, restingOver(0).y);
    frames(30);
    EXPECT_FALSE(Injury_Complete[8]);
    EXPECT_TRUE(piece(0)->isVisible()) << "stopped on its way, where it was";
    EXPECT_EQ(piece(0)->numberOfRunningActions(), 0u);

    dragTo(kSlot, restingOver(0), 20);
    // Two frames beyond the full 78, so the piece is surely in before the release.
    frames(kSuckFrames + 2);
    up(restingOver(0).x, restingOver(0).y);
    EXPECT_TRUE(Injury_Complete[8]);
}

TEST_F(VacuumToolTest, LettingGoWhileTheLastPieceFliesInTicksTheBoardWhenItIsGone)
{
    // The piece leaves for the nozzle a second after the nozzle came to rest and is in 0.3 s
    // later: a finger lifted in between must not lose the tick.
    for (int lift : {66, 72, 77})
    {
        SCOPED_TRACE(lift);
        // A new visit for each value, because the reward comes once a visit and the bursts of the
        // last round must not be counted.
        enterScene();
        leaveOnly(0);
        dragTo(kSlot, restingOver(0), 20);
        frames(lift);
        up(restingOver(0).x, restingOver(0).y);
        // With a lift at 77 the piece may already be gone after the release, so a wait of 0 frames
        // is accepted too.
        ASSERT_GT(framesUntil([&] { return !piece(0)->isVisible(); }, 30), -1);
        frames(1);
        EXPECT_TRUE(Injury_Complete[8]);
        EXPECT_EQ(bursts("starsExplosion.plist").size(), 1u);
        // Cleared by hand, or the next round could pass on the tick of this one.
        Injury_Complete[8] = 0;
    }
}

TEST_F(VacuumToolTest, ANozzleThatKeepsMovingSucksNothing)
{
    leaveOnly(0);
    dragTo(kSlot, restingOver(0), 20);
    Vec2 at = restingOver(0);
    // The finger swings by half a point and returns, so the piece stays well under the nozzle for
    // 150 moves, almost twice the time a catch takes. Movement alone is what prevents it.
    for (int k = 0; k < 150; ++k)
    {
        at = at + Vec2(k % 2 ? 0.5f : -0.5f, 0);
        move(at.x, at.y);
    }
    EXPECT_TRUE(piece(0)->isVisible());
}

TEST_F(VacuumToolTest, APieceUnderACornerIsCaughtOutsideTheRectangle)
{
    leaveOnly(10);
    // The piece 50 points left of the lower corner: outside the rectangle, inside the corner's box.
    Vec2 at = piece(10)->getPosition() - Vec2(10, 105);
    // Seen from the finger the piece lies at (10, 105), which is 95 left of and 100 below the
    // middle of the rectangle at (105, 205).
    dragTo(kSlot, at, 20);
    ASSERT_GT(framesUntil([&] { return !piece(10)->isVisible(); }, 200), 0);
}

TEST_F(VacuumToolTest, RightOfTheHeadTheVacuumFreezesAndWhatItCaughtStillGoesIn)
{
    leaveOnly(0);
    dragTo(kSlot, restingOver(0), 20);
    const Vec2 frozen = vacuum()->cleaner()->getPosition();
    // The vacuum must already ignore 515, and these ignored moves must not cancel the catch that
    // began before them.
    move(515, 500);
    move(600, 500);
    EXPECT_EQ(vacuum()->cleaner()->getPosition(), frozen);
    ASSERT_GT(framesUntil([&] { return !piece(0)->isVisible(); }, 200), 0);
    up(600, 500);
    EXPECT_TRUE(Injury_Complete[8]);
}

TEST_F(VacuumToolTest, ItsRewardComesOnceAVisit)
{
    leaveOnly(0);
    dragTo(kSlot, restingOver(0), 20);
    frames(kSuckFrames + 2);
    up(0, 0);
    ASSERT_TRUE(Injury_Complete[8]);
    // Cleared so that a second tick would show. Piece 1 is then put back by hand to give the
    // vacuum something to suck.
    Injury_Complete[8] = false;
    frames(30);

    piece(1)->setVisible(true);
    dragTo(kSlot, restingOver(1), 20);
    ASSERT_GT(framesUntil([&] { return !piece(1)->isVisible(); }, 200), 0) << "it still sucks";
    up(0, 0);
    EXPECT_FALSE(Injury_Complete[8]);
    EXPECT_EQ(bursts("starsExplosion.plist").size(), 1u);
}

TEST_F(VacuumToolTest, ItsEmptySlotRightAfterALetGoStartsNothingUntilThePictureIsBack)
{
    tap(kSlot.x, kSlot.y);
    down(kSlot.x, kSlot.y); // 2 frames after the release, before the put-away
    // The one start counted is that of the tap; the touch on the empty slot adds none.
    EXPECT_EQ(effectCount("play", "vacuum cleaner.mp3"), 1) << "the slot shows no vacuum";
    up(kSlot.x, kSlot.y);
    ASSERT_GT(framesUntil([&] { return bagPicture(3)->isVisible(); }), 0);
    EXPECT_FALSE(vacuum()->active());
    down(kSlot.x, kSlot.y);
    EXPECT_TRUE(vacuum()->active()) << "back in the bag it starts again";
    up(kSlot.x, kSlot.y);
    // Two stops for two real starts: the release after the refused touch must not stop a sound
    // that never began.
    EXPECT_EQ(effectCount("stop", "vacuum cleaner.mp3"), 2);
}

} // namespace
