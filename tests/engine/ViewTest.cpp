/*
 * Checks how a view fits a 768 x 1024 design into frames of other shapes. Each test sets a frame
 * size and a policy, then reads back the pixel box the design fills, the design area the whole
 * frame shows, or single points mapped between the two.
 */
#include "engine/render/View.h"

#include <gtest/gtest.h>

namespace
{

using engine::Rect;
using engine::ResolutionPolicy;
using engine::Size;
using engine::Vec2;

// The tolerance of 0.01 absorbs float rounding but is far below one pixel, so a box that is off by
// a whole pixel still fails.
void expectRectNear(const Rect& actual, const Rect& expected, const char* what)
{
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 0.01) << what;
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 0.01) << what;
    EXPECT_NEAR(actual.size.width, expected.size.width, 0.01) << what;
    EXPECT_NEAR(actual.size.height, expected.size.height, 0.01) << what;
}

TEST(View, TheBoxIsCentredWholePixelsAndTheVisibleRectangleIsTheWholeFrame)
{
    struct Case
    {
        const char* name;
        Size frame;
        Rect safe;
        Rect box;     // pixels, origin bottom-left
        Rect visible; // design points
    };
    const float phoneRows = 844.0f * 768 / 390; // design points that a 390 x 844 frame shows
    // For the phone the scale is 390 / 768, so the box is 520 pixels high and (844 - 520) / 2 =
    // 162 remain below it. With the notch only 700 rows are usable and the gap is (700 - 520) / 2
    // = 90. In landscape the spare 625 columns halve to 312.5 and the box starts at 312. An empty
    // safe area means the whole frame, and one that reaches past the frame gives the same result.
    const Case cases[] = {
        {"the design shape", {768, 1024}, {}, {0, 0, 768, 1024}, {0, 0, 768, 1024}},
        {"tall, same scale", {768, 1664}, {}, {0, 320, 768, 1024}, {0, -320, 768, 1664}},
        {"phone", {390, 844}, {}, {0, 162, 390, 520}, {0, -162 * 768 / 390.0f, 768, phoneRows}},
        {"landscape", {1000, 500}, {}, {312, 0, 375, 500}, {-312 * 768 / 375.0f, 0, 1000 * 768 / 375.0f, 1024}},
        {"notch above", {390, 844}, {0, 0, 390, 700}, {0, 90, 390, 520}, {0, -90 * 768 / 390.0f, 768, phoneRows}},
        {"a safe area in part pixels",
         {412, 915},
         {0, 182.8f, 412, 549.4f},
         {0, 183, 412, 549},
         {0, -183 * 1024 / 549.0f, 768, 915 * 1024 / 549.0f}},
        {"a safe area off the frame counts as none",
         {768, 1664},
         {0, 0, 768, 2000},
         {0, 320, 768, 1024},
         {0, -320, 768, 1664}},
    };
    for (const Case& c : cases)
    {
        engine::View view;
        view.setFrameSize(c.frame);
        view.setDesignResolutionSize(Size(768, 1024), ResolutionPolicy::ShowAll);
        view.setSafeArea(c.safe);
        expectRectNear(view.getViewport(), c.box, c.name);
        expectRectNear(view.getVisibleRect(), c.visible, c.name);
    }
}

TEST(View, PointsOutsideTheBoxMapToDesignPointsBeyondIt)
{
    engine::View view;
    view.setFrameSize(Size(768, 1664));
    view.setDesignResolutionSize(Size(768, 1024), ResolutionPolicy::ShowAll);
    // Frame pixels run y down from the top: the top edge is 320 points above the box.
    EXPECT_EQ(view.frameToView(Vec2(100, 0)), Vec2(100, -320));
    // The bottom edge lies 1664 - 320 = 1344 points below the top of the box, which is 320 beyond
    // the design height; the result is not clamped.
    EXPECT_EQ(view.frameToView(Vec2(100, 1664)), Vec2(100, 1344));
    EXPECT_EQ(view.viewToFrame(Vec2(100, 0)), Vec2(100, 320));
}

TEST(View, ExactFitStretchesTheDesignOverTheFrameAndShowsNothingMore)
{
    engine::View view;
    view.setFrameSize(Size(390, 844));
    view.setDesignResolutionSize(Size(768, 1024), ResolutionPolicy::ExactFit);
    // Width and height scale separately here, so there are no bars; ShowAll would leave 162 pixels
    // above and below on this frame.
    expectRectNear(view.getViewport(), Rect(0, 0, 390, 844), "viewport");
    expectRectNear(view.getVisibleRect(), Rect(0, 0, 768, 1024), "visible");
}

} // namespace
