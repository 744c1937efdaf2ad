/*
 * Drives the dropper by simulated touches in the wound care scene and checks its state after set
 * numbers of frames. A touch on bag slot 0 takes the tool out, a move onto the current marker
 * snaps it there, and a tap on the hanging bulb then lets a drop fall that closes the hole. The
 * next marker appears only after that, so each test carries, taps and waits in this order. Times
 * are counted in frames at 60 a second, so 0.9 s is 54 frames.
 */
#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase3/DropperTool.h"
#include "Classes/state/GameState.h"
#include "tests/scenarios/WoundCareStage.h"

namespace
{

using engine::Vec2;
using testsupport::BagX;
using testsupport::SlotY;

const Vec2 kSlot{BagX, SlotY[0]};
// Indexed by hole number, in the order the holes must be filled. These are the marker's places,
// not the holes' own: hole 0 lies at (449, 680), 155 below its marker.
const Vec2 kMarkerAt[6] = {{449, 835}, {328, 842}, {272, 770}, {420, 765}, {312, 675}, {460, 690}};
const Vec2 kBulbHome{92, 794};
// Where a hidden picture is put. The tests compare with it exactly, so a picture that is merely
// out of sight does not pass.
const Vec2 kParked{10000, 10000};
/// A point on the bulb once it sits on a marker (the bulb hangs below its point).
const Vec2 kOnBulb{0, -40};

class Dropper : public testsupport::WoundCareStage
{
protected:
    DropperTool* dropper() const { return woundCare()->dropper(); }

    /// The finger takes the dropper out (or picks up the bulb at `from`) and carries it onto the
    /// marker of hole `hole`; the finger is lifted there.
    void carryOnto(int hole, Vec2 from)
    {
        // The drag leaves the finger down at its end, so the release has to be sent separately.
        dragTo(from, kMarkerAt[hole]);
        up(kMarkerAt[hole].x, kMarkerAt[hole].y);
    }
    // The bulb's place is read at the moment of the tap, so this works wherever it hangs. On
    // marker 0, at (449, 835), the tap lands on (449, 795).
    void tapBulb() { tap(dropper()->bulb()->getPosition().x, dropper()->bulb()->getPosition().y + kOnBulb.y); }
    Vec2 bulbPoint() const { return dropper()->bulb()->getPosition() + kOnBulb; }
};

TEST_F(Dropper, SixDropsFillTheHolesInOrderAndTickEntryNineOnce)
{
    down(kSlot.x, kSlot.y);
    EXPECT_EQ(dropper()->droper_state, 1);
    EXPECT_FALSE(bagPicture(0)->isVisible()) << "the slot shows that its tool is out";
    EXPECT_EQ(dropper()->bulb()->getPosition(), kBulbHome);
    EXPECT_EQ(dropper()->liquid()->getPosition(), Vec2(92, 674));
    EXPECT_EQ(dropper()->marker()->getPosition(), kMarkerAt[0]) << "the marker shows the first hole only";
    EXPECT_EQ(effectCount("play", "button sound.mp3"), 1);

    // The finger is still down on the slot here, so the first round moves on without a new touch.
    // Later rounds start from the bulb, which the end of the previous round has pressed.
    Vec2 from = kSlot;
    for (int hole = 0; hole < 6; ++hole)
    {
        SCOPED_TRACE(hole);
        moveTo(from, kMarkerAt[hole]);
        ASSERT_EQ(dropper()->droper_state, 2) << "it snapped onto the marker";
        // A hole's state goes from 0, open, to 1, the dropper sits over it, to 2, closed.
        EXPECT_EQ(dropper()->hole_state[hole], 1);
        EXPECT_EQ(dropper()->bulb()->getPosition(), kMarkerAt[hole]);
        // The liquid keeps 120 below the bulb, the same gap as in the bag, where they are at 794
        // and 674.
        EXPECT_EQ(dropper()->liquid()->getPosition(), kMarkerAt[hole] - Vec2(0, 120));
        EXPECT_EQ(dropper()->marker()->getPosition(), kParked);
        up(kMarkerAt[hole].x, kMarkerAt[hole].y);
        EXPECT_EQ(dropper()->droper_state, 2) << "a release on the marker changes nothing";

        float tubeBefore = dropper()->liquid()->getScaleY();
        tapBulb();
        // The release takes a frame of its own, so the press was one frame before the current one.
        // The sound is expected on that frame, which shows that the press starts the drop.
        const int tap = frameNow() - 1;
        EXPECT_EQ(effectFrame("play", "drop_sound.mp3", tap), tap);
        EXPECT_EQ(dropper()->bulb()->getDescriptionFile(), "Dropper_btn_pressed.png");
        EXPECT_TRUE(dropper()->drop()->isVisible());
        ASSERT_GT(framesUntil([&] { return dropper()->hole_state[hole] == 2; }), 0);
        EXPECT_EQ(frameNow() - tap, 54) << "the hole closes 0.9 s after the tap";
        EXPECT_EQ(dropper()->bulb()->getDescriptionFile(), "Dropper_btn.png");
        // Each drop takes 0.04 off the tube's scale, so the value from just before the tap is the
        // base, not the full tube.
        EXPECT_FLOAT_EQ(dropper()->liquid()->getScaleY(), tubeBefore - 0.04f) << "the tube empties a little";
        EXPECT_EQ(bursts("DropComplete_Particles.plist").size(), static_cast<size_t>(hole + 1));
        if (hole < 5)
        {
            EXPECT_EQ(dropper()->droper_state, 1) << "the dropper follows the finger again";
            EXPECT_FALSE(Injury_Complete[9]);
            // The marker's 0.4 s are 24 frames; one more lets it arrive.
            frames(25);
            EXPECT_EQ(dropper()->marker()->getPosition(), kMarkerAt[hole + 1]) << "the marker moved on in 0.4 s";
            from = bulbPoint();
            // The finger presses the bulb again and stays down, ready for the next round's move.
            down(from.x, from.y);
        }
    }
    const int done = frameNow();
    EXPECT_TRUE(Injury_Complete[9]);
    EXPECT_EQ(dropper()->droper_state, 0);
    EXPECT_EQ(dropper()->marker()->getPosition(), kParked);
    ASSERT_GT(framesUntil([&] { return !bursts("injury_complete_particle.plist").empty(); }), 0);
    EXPECT_EQ(frameNow() - done, 60) << "the small board pulses 1.0 s later";
    EXPECT_TRUE(bagPicture(0)->isVisible()) << "back in the bag";
    EXPECT_EQ(dropper()->bulb()->getPosition(), kParked);
    for (int hole = 0; hole < 6; ++hole)
        EXPECT_EQ(dropper()->hole(hole)->getOpacity(), 0) << "hole " << hole << " faded out";

    // Taken out again it shows, but there is no hole left: no marker, and a tap on the bulb is
    // only a tap.
    Injury_Complete[9] = false;
    // A tap takes the tool out and, released off any marker, sends it back. The wait must be
    // longer than zero frames, so the slot has to be empty first.
    tap(kSlot.x, kSlot.y);
    ASSERT_GT(framesUntil([&] { return bagPicture(0)->isVisible(); }), 0);
    down(kSlot.x, kSlot.y);
    // Half a second is longer than the marker's 0.4 s of travel, so a marker on its way to some
    // hole would have arrived by now.
    frames(30);
    EXPECT_EQ(dropper()->droper_state, 1);
    EXPECT_EQ(dropper()->marker()->getPosition(), kParked);
    moveTo(kSlot, {449, 835});
    EXPECT_EQ(dropper()->droper_state, 1);
    up(449, 835);
    // This is where the bulb would hang had it snapped onto marker 0: 835 less 40 is 795.
    tap(449, 795);
    frames(60);
    EXPECT_EQ(effectCount("play", "drop_sound.mp3"), 6);
    EXPECT_FALSE(Injury_Complete[9]) << "entry 9 is set once, by the sixth hole";
}

TEST_F(Dropper, ATapOnTheBulbBeforeItSitsOnAMarkerDoesNothing)
{
    carryOnto(0, kSlot);
    tapBulb();
    // Eighty frames cover the 54 until the hole closes and the 24 the marker then travels.
    frames(80);
    // The drop has closed hole 0; the bulb still hangs there, off the next marker.
    ASSERT_EQ(dropper()->droper_state, 1);
    // With no marker under it, the press only picks the dropper up and the release sends it back
    // to the bag.
    tapBulb();
    frames(60);
    EXPECT_EQ(effectCount("play", "drop_sound.mp3"), 1);
    EXPECT_EQ(dropper()->hole_state[1], 0);
    EXPECT_EQ(dropper()->droper_state, 0) << "let go off the marker, it went back into the bag";
}

TEST_F(Dropper, OnlyTheNextHolesMarkerTakesTheDropper)
{
    carryOnto(0, kSlot);
    tapBulb();
    frames(80);
    // Hole 0 is filled; the bulb carried over hole 3's marker place does not snap, hole 1's does.
    Vec2 from = bulbPoint();
    // The finger stays down after this drag, so the same touch can go on to hole 1's marker below.
    dragTo(from, kMarkerAt[3]);
    EXPECT_EQ(dropper()->droper_state, 1);
    EXPECT_EQ(dropper()->hole_state[3], 0);
    moveTo(kMarkerAt[3], kMarkerAt[1]);
    EXPECT_EQ(dropper()->droper_state, 2);
    EXPECT_EQ(dropper()->hole_state[1], 1);
}

TEST_F(Dropper, LetGoAwayFromTheMarkerItGoesBackAndResumesAtTheNextHole)
{
    carryOnto(0, kSlot);
    tapBulb();
    frames(80);
    Vec2 from = bulbPoint();
    dragTo(from, {600, 300});
    up(600, 300);
    const int release = frameNow();
    // The state drops to 0 at the release, while the picture needs another 12 frames to reach its
    // parking place.
    EXPECT_EQ(dropper()->droper_state, 0);
    EXPECT_TRUE(settingsShown());
    ASSERT_GT(framesUntil([&] { return dropper()->bulb()->getPosition() == kParked; }), 0);
    EXPECT_EQ(frameNow() - release, 12) << "put away 0.2 s after the release";
    EXPECT_TRUE(bagPicture(0)->isVisible());

    down(kSlot.x, kSlot.y);
    EXPECT_EQ(dropper()->marker()->getPosition(), kMarkerAt[1]) << "the filled hole stays filled";
    EXPECT_EQ(dropper()->hole_state[0], 2);
}

TEST_F(Dropper, AHoleLeftUnderTheDropperIsOfferedAgainTheLastOneToo)
{
    // Writing the states directly makes hole 5 the next one without playing five drops.
    for (int hole = 0; hole < 5; ++hole)
        dropper()->hole_state[hole] = 2;
    carryOnto(5, kSlot);
    EXPECT_EQ(dropper()->hole_state[5], 1);
    // Another tool comes out while the dropper sits over the last hole.
    tap(BagX, SlotY[3]);
    EXPECT_EQ(dropper()->droper_state, 0);
    down(kSlot.x, kSlot.y);
    // State 1 falls back to 0 when the tool is taken out again. If it stayed at 1, the hole would
    // be neither closed nor offered.
    EXPECT_EQ(dropper()->hole_state[5], 0);
    EXPECT_EQ(dropper()->marker()->getPosition(), kMarkerAt[5]);
    tap(kBulbHome.x, kBulbHome.y - 40);
    EXPECT_EQ(effectCount("play", "drop_sound.mp3"), 0) << "no drop from the bag";
}

TEST_F(Dropper, TheCottonTakenWhileADropFallsLeavesTheDropperPutAway)
{
    carryOnto(0, kSlot);
    tapBulb();
    // Ten of the drop's 54 frames have passed, so it is still falling when the cotton is taken.
    frames(10);
    const Vec2 cottonSlot{BagX, SlotY[2]};
    down(cottonSlot.x, cottonSlot.y);
    moveTo(cottonSlot, {300, 500});
    frames(60); // past the drop's 0.9 s
    // A drop that ends normally puts the dropper back to following the finger. This late move
    // would drag the bulb along if the interrupted drop had still run to its end.
    move(320, 520);
    EXPECT_EQ(dropper()->droper_state, 0);
    EXPECT_EQ(dropper()->bulb()->getPosition(), kParked) << "only the cotton follows the finger";
    EXPECT_EQ(dropper()->hole_state[0], 0) << "the drop never fell";
    up(320, 520);
    // Zero frames of waiting is accepted here, since the picture may already be back.
    ASSERT_GE(framesUntil([&] { return bagPicture(0)->isVisible(); }), 0);

    // Taken again it behaves as the first time.
    down(kSlot.x, kSlot.y);
    EXPECT_EQ(dropper()->droper_state, 1);
    // The interrupted drop left the bulb in its pressed picture, which must be undone before the
    // next use.
    EXPECT_EQ(dropper()->bulb()->getDescriptionFile(), "Dropper_btn.png");
    EXPECT_EQ(dropper()->marker()->getPosition(), kMarkerAt[0]);
    carryOnto(0, kSlot);
    tapBulb();
    // The limit of 60 frames leaves a small margin over the 54 the drop needs.
    ASSERT_GT(framesUntil([&] { return dropper()->hole_state[0] == 2; }, 60), 0);
}

} // namespace
