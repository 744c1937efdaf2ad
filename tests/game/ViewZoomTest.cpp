/*
 * Checks how a zoom reported as text on a platform thread reaches a scene layer on the drawing
 * thread. A report n sets the vertical scale to (n + 1) / 100, so "0" gives 0.01 and "99" gives 1.
 * A layer already on screen animates to it from its scheduled call, while a layer created later
 * starts at it directly.
 */
#include "Classes/state/ViewZoom.h"
#include "Classes/platform/PlatformCallbacks.h"
#include "Classes/state/GameState.h"
#include "engine/scene/Layer.h"
#include "tests/support/DirectorFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <thread>

namespace
{

/// A scene layer that applies the zoom the way every scene does.
class ZoomedLayer : public engine::Layer
{
public:
    static ZoomedLayer* create()
    {
        auto* layer = engine::autoreleased(new ZoomedLayer());
        // Sets the current zoom without animation; the scheduled call below then watches for new
        // reports.
        applyViewZoomAtOnce(layer);
        layer->schedule(engine::scheduleSelector(&ZoomedLayer::ScaleMyView));
        return layer;
    }
    void ScaleMyView(float) { animatePendingViewZoom(this); }
};

class ViewZoomTest : public testsupport::DirectorFixture
{
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        resetGameState();
    }
    void TearDown() override
    {
        // Reset again afterwards, so that the zoom does not reach tests that use other fixtures.
        resetGameState();
        DirectorFixture::TearDown();
    }
    void reportFromPlatformThread(const char* text)
    {
        // This is the free function that takes text, not the layer's method of the same name.
        // Joining at once means the report is complete before the test goes on.
        std::thread platform([text] { ScaleMyView(text); });
        platform.join();
    }
};

TEST_F(ViewZoomTest, WithoutAReportTheLayoutIsUnchanged)
{
    ZoomedLayer* layer = ZoomedLayer::create();
    scene()->addChild(layer);
    frames(40);
    EXPECT_EQ(layer->getScaleY(), 1.0f);
    // An anchor at the top edge makes a vertical scale shrink the layer upwards, so its top stays
    // at 1024.
    EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(layer->boundingBox().getMaxY(), 1024.0f);
}

TEST_F(ViewZoomTest, AReportIsAnimatedInHalfASecondTowardsTheTopEdge)
{
    struct Case
    {
        const char* text;
        float scaleY;
    };
    // Only the leading number counts: "79 px" is read as 79 and gives 0.8, and "tall" has none,
    // counts as 0 and gives 0.01.
    for (Case c : {Case{"0", 0.01f}, Case{"99", 1.0f}, Case{"79 px", 0.8f}, Case{"tall", 0.01f}})
    {
        resetGameState();
        ZoomedLayer* layer = ZoomedLayer::create();
        scene()->addChild(layer);
        frames(1);
        reportFromPlatformThread(c.text);
        EXPECT_EQ(layer->getScaleY(), 1.0f) << "nothing changes before the drawing thread sees it";
        frames(1);
        // The first frame after the report takes it up and clears the flag, so the animation
        // starts only once.
        EXPECT_FALSE(IsScaleWithAnimation) << c.text;
        frames(15);
        // A report of 99 ends at the scale the layer already has, so there is no movement to see.
        if (c.scaleY != 1.0f)
        {
            EXPECT_NE(layer->getScaleY(), c.scaleY) << "still moving: " << c.text;
        }
        frames(15);
        EXPECT_NEAR(layer->getScaleY(), c.scaleY, 1e-6) << c.text;
        EXPECT_EQ(layer->getScaleX(), 1.0f);
        EXPECT_NEAR(layer->boundingBox().getMaxY(), 1024.0f, 1e-3) << "the top edge stays put";
        // Leaves no old layer behind that could take up the next case's report.
        layer->removeFromParent();
    }
}

TEST_F(ViewZoomTest, AReportOutsideTheRangeIsKeptWithinOnePercentToWholeAndLogged)
{
    struct Case
    {
        const char* text;
        float scaleY;
        bool logged;
    };
    // Values are limited to 0 to 99 before the scale is worked out: "-1" becomes 0 and "100"
    // becomes 99. Reading "1e308" stops at the letter, which leaves 1, a value in range, so the
    // scale is 0.02 and nothing is logged.
    for (Case c : {Case{"-1", 0.01f, true}, Case{"-2147483648", 0.01f, true}, Case{"100", 1.0f, true},
                   Case{"99999999999", 1.0f, true}, Case{"1e308", 0.02f, false}, Case{"99", 1.0f, false}})
    {
        testsupport::LogCapture capture;
        reportFromPlatformThread(c.text);
        frames(1);
        ZoomedLayer* layer = ZoomedLayer::create();
        EXPECT_NEAR(layer->getScaleY(), c.scaleY, 1e-6) << c.text;
        bool logged = false;
        for (const auto& line : capture.lines())
            logged = logged || line.text.find("outside 0 to 99") != std::string::npos;
        EXPECT_EQ(logged, c.logged) << c.text;
    }
}

TEST_F(ViewZoomTest, ASceneBuiltLaterStartsAtTheLastZoom)
{
    reportFromPlatformThread("49");
    frames(1);
    ZoomedLayer* layer = ZoomedLayer::create();
    EXPECT_EQ(layer->getScaleY(), 0.5f);
    // Creating the layer leaves nothing pending, so it will not animate to a zoom it already has.
    EXPECT_FALSE(IsScaleWithAnimation);
}

} // namespace
