/*
 * Rubs the cotton over four stains and checks their fading, the looping wipe sound, the face's
 * reaction and the delayed tick. Moves over a stain lower its opacity for good, while a second,
 * red cotton drawn at the same place grows more opaque as it soaks. Nothing is rewarded while the
 * finger is down: the release starts a put-away of 0.4 s, and the tick comes at its end, or at
 * once if another tool is taken first. After the reward the cotton can still be used, but without
 * the red one.
 */
#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase3/CottonTool.h"
#include "Classes/state/GameState.h"
#include "Classes/treatment/BrainTopView.h"
#include "tests/scenarios/WoundCareStage.h"

#include <algorithm>

namespace
{

using engine::Vec2;
using testsupport::BagX;
using testsupport::SlotY;

const Vec2 kSlot{BagX, SlotY[2]};
const Vec2 kStainAt[4] = {{321, 650}, {455, 760}, {294, 495}, {456, 595}};
const Vec2 kParked{10000, 10000};
/// Off the brain, below the head.
const Vec2 kOffBrain{600, 150};

class Cotton : public testsupport::WoundCareStage
{
protected:
    CottonTool* cotton() const { return woundCare()->cotton(); }
    QelImage* part(BrainTopView::Part which) const { return woundCare()->brainTop().part(which); }

    /// Rubs the cotton to and fro over `at`, one move a frame.
    void rub(Vec2 at, int moves)
    {
        // The finger alternates between 2 points left and 2 points right of the spot, so that each
        // call is a real move and the cotton stays on the stain.
        for (int n = 0; n < moves; ++n)
            move(at.x + (n % 2 ? 2.0f : -2.0f), at.y);
    }
    /// Takes the cotton and wipes all four stains away; the finger stays down on the last one.
    void wipeAll()
    {
        dragTo(kSlot, kStainAt[0]);
        for (int i = 0; i < 4; ++i)
        {
            // For the first stain the start and the end are the same point; the others are reached
            // from the stain before, without lifting the finger.
            moveTo(i == 0 ? kStainAt[0] : kStainAt[i - 1], kStainAt[i], 40);
            rub(kStainAt[i], 52);
        }
    }
};

TEST_F(Cotton, WipingTheFourStainsTicksEntryElevenOnlyAfterTheRelease)
{
    down(kSlot.x, kSlot.y);
    EXPECT_EQ(cotton()->cotton_active, 1);
    EXPECT_EQ(cotton()->cotton()->getPosition(), Vec2(60, 425));
    EXPECT_EQ(cotton()->redCotton()->getPosition(), Vec2(60, 425));
    EXPECT_FALSE(bagPicture(2)->isVisible());
    // Let go without wiping first, which shows that a use that cleans nothing goes back to the bag
    // and does not spoil the next one.
    up(kSlot.x, kSlot.y);
    ASSERT_GT(framesUntil([&] { return bagPicture(2)->isVisible(); }), 0) << "back in the bag";

    wipeAll();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cotton()->stain(i)->getOpacity(), 0) << i;
    // Four stains' worth of wiping does not take it beyond this limit.
    EXPECT_EQ(cotton()->redCotton()->getOpacity(), 250) << "the red cotton soaks up to 250";
    EXPECT_EQ(cotton()->redCotton()->getPosition(), cotton()->cotton()->getPosition());
    EXPECT_EQ(effectCount("play", "Cotton.mp3"), 1) << "the wipe sounds once, looping, over the brain";
    // More than twice the 24 frames the tick needs after a release, so its absence is not just the
    // usual delay.
    frames(60);
    EXPECT_FALSE(Injury_Complete[11]) << "no tick while the cotton is out";

    up(kStainAt[3].x, kStainAt[3].y);
    const int release = frameNow();
    // The sound may stop one frame before the frame noted here, because that is read after the
    // release has been handled.
    EXPECT_GE(effectFrame("stop", "Cotton.mp3"), release - 1);
    EXPECT_TRUE(settingsShown());
    ASSERT_GT(framesUntil([&] { return Injury_Complete[11]; }), 0);
    EXPECT_EQ(frameNow() - release, 24) << "the tick comes 0.4 s after the release";
    auto stars = bursts("starsExplosion.plist");
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0]->getPosition(), part(BrainTopView::Brain)->getPosition());
    EXPECT_EQ(cotton()->red_cotton_done, 1);
    EXPECT_EQ(cotton()->cotton()->getPosition(), kParked);
    EXPECT_TRUE(bagPicture(2)->isVisible());
    const int done = frameNow();
    ASSERT_GT(framesUntil([&] { return !bursts("injury_complete_particle.plist").empty(); }), 0);
    EXPECT_EQ(frameNow() - done, 60);

    // After the reward the red cotton stays away, and the reward does not come again.
    Injury_Complete[11] = false;
    dragTo(kSlot, kStainAt[0]);
    EXPECT_EQ(cotton()->redCotton()->getPosition(), kParked);
    up(kStainAt[0].x, kStainAt[0].y);
    frames(30);
    EXPECT_FALSE(Injury_Complete[11]);
    EXPECT_EQ(bursts("starsExplosion.plist").size(), 1u);
}

TEST_F(Cotton, TheWipeSoundsOnlyOverTheBrain)
{
    // Goes down the bag's column first and then across below the head, so the cotton does not
    // touch the brain on the way.
    dragTo(kSlot, {kSlot.x, kOffBrain.y});
    moveTo({kSlot.x, kOffBrain.y}, kOffBrain);
    EXPECT_EQ(effectCount("play", "Cotton.mp3"), 0);
    moveTo(kOffBrain, kStainAt[2], 30);
    const int over = effectFrame("play", "Cotton.mp3");
    ASSERT_GE(over, 0);
    EXPECT_TRUE(m_effects.back().loop);
    rub(kStainAt[2], 10);
    EXPECT_EQ(effectCount("play", "Cotton.mp3"), 1);
    // One single move off the brain has to be enough to end the loop, and one move back has to
    // start it a second time.
    move(kOffBrain.x, kOffBrain.y);
    EXPECT_EQ(effectCount("stop", "Cotton.mp3"), 1) << "it stops as soon as the cotton leaves the brain";
    move(kStainAt[2].x, kStainAt[2].y);
    EXPECT_EQ(effectCount("play", "Cotton.mp3"), 2);
}

TEST_F(Cotton, APartlyWipedHeadGivesNoTickAndAStainNeverComesBack)
{
    dragTo(kSlot, kStainAt[1]);
    rub(kStainAt[1], 20);
    up(kStainAt[1].x, kStainAt[1].y);
    frames(60);
    EXPECT_FALSE(Injury_Complete[11]);
    EXPECT_EQ(cotton()->redCotton()->getOpacity(), 0) << "each use starts with a clean cotton";
    // Remembered to compare after the next use: 20 moves leave the stain between 50 and 254,
    // visibly wiped but not gone.
    const int left = cotton()->stain(1)->getOpacity();
    EXPECT_LT(left, 255);
    EXPECT_GE(left, 50);
    // A new use that stays off the brain. If taking or putting away the cotton reset the stains,
    // this one would be back at 255.
    dragTo(kSlot, kOffBrain);
    up(kOffBrain.x, kOffBrain.y);
    frames(30);
    EXPECT_EQ(cotton()->stain(1)->getOpacity(), left);
}

TEST_F(Cotton, TheEyebrowsTwitchAtEachNewTouchAndSettleAtTheRelease)
{
    Vec2 rest = woundCare()->brainTop().rest(BrainTopView::LeftEyebrow);
    dragTo(kSlot, {200, 300});
    EXPECT_EQ(part(BrainTopView::LeftEyebrow)->numberOfRunningActions(), 1u) << "the twitch";
    EXPECT_EQ(part(BrainTopView::Face)->getDescriptionFile(), "brain_top_char_1_face_2.png");
    EXPECT_EQ(part(BrainTopView::LeftEyebrow)->getDescriptionFile(), "brain_top_char_1_eyebrow11.png");
    float highest = 0;
    // Looks at the height before each step of one frame. The 12 frames cover 0.1 s up and 0.1 s
    // back, so the peak in the middle is caught.
    for (int n = 0; n < 12; ++n, frames(1))
        highest = std::max(highest, part(BrainTopView::LeftEyebrow)->getPosition().y - rest.y);
    EXPECT_FLOAT_EQ(highest, 5) << "up 5 and back, 0.1 s each way";
    up(200, 300);
    EXPECT_EQ(part(BrainTopView::Face)->getDescriptionFile(), "brain_top_char_1_face_1.png");
    // The 0.2 s of settling are 12 frames, with one to spare.
    frames(13);
    EXPECT_EQ(part(BrainTopView::LeftEyebrow)->getPosition(), rest) << "back at rest 0.2 s after the release";
    EXPECT_EQ(part(BrainTopView::RightEyebrow)->getPosition(),
              woundCare()->brainTop().rest(BrainTopView::RightEyebrow));
}

TEST_F(Cotton, AnotherToolTakenBeforeThePutAwayGivesTheTickAtOnce)
{
    wipeAll();
    up(kStainAt[3].x, kStainAt[3].y);
    // Comes right after the release, long before the 24 frames of the put-away are over. The flag
    // is read without waiting, so taking the other tool must itself finish the cotton's work.
    down(BagX, SlotY[0]);
    EXPECT_TRUE(Injury_Complete[11]);
}

} // namespace
