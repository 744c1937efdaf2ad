/*
 * Pulls the blue germs off the head by touch and follows each from idling to the bin. A grabbed
 * germ turns and scales with the finger's distance from where it was gripped, comes free in the
 * last band of that distance, then hangs from the finger until it is let go. Released too early,
 * it goes back to idling. The state is kept per germ, while dragPhase() tells how far the current
 * drag has come. The last test covers the clearing of the group, which overlaps with the last
 * germ's flight.
 */
#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase4/BlueGerms.h"
#include "tests/scenarios/GermsAndThornsStage.h"

#include <cmath>

namespace
{

using engine::Vec2;

const Vec2 kParked{10000, 10000};

class BlueGermsTest : public testsupport::GermsAndThornsStage
{
protected:
    BlueGerms* germs() const { return phase()->blueGerms(); }
    QelImage* germ(int i) const { return germs()->germ(i); }
    std::string faceFile() const { return phase()->brainTop().part(BrainTopView::Face)->getDescriptionFile(); }

    /// Grabs germ 3 (the upright one of the right cluster) and returns where the finger is.
    Vec2 grabThird()
    {
        // Later distances are measured from this grip point, not from the germ's base, which is
        // why the tests keep what this returns.
        Vec2 at = grip(germ(3));
        down(at.x, at.y);
        return at;
    }
};

TEST_F(BlueGermsTest, TheyClingInTwoClustersOfThreeAndIdleOutOfStep)
{
    // The three germs of a cluster share almost the same base point. With the anchor near the
    // bottom, rotations of 0, -50 and 50 fan them out from it, and the two tilted ones are drawn
    // at 0.9.
    const Vec2 places[] = {{267, 756}, {268, 754}, {267, 756}, {519, 579}, {518, 581}, {518, 583}};
    const float rotations[] = {0, -50, 50, 0, -50, 50};
    for (int i = 0; i < BlueGerms::kCount; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(germ(i)->getPosition(), places[i]);
        EXPECT_EQ(germ(i)->getRotation(), rotations[i]);
        EXPECT_FLOAT_EQ(germ(i)->getScale(), rotations[i] == 0 ? 1.0f : 0.9f);
        EXPECT_EQ(germ(i)->getAnchorPoint(), Vec2(0.55f, 0.02f));
        EXPECT_EQ(germ(i)->numberOfRunningActions(), 1u);
    }
    // Germ 3's frames are 1, 2, 2, 2, 2, 2 at 0.3 s; germ 0's 1, 1, 2, 2, 2.
    frames(19);
    // 19 frames are just past the first 0.3 s, so both germs are on the second entry of their
    // lists: 2 for germ 3, still 1 for germ 0.
    EXPECT_EQ(germ(3)->getDescriptionFile(), "new_blue_germ_2.png");
    EXPECT_EQ(germ(0)->getDescriptionFile(), "new_blue_germ_1.png");
}

TEST_F(BlueGermsTest, AGrabbedGermTurnsToTheFingerAndSwellsWithThePull)
{
    Vec2 from = grabThird();
    EXPECT_EQ(germs()->state(3), BlueGerms::Grabbed);
    EXPECT_EQ(germ(3)->getDescriptionFile(), "new_blue_germ_2.png");
    EXPECT_EQ(germ(3)->getZOrder(), 200);
    EXPECT_EQ(faceFile(), "brain_top_char_1_face_2.png") << "the patient is bothered";
    frames(20); // the grab's swell to 1.1 is over

    // Distances along a line to the right: the first row whose bound exceeds d sets the scale.
    struct Row
    {
        float d;
        float scale;
    };
    // The pairs 29 and 30, 59 and 60, 224 and 225 sit on either side of a bound and show that the
    // bound itself belongs to the next row. The values fit steps of 0.025 every 15 points. The
    // closing 119 comes after 225, so it proves that the scale also goes down again when the
    // finger returns.
    const Row rows[] = {{29, 1.05f}, {30, 1.075f}, {59, 1.1f}, {60, 1.125f}, {224, 1.375f}, {225, 1.4f}, {119, 1.2f}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.d);
        Vec2 finger = from + Vec2(row.d, 0);
        move(finger.x, finger.y);
        EXPECT_FLOAT_EQ(germ(3)->getScale(), row.scale) << "the scale follows the current distance";
        Vec2 toFinger = finger - germ(3)->getPosition();
        // Rotation is counted clockwise from upright, so the mathematical angle is taken from 90:
        // a finger straight above the base gives 0, one directly to its right gives 90. 57.29578
        // turns radians into degrees.
        EXPECT_NEAR(germ(3)->getRotation(), 90 - std::atan2(toFinger.y, toFinger.x) * 57.29578f, 0.01f);
    }
    move(from.x + 224, from.y - 10);
    shot("phase4-blue-germ-stretched");
    EXPECT_EQ(germs()->state(3), BlueGerms::Grabbed) << "the 1.4 row holds it";
    EXPECT_EQ(effectCount("play", "germs removing.mp3"), 0);
}

TEST_F(BlueGermsTest, PastTheFourteenTenthsRowItComesOffHangsFromTheFingerAndFliesIntoTheBin)
{
    Vec2 from = grabThird();
    // 239 is the last whole distance inside the 1.4 row, and the single point added next reaches
    // the row that frees the germ.
    moveTo(from, from + Vec2(0, -239));
    EXPECT_EQ(germs()->state(3), BlueGerms::Grabbed);
    move(from.x, from.y - 240);
    EXPECT_EQ(germs()->state(3), BlueGerms::PulledOff);
    EXPECT_EQ(effectFrame("play", "germs removing.mp3"), frameNow());
    EXPECT_EQ(germs()->dragPhase(), BlueGerms::Carrying);
    EXPECT_EQ(germ(3)->getPosition(), Vec2(from.x, from.y - 240));
    EXPECT_EQ(faceFile(), "brain_top_char_1_face_1.png") << "it came free: the patient relaxes";

    Vec2 carried{300, 300};
    move(carried.x, carried.y);
    // The anchor moves from near the base to the middle of the top edge, so the germ hangs below
    // the finger while its position equals the finger's.
    EXPECT_EQ(germ(3)->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(germ(3)->getPosition(), carried);
    shot("phase4-blue-germ-carried");

    up(carried.x, carried.y);
    const int release = frameNow();
    // The state changes at the release, before the flight has begun; the flight to the bin is only
    // the picture catching up.
    EXPECT_EQ(germs()->state(3), BlueGerms::Binned);
    frames(30);
    EXPECT_EQ(germ(3)->getPosition(), Vec2(170, 400)) << "over the bin after 0.5 s";
    EXPECT_FLOAT_EQ(germ(3)->getRotation(), 60);
    ASSERT_GT(framesUntil([&] { return !germ(3)->isVisible(); }), 0);
    EXPECT_EQ(frameNow() - release, 60) << "into the bin after 1 s";
    EXPECT_EQ(germ(3)->getPosition(), Vec2(170, 180));
    EXPECT_FLOAT_EQ(germ(3)->getScale(), 0.4f);

    // The germ is hidden by now, but its place can still be touched, so the state has to refuse
    // the grab.
    Vec2 again = grip(germ(3));
    tap(again.x, again.y);
    EXPECT_EQ(germs()->state(3), BlueGerms::Binned) << "a binned germ cannot be taken again";
}

TEST_F(BlueGermsTest, LetGoTooSoonItShrinksBackKeepsItsAngleAndIdlesAgain)
{
    Vec2 from = grabThird();
    moveTo(from, from + Vec2(100, 0));
    float angle = germ(3)->getRotation();
    ASSERT_NE(angle, 0);
    up(from.x + 100, from.y);
    EXPECT_EQ(germs()->state(3), BlueGerms::Idle);
    frames(1);
    EXPECT_EQ(germ(3)->getDescriptionFile(), "new_blue_germ_1.png") << "its idle frames run again";
    // With the frame above this makes 19, one more than the 18 of the 0.3 s shrink. The single
    // action left afterwards is the idle animation.
    frames(18);
    EXPECT_FLOAT_EQ(germ(3)->getScale(), 1.0f) << "back to its base scale in 0.3 s";
    EXPECT_EQ(germ(3)->getRotation(), angle);
    EXPECT_EQ(germ(3)->numberOfRunningActions(), 1u);

    // A side germ shrinks back to 0.9.
    Vec2 side = grip(germ(4));
    down(side.x, side.y);
    // The germs of a cluster overlap, so this makes sure that the touch took germ 4 and not a
    // neighbour.
    ASSERT_EQ(germs()->state(4), BlueGerms::Grabbed);
    moveTo(side, side + Vec2(50, 0));
    up(side.x + 50, side.y);
    frames(18);
    EXPECT_FLOAT_EQ(germ(4)->getScale(), 0.9f);
}

TEST_F(BlueGermsTest, AJumpStraightPastTheTableDoesNotFreeIt)
{
    Vec2 from = grabThird();
    frames(20); // the grab's swell is over
    move(from.x, from.y - 200);
    float swollen = germ(3)->getScale();
    // 300 lies beyond the last row. No row matches, so neither scale nor state changes; 299 is
    // back inside the row that starts at 240, and the germ comes off.
    move(from.x, from.y - 300);
    EXPECT_EQ(germ(3)->getScale(), swollen);
    EXPECT_EQ(germs()->state(3), BlueGerms::Grabbed);
    move(from.x, from.y - 299);
    EXPECT_EQ(germs()->state(3), BlueGerms::PulledOff) << "a move back into the 1.5 row frees it";
}

TEST_F(BlueGermsTest, TheGroupClearsEightTenthsOfASecondAfterTheSixthIsLetGo)
{
    pullOffAllBlueGerms();
    const int last = frameNow();
    for (int i = 0; i < BlueGerms::kCount; ++i)
        ASSERT_EQ(germs()->state(i), BlueGerms::Binned) << i;
    ASSERT_GT(framesUntil([&] { return !stars().empty(); }), 0);
    // 48 frames are 0.8 s, shorter than the 60 frames a germ needs to reach the bin. Germ 5 is
    // therefore still flying when the others are parked, and the loop below leaves it out.
    EXPECT_EQ(frameNow() - last, 48);
    for (int i = 0; i < BlueGerms::kCount - 1; ++i)
        EXPECT_EQ(germ(i)->getPosition(), kParked) << i;
    // The last one's flight outlasts the clearing: it still ends out of sight in the bin.
    frames(13);
    // 48 and 13 frames make 61, one past the end of the flight.
    EXPECT_FALSE(germ(5)->isVisible());
    EXPECT_EQ(germ(5)->getPosition(), Vec2(170, 180));
    EXPECT_EQ(effectCount("play", "germs removing.mp3"), 6);
}

} // namespace
