/*
 * Follows the small germs from their idle motion through popping to the clearing of the whole
 * group. A touch pops a germ at once, the end of that touch moves it off the screen, and the end
 * of the touch that popped the sixth starts the wait for the star burst. The tests therefore keep
 * finger down and finger up apart and count frames from one or the other. All six germs share a
 * single blast node, so its place and colour tell of the latest pop.
 */
#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase4/SmallGerms.h"
#include "tests/scenarios/GermsAndThornsStage.h"

namespace
{

using engine::Vec2;

// Far outside the 768 by 1024 picture: germs out of play and the finished blast are expected at
// exactly this point.
const Vec2 kParked{10000, 10000};

class SmallGermsTest : public testsupport::GermsAndThornsStage
{
protected:
    SmallGerms* germs() const { return phase()->smallGerms(); }
};

TEST_F(SmallGermsTest, EachGermBlinksWobblesAndPulsesInItsPlace)
{
    // Germs are numbered from 1 and the table from 0, so germ i is found at places[i - 1].
    const Vec2 places[] = {{265, 675}, {385, 505}, {481, 565}, {385, 620}, {268, 575}, {465, 750}};
    for (int i = 1; i <= SmallGerms::kCount; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(germs()->germ(i)->getPosition(), places[i - 1]);
        EXPECT_EQ(germs()->germ(i)->getParent(), patientLayer());
        EXPECT_EQ(germs()->germ(i)->getZOrder(), 6);
        // One action each for the blink, the wobble and the pulse, all running from the start.
        EXPECT_EQ(germs()->germ(i)->numberOfRunningActions(), 3u);
    }
    EXPECT_EQ(germs()->germ(3)->getDescriptionFile(), "playarea_Germ3_2.png");
    // After 30 frames, half a second, pulse and wobble are both at a peak. The tolerances leave
    // room for the frame steps.
    frames(30);
    EXPECT_NEAR(germs()->germ(3)->getScale(), 1.2f, 0.01f) << "pulse";
    EXPECT_NEAR(germs()->germ(3)->getRotation(), 10, 0.5f) << "wobble";
    frames(30);
    EXPECT_EQ(germs()->germ(3)->getDescriptionFile(), "playarea_Germ3_1.png") << "blink after a second";
}

TEST_F(SmallGermsTest, ATapPopsTheGermAtOnceInItsColourAndItLeavesWithTheFinger)
{
    Vec2 at = grip(germs()->germ(4));
    down(at.x, at.y);
    // The touch's frame is the zero point for the sound and for the blast's timing below, whatever
    // number of frames the steps between take.
    const int touch = frameNow();
    EXPECT_EQ(effectFrame("play", "small_gems_remove.mp3"), touch);
    EXPECT_EQ(germs()->state(4), SmallGerms::Popped);
    EXPECT_EQ(germs()->blast()->getPosition(), Vec2(385, 620));
    engine::Color3B red = germs()->blast()->getColor();
    EXPECT_EQ(std::vector<int>({red.r, red.g, red.b}), std::vector<int>({255, 0, 0}));
    frames(6);
    shot("phase4-small-germ-pop");
    // With the 6 frames before the screenshot these make 18, which is 0.3 s and the length of the
    // fade.
    frames(12);
    EXPECT_EQ(germs()->germ(4)->getOpacity(), 0) << "faded in 0.3 s";
    EXPECT_EQ(germs()->germ(4)->getPosition(), Vec2(385, 620)) << "still there while the finger is down";
    up(at.x, at.y);
    EXPECT_EQ(germs()->germ(4)->getPosition(), kParked);
    EXPECT_EQ(germs()->blast()->getPosition(), Vec2(385, 620)) << "the burst plays on where it was";
    ASSERT_GT(framesUntil([&] { return germs()->blast()->getDescriptionFile() == "playarea_gems_blast_5.png"; }), 0);
    // The fifth picture appears once four have had their 0.2 s: 4 times 12 frames is 48.
    EXPECT_EQ(frameNow() - touch, 48) << "the fifth of five frames of 0.2 s";
}

TEST_F(SmallGermsTest, EveryGermPopsInItsOwnColour)
{
    const int colours[SmallGerms::kCount][3] = {{255, 153, 204}, {32, 196, 32},   {153, 0, 153},
                                                {255, 0, 0},     {255, 255, 102}, {0, 255, 0}};
    for (int i = 1; i <= SmallGerms::kCount; ++i)
    {
        SCOPED_TRACE(i);
        // Read before the tap, because the end of the tap parks the germ, while the blast must
        // stand where the germ was.
        Vec2 place = germs()->germ(i)->getPosition();
        Vec2 at = grip(germs()->germ(i));
        tap(at.x, at.y);
        // Checked right after each tap, since the next pop moves and recolours the same blast
        // node.
        EXPECT_EQ(germs()->blast()->getPosition(), place);
        engine::Color3B colour = germs()->blast()->getColor();
        EXPECT_EQ(std::vector<int>({colour.r, colour.g, colour.b}),
                  std::vector<int>({colours[i - 1][0], colours[i - 1][1], colours[i - 1][2]}));
    }
}

TEST_F(SmallGermsTest, ATouchOverTwoGermsPopsOnlyTheLowerNumberedOne)
{
    // Germs 3 and 4 overlap while both are swollen by their pulse.
    const Vec2 between{433, 592};
    // The pulse makes the two boxes meet only for a part of its cycle, so the tap has to follow in
    // the frame where the wait ends.
    ASSERT_GE(framesUntil(
                  [&]
                  {
                      return germs()->germ(3)->boundingBox().containsPoint(between) &&
                             germs()->germ(4)->boundingBox().containsPoint(between);
                  },
                  120),
              0);
    tap(between.x, between.y);
    EXPECT_EQ(germs()->state(3), SmallGerms::Popped);
    EXPECT_EQ(germs()->state(4), SmallGerms::Untouched);
    // A single pop sound, together with germ 4 still in its place, shows that the touch was not
    // passed on to the second germ.
    EXPECT_EQ(effectCount("play", "small_gems_remove.mp3"), 1);
    EXPECT_EQ(germs()->germ(4)->getPosition(), Vec2(385, 620));
}

TEST_F(SmallGermsTest, TheGroupClearsSixTenthsOfASecondAfterTheTouchThatPoppedTheSixthEnds)
{
    // Five germs are popped and let go, which leaves the sixth touch to be held and released
    // separately.
    for (int i = 1; i < SmallGerms::kCount; ++i)
    {
        Vec2 at = grip(germs()->germ(i));
        tap(at.x, at.y);
    }
    Vec2 last = grip(germs()->germ(6));
    down(last.x, last.y);
    // Longer than the 36 frames of the clearing delay, so a delay counted from the pop would
    // already have brought the burst.
    frames(60); // the finger stays down a second: the clearing waits for it
    EXPECT_TRUE(stars().empty());
    up(last.x, last.y);
    const int lifted = frameNow();
    ASSERT_GT(framesUntil([&] { return !stars().empty(); }), 0);
    // 0.6 s at 60 frames a second is 36 frames, counted from the release.
    EXPECT_EQ(frameNow() - lifted, 36);
    auto burst = stars();
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_EQ(burst[0]->getPosition(), phase()->brainTop().part(BrainTopView::Brain)->getPosition());
    EXPECT_EQ(burst[0]->getZOrder(), 500);
    EXPECT_EQ(burst[0]->getParent(), phase());
    EXPECT_TRUE(germs()->cleared());
    EXPECT_EQ(germs()->blast()->getPosition(), kParked);
    for (int i = 1; i <= SmallGerms::kCount; ++i)
        EXPECT_EQ(germs()->germ(i)->getPosition(), kParked) << i;

    Vec2 gone{385, 620};
    // Taps where germ 4 stood and waits longer than the clearing delay; a second clearing would
    // have added a second burst by then.
    tap(gone.x, gone.y);
    frames(60);
    EXPECT_EQ(stars().size(), 1u) << "nothing brings the germs back";
}

} // namespace
