/*
 * Draws plain coloured rectangles through the fixture's renderer and reads the result back, once
 * through a saved picture file and once straight from the context. This pins the frame's size,
 * which way up it comes out and where a viewport places the design.
 */
#include "engine/resources/Image.h"
#include "tests/support/GlFixture.h"
#include "tests/support/Paths.h"
#include "tests/support/PixelProbe.h"

#include <filesystem>
#include <string>

namespace
{

using testsupport::colorNear;
using testsupport::makeRectQuad;
using testsupport::pixelAt;

using EglFrame = testsupport::GlFixture;

TEST_F(EglFrame, FrameHasTheDesignSizeByDefault)
{
    EXPECT_EQ(context().getWidth(), 768);
    EXPECT_EQ(context().getHeight(), 1024);
    EXPECT_EQ(renderer().getFrameTarget(), context().getFrameTarget());
}

TEST_F(EglFrame, ScreenshotShowsTheFrameWithTheTopOfTheDesignAtTheTop)
{
    renderer().beginFrame({0, 0, 1, 1});
    // A red band along the top of the design space, y up: 1000..1024.
    renderer().drawQuad(makeRectQuad({0, 1000, 768, 24}, {255, 0, 0, 255}), nullptr,
                        engine::BlendFunc::premultiplied());
    renderer().endFrame();
    std::string folder = testsupport::makeTempDir("screenshot");
    ASSERT_TRUE(context().saveScreenshot(folder + "/shot.png"));
    engine::Image shot;
    ASSERT_TRUE(shot.loadFile(folder + "/shot.png"));
    // The pixels are in memory by now, so the folder goes before the size assertions, which leave
    // the test early when they fail.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(shot.getWidth(), 768);
    ASSERT_EQ(shot.getHeight(), 1024);
    // Row 5 from the top is design y of about 1018, inside the band; row 1018 is y of about 5,
    // where only the blue clear shows.
    EXPECT_TRUE(colorNear(pixelAt(shot, 10, 5), {255, 0, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAt(shot, 10, 1018), {0, 0, 255, 255}));
}

TEST_F(EglFrame, ShowAllViewportLeavesClearedBorders)
{
    // A design of 768 x 512 shown whole in the 768 x 1024 frame: a band of 256 pixels above and below.
    renderer().setFrameViewport({0, 256, 768, 512}, {768, 512});
    renderer().beginFrame({0, 0, 0, 1});
    renderer().drawQuad(makeRectQuad({0, 0, 768, 512}, {0, 255, 0, 255}), nullptr, engine::BlendFunc::premultiplied());
    renderer().endFrame();
    engine::Image frame = context().readFrame();
    // Rows 250 and 260 straddle the design's edge at 256, rows 765 and 770 the one at 256 + 512 =
    // 768.
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 250), {0, 0, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 260), {0, 255, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 765), {0, 255, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 770), {0, 0, 0, 255}));
}

} // namespace
