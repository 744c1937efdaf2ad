/*
 * Draws small sets of quads frame after frame and checks what the renderer reports as changed and
 * what the frame target then holds. A frame is judged against the one before it, so the order of
 * the frame() calls is part of each test. The pixels are checked as well as the reports, since a
 * partial redraw must also leave the untouched parts of the picture right.
 */
#include "engine/core/Ref.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture2D.h"
#include "tests/support/GlFixture.h"
#include "tests/support/PixelProbe.h"

#include <gtest/gtest.h>

namespace
{

using engine::Color4B;
using engine::Rect;
using testsupport::colorNear;
using testsupport::pixelAtFromBottom;

const Color4B Red{255, 0, 0, 255};
const Color4B Black{0, 0, 0, 255};
const Color4B White{255, 255, 255, 255};

class PartialRedraw : public testsupport::GlFixture
{
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        renderer().setFrameTarget(context().getFrameTarget());
    }
    /// One frame with a quad over each rectangle, textured by `texture` (null: flat white).
    void frame(std::initializer_list<Rect> rects, engine::Texture2D* texture = nullptr)
    {
        renderer().beginFrame({0, 0, 0, 1});
        for (const Rect& rect : rects)
            renderer().drawQuad(testsupport::makeRectQuad(rect, White), texture, engine::BlendFunc::premultiplied());
        renderer().endFrame();
    }
    // Reads the whole target back on each call. Here y counts from the bottom, as in the
    // rectangles given to frame().
    Color4B at(int x, int y) { return pixelAtFromBottom(context().getFrameTarget()->readPixelsRaw(), x, y); }
};

TEST_F(PartialRedraw, AFrameThatChangesNothingIsNotPresentedAndAMoveRedrawsBothPlaces)
{
    frame({{10, 10, 20, 20}, {300, 300, 20, 20}});
    EXPECT_TRUE(renderer().changedLastFrame());
    frame({{10, 10, 20, 20}, {300, 300, 20, 20}});
    EXPECT_FALSE(renderer().changedLastFrame());
    EXPECT_EQ(renderer().getDamagedFractionLastFrame(), 0.0f);

    // Only the second quad moves. Its old and new places are 2 x 400 = 800 of 786432 pixels, about
    // 0.1 percent, well under the limit of 1 percent below.
    frame({{10, 10, 20, 20}, {400, 300, 20, 20}});
    EXPECT_TRUE(renderer().changedLastFrame());
    EXPECT_LT(renderer().getDamagedFractionLastFrame(), 0.01f);
    EXPECT_TRUE(colorNear(at(310, 310), Black)) << "where the quad was";
    EXPECT_TRUE(colorNear(at(410, 310), White)) << "where it is";
    EXPECT_TRUE(colorNear(at(20, 20), White)) << "the quad that stayed";
}

TEST_F(PartialRedraw, APictureDrawnIntoBetweenFramesShowsAgainWhereItsQuadStayed)
{
    engine::Ref<engine::RenderTarget> target = engine::RenderTarget::create(16, 16);
    target->clear({1, 1, 1, 1});
    frame({{100, 100, 16, 16}}, target->getTexture());
    EXPECT_TRUE(colorNear(at(108, 108), White));

    // The quad and its texture stay the same objects, so comparing the draw calls alone would find
    // no change. The renderer must also notice that the target behind the texture was drawn into.
    renderer().pushTarget(target.get());
    renderer().clear({1, 0, 0, 1});
    renderer().popTarget();
    frame({{100, 100, 16, 16}}, target->getTexture());
    EXPECT_TRUE(renderer().changedLastFrame());
    EXPECT_TRUE(colorNear(at(108, 108), Red));
}

} // namespace
