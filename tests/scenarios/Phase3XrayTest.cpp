/*
 * Plays the x-ray from bag slot 3 through to its return and checks the vessels shown in its brain
 * view. The view appears 120 frames after the tool is brought, so tests that stretch a vessel wait
 * for it first. Each move across a part in its own direction adds 0.01 to its scale, and a part
 * stretched far enough repairs its whole vessel. The treatment is ticked at a touch's end once
 * both vessels are repaired, even if that took two visits.
 */
#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase3/DropperTool.h"
#include "Classes/phases/phase3/XrayTool.h"
#include "Classes/state/GameState.h"
#include "Classes/treatment/BrainTopView.h"
#include "tests/scenarios/WoundCareStage.h"

#include <algorithm>

namespace
{

using engine::Vec2;
using testsupport::BagX;
using testsupport::SlotY;

const Vec2 kSlot{BagX, SlotY[3]};
const Vec2 kParked{10000, 10000};

// The helpers turn a part's current box into touches, so the tests need no fixed coordinates for
// the torn ends. The parts must be on show, as a parked one has its box far off the window.
class Xray : public testsupport::WoundCareStage
{
protected:
    XrayTool* xray() const { return woundCare()->xray(); }

    /// Brings the x-ray and waits until the brain view shows.
    void bringAndWait()
    {
        tap(kSlot.x, kSlot.y);
        // The view shows 120 frames after the press; the rest is a small margin.
        frames(125);
    }
    /// Moves of the finger across the middle of `part`'s box, the way that stretches it (upper
    /// parts rightwards, lower ones leftwards), `moves` moves; the finger stays down.
    void across(XrayTool::Part part, int moves)
    {
        // Read once, before the moves. The part grows while it is stretched, but the path stays
        // within the box it had at the start, and a second call works from the new box.
        engine::Rect box = xray()->part(part)->boundingBox();
        // Even part numbers are upper parts and odd ones lower, so the order of the enumeration
        // matters here.
        bool upper = part % 2 == 0;
        float y = box.getMidY();
        float from = upper ? box.getMinX() + 8 : box.getMaxX() - 8;
        float to = upper ? box.getMaxX() - 8 : box.getMinX() + 8;
        // Counting from 1 puts the last move exactly on the far end. With four moves the finger
        // stops at a quarter, a half, three quarters and the whole of the span.
        for (int n = 1; n <= moves; ++n)
            move(from + (to - from) * static_cast<float>(n) / static_cast<float>(moves), y);
    }
    /// A touch that starts on the part's near end and stretches it `moves` times.
    void stretch(XrayTool::Part part, int moves)
    {
        engine::Rect box = xray()->part(part)->boundingBox();
        bool upper = part % 2 == 0;
        // The touch begins 4 inside the box, while the path of the moves begins 8 inside. Every
        // move therefore lies on the stretching side of the start and counts.
        down(upper ? box.getMinX() + 4 : box.getMaxX() - 4, box.getMidY());
        across(part, moves);
    }
};

TEST_F(Xray, TheMachineSlidesDownAndTheBrainViewShowsTwoSecondsLater)
{
    down(kSlot.x, kSlot.y);
    const int brought = frameNow();
    EXPECT_EQ(xray()->xray_state, 1);
    EXPECT_FALSE(bagPicture(3)->isVisible());
    EXPECT_EQ(effectFrame("play", "xray sound effect.mp3"), brought);
    EXPECT_FALSE(settingsShown());
    up(kSlot.x, kSlot.y);
    EXPECT_EQ(xray()->xray_state, 1) << "the x-ray has no release";
    // The release took one frame, so 89 more make the 90 frames of the 1.5 s slide.
    frames(89);
    EXPECT_EQ(xray()->machine()->getPosition(), Vec2(377, 380)) << "down in 1.5 s";
    EXPECT_FALSE(xray()->brainView()->isVisible());
    ASSERT_GT(framesUntil([&] { return xray()->brainView()->isVisible(); }), 0);
    EXPECT_EQ(frameNow() - brought, 120);
    EXPECT_EQ(effectFrame("stop", "xray sound effect.mp3"), frameNow());
    EXPECT_EQ(xray()->brainView()->getPosition(), woundCare()->brainTop().part(BrainTopView::Brain)->getPosition());
    EXPECT_EQ(xray()->part(XrayTool::RedUpper)->getPosition(), Vec2(284, 795));
    EXPECT_EQ(xray()->part(XrayTool::RedLower)->getPosition(), Vec2(518, 552));
    EXPECT_EQ(xray()->part(XrayTool::BlueUpper)->getPosition(), Vec2(218, 685));
    EXPECT_EQ(xray()->part(XrayTool::BlueLower)->getPosition(), Vec2(487, 498));
    EXPECT_FALSE(xray()->repaired(0)->isVisible());

    // Every drop waits one to five seconds, falls to 208 below the view's centre and fades.
    for (int i = 0; i < XrayTool::kDrops; ++i)
        EXPECT_EQ(xray()->bloodDrop(i)->numberOfRunningActions(), 1u) << i;
    // Five seconds is the longest wait a drop can have, so this one has begun to fall at the
    // latest now.
    frames(300);
    float lowest = 1e9f;
    // Looks at every frame and keeps the lowest point. The huge starting value makes the first
    // reading replace it.
    for (int n = 0; n < 120; ++n, frames(1))
        lowest = std::min(lowest, xray()->bloodDrop(8)->getPosition().y);
    EXPECT_LT(lowest, 586.0f);
    EXPECT_GE(lowest, xray()->brainView()->getPosition().y - 208);
}

TEST_F(Xray, BothVesselsStretchedInOneTouchTickEntryTwelveAtItsEnd)
{
    bringAndWait();
    down(200, 900); // left of both upper parts: dragging right over them stretches them
    float before = xray()->part(XrayTool::RedUpper)->getScaleY();
    across(XrayTool::RedUpper, 10);
    // Ten moves at 0.01 each.
    EXPECT_FLOAT_EQ(xray()->part(XrayTool::RedUpper)->getScaleY(), before + 0.1f);
    across(XrayTool::RedUpper, 14);
    EXPECT_EQ(xray()->vessel_flag[XrayTool::RedUpper], 1);
    // The lower part was never touched: finishing either part sets the flags of both halves of the
    // vessel.
    EXPECT_EQ(xray()->vessel_flag[XrayTool::RedLower], 1);
    EXPECT_EQ(effectCount("play", "vessele_repair_sound.mp3"), 1);
    auto stars = bursts("starsExplosion.plist");
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0]->getPosition(), Vec2(394, 713));
    EXPECT_EQ(stars[0]->getZOrder(), 200);
    EXPECT_TRUE(xray()->repaired(0)->isVisible());
    EXPECT_EQ(xray()->repaired(0)->getPosition(), Vec2(400, 673));
    EXPECT_EQ(xray()->part(XrayTool::RedUpper)->getPosition(), kParked);
    EXPECT_EQ(xray()->part(XrayTool::RedLower)->getPosition(), kParked);
    // Drops 0 to 7 belong to the red vessel, the later ones to the blue.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(xray()->bloodDrop(i)->getPosition(), kParked) << "the red vessel stops bleeding";

    // The finger has not been lifted since the touch at (200, 900), so both vessels are mended in
    // a single touch.
    across(XrayTool::BlueUpper, 26);
    EXPECT_EQ(xray()->vessel_flag[XrayTool::BlueUpper], 1);
    EXPECT_EQ(xray()->repaired(1)->getPosition(), Vec2(357, 600));
    EXPECT_EQ(bursts("starsExplosion.plist").back()->getPosition(), Vec2(394, 610));
    EXPECT_FALSE(Injury_Complete[12]) << "the tick waits for the touch's end";

    up(300, 650);
    const int done = frameNow();
    EXPECT_TRUE(Injury_Complete[12]);
    // State 2 means done but still in place. It becomes 0 only when the tool leaves, 120 frames
    // later.
    EXPECT_EQ(xray()->xray_state, 2);
    EXPECT_TRUE(settingsShown());
    ASSERT_GT(framesUntil([&] { return xray()->xray_state == 0; }), 0);
    EXPECT_EQ(frameNow() - done, 120) << "the x-ray leaves 2 s later";
    EXPECT_FALSE(xray()->brainView()->isVisible());
    EXPECT_TRUE(bagPicture(3)->isVisible());
    // The machine is still sliding up when the state becomes 0, so its final place is checked
    // later.
    frames(75);
    EXPECT_EQ(xray()->machine()->getPosition(), Vec2(377, 1200));
    EXPECT_EQ(xray()->brainView()->getPosition(), kParked);

    // Brought again: both vessels show repaired, and no second tick comes.
    Injury_Complete[12] = false;
    bringAndWait();
    EXPECT_TRUE(xray()->repaired(0)->isVisible());
    EXPECT_TRUE(xray()->repaired(1)->isVisible());
    EXPECT_TRUE(settingsShown()) << "nothing is left to mend: the x-ray does not keep the scene";
    // With both vessels repaired, the end of any touch is enough to send the x-ray away again.
    tap(300, 650);
    ASSERT_GT(framesUntil([&] { return xray()->xray_state == 0; }), 0);
    EXPECT_TRUE(bagPicture(3)->isVisible()) << "it went back as after its first use";
    EXPECT_FALSE(Injury_Complete[12]);
}

TEST_F(Xray, TheDirectionIsJudgedAgainstWhereTheTouchBegan)
{
    bringAndWait();
    QelImage* upper = xray()->part(XrayTool::RedUpper);
    float scale = upper->getScaleY();
    engine::Rect box = upper->boundingBox();
    // Begun at the right end and dragged left: the wrong way for an upper part.
    down(box.getMaxX() - 4, box.getMidY());
    moveTo({box.getMaxX() - 4, box.getMidY()}, {box.getMinX() + 4, box.getMidY()}, 4);
    up(box.getMinX() + 4, box.getMidY());
    EXPECT_FLOAT_EQ(upper->getScaleY(), scale);

    // Begun at the left end: moves that turn back left still count while right of the start.
    down(box.getMinX() + 4, box.getMidY());
    move(box.getMidX(), box.getMidY());
    move(box.getMidX() - 10, box.getMidY());
    move(box.getMidX() - 20, box.getMidY());
    // Three moves counted, 0.01 each, although the last two went left: both were still to the
    // right of where the touch began.
    EXPECT_FLOAT_EQ(upper->getScaleY(), scale + 0.03f);
    up(box.getMidX() - 20, box.getMidY());

    QelImage* lower = xray()->part(XrayTool::RedLower);
    float lowerScale = lower->getScaleY();
    stretch(XrayTool::RedLower, 5);
    EXPECT_FLOAT_EQ(lower->getScaleY(), lowerScale + 0.05f) << "a lower part stretches leftwards";
}

TEST_F(Xray, AnotherToolWithinTwoSecondsLeavesTheBrainViewHidden)
{
    tap(kSlot.x, kSlot.y);
    // Half of the two seconds before the view shows.
    frames(60);
    down(BagX, SlotY[0]);
    EXPECT_EQ(xray()->xray_state, 0) << "the dropper put the x-ray away";
    EXPECT_EQ(xray()->xray_view_cancel, 1);
    // Together with the first 60 frames this passes the 120th, when the view would have shown.
    frames(80);
    EXPECT_FALSE(xray()->brainView()->isVisible());
    // The delayed display still runs after the tool is put away. It has to clear the flag itself,
    // or the flag would still be up when the x-ray is brought next.
    EXPECT_EQ(xray()->xray_view_cancel, 0) << "the display saw the flag and cleared it";
    EXPECT_EQ(xray()->part(XrayTool::RedUpper)->getPosition(), kParked);
}

TEST_F(Xray, AVesselLeftTornIsOfferedAgainNextTime)
{
    bringAndWait();
    stretch(XrayTool::RedLower, 25);
    up(400, 500);
    ASSERT_EQ(xray()->vessel_flag[XrayTool::RedLower], 1);
    EXPECT_FALSE(Injury_Complete[12]);
    // The dropper puts the x-ray away with the blue vessel still torn.
    tap(BagX, SlotY[0]);
    // Gives the dropper, released off its marker, time to go back before the x-ray is brought
    // again.
    frames(30);
    bringAndWait();
    EXPECT_TRUE(xray()->repaired(0)->isVisible());
    EXPECT_FALSE(xray()->repaired(1)->isVisible());
    EXPECT_EQ(xray()->part(XrayTool::BlueUpper)->getPosition(), Vec2(218, 685));
    // The red vessel was repaired on the first visit, so its drops must not start again.
    EXPECT_EQ(xray()->bloodDrop(0)->getPosition(), kParked);
    EXPECT_EQ(xray()->bloodDrop(12)->getPosition(), Vec2(353.15f, 571.87f)) << "the blue one still bleeds";
    stretch(XrayTool::BlueLower, 25);
    up(400, 500);
    // The red flags kept from the first visit count here, so mending the blue vessel alone
    // completes the treatment.
    EXPECT_TRUE(Injury_Complete[12]);
}

} // namespace
