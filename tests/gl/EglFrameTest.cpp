/*
 * Draws quads through the fixture's renderer and checks single pixels of the finished frame, read
 * from a saved PNG or straight from the context. A drawing test sets a viewport if it needs one,
 * then calls beginFrame with a clear colour, draws, calls endFrame and only then reads. Design
 * points count y upwards while the images read here count rows from the top, so a design height
 * has to be turned over before it is probed.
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
    // Clears to blue, the colour expected at row 1018. The red band fills rows 0 to 23 of the
    // picture, so a screenshot saved upside down would fail both probes.
    renderer().beginFrame({0, 0, 1, 1});
    // A red band along the top of the design space, y up: 1000..1024.
    renderer().drawQuad(makeRectQuad({0, 1000, 768, 24}, {255, 0, 0, 255}), nullptr,
                        engine::BlendFunc::premultiplied());
    renderer().endFrame();
    std::string folder = testsupport::makeTempDir("screenshot");
    ASSERT_TRUE(context().saveScreenshot(folder + "/shot.png"));
    engine::Image shot;
    ASSERT_TRUE(shot.loadFile(folder + "/shot.png"));
    // The picture is already decoded into memory, so the folder can go before the pixels are
    // checked.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(shot.getWidth(), 768);
    ASSERT_EQ(shot.getHeight(), 1024);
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
    // The probes come in pairs on either side of an edge: rows 250 and 260 around 256, rows 765
    // and 770 around 256 + 512 = 768.
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 250), {0, 0, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 260), {0, 255, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 765), {0, 255, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 770), {0, 0, 0, 255}));
}

TEST_F(EglFrame, DrawingPastTheDesignRectangleFillsTheFrameAroundItsBox)
{
    // The design box in the middle of the frame at half scale: what lies past it in design points
    // lands around the box, under the orthographic and the perspective camera alike.
    renderer().setFrameViewport({192, 256, 384, 512}, {768, 1024});
    renderer().beginFrame({0, 0, 0, 1});
    // At half scale x runs from 192 - 384 / 2 = 0 to 192 + 1152 / 2 = 768, and y from 0 to 1024
    // likewise, so this quad covers the frame exactly.
    renderer().drawQuad(makeRectQuad({-384, -512, 1536, 2048}, {0, 255, 0, 255}), nullptr,
                        engine::BlendFunc::premultiplied());
    renderer().drawQuad(makeRectQuad({0, 0, 768, 1024}, {255, 0, 0, 255}), nullptr, engine::BlendFunc::premultiplied());
    renderer().setProjection(engine::Renderer::perspectiveFor({768, 1024}));
    engine::Vertex corners[4];
    // In the frame this is x 0 to 192 and y 768 to 1024 from the bottom, which is rows 0 to 256
    // from the top.
    const float xy[4][2] = {{-384, 1024}, {0, 1024}, {-384, 1536}, {0, 1536}}; // above-left of the box
    for (int k = 0; k < 4; ++k)
        corners[k].x = xy[k][0], corners[k].y = xy[k][1], corners[k].color = {0, 0, 255, 255};
    // The two triangles share the edge 1-2 and both run counter-clockwise.
    const std::uint16_t indices[] = {0, 1, 2, 3, 2, 1};
    renderer().drawTriangles(corners, 4, indices, 6, nullptr, engine::BlendFunc::premultiplied(),
                             engine::Mat4::identity());
    renderer().endFrame();
    engine::Image frame = context().readFrame(); // rows from the top
    EXPECT_TRUE(colorNear(pixelAt(frame, 2, 1021), {0, 255, 0, 255})) << "bottom-left corner of the frame";
    EXPECT_TRUE(colorNear(pixelAt(frame, 765, 2), {0, 255, 0, 255})) << "top-right corner of the frame";
    EXPECT_TRUE(colorNear(pixelAt(frame, 200, 264), {255, 0, 0, 255})) << "the box's top-left corner";
    EXPECT_TRUE(colorNear(pixelAt(frame, 570, 762), {255, 0, 0, 255})) << "the box's bottom-right corner";
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 100), {0, 0, 255, 255})) << "perspective, above-left of the box";
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 300), {0, 255, 0, 255})) << "perspective quad ends at the box's top";
}

} // namespace
