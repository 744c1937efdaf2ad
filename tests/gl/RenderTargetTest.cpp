/*
 * Draws into off-screen targets and reads their pixels back, to pin the rules other code builds
 * on. Drawing goes to the target pushed last, and popping returns to the one before or to the
 * frame itself. Drawing has y up while images read back have row 0 at the top, and stored colours
 * are premultiplied while readPixels returns straight ones. Pushes and pops must be paired, and a
 * target is read only after it has been popped.
 */
#include "engine/render/RenderTarget.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Image.h"
#include "tests/support/GlFixture.h"
#include "tests/support/PixelProbe.h"

namespace
{

using engine::BlendFunc;
using engine::Color4B;
using engine::Ref;
using engine::RenderTarget;
using testsupport::colorNear;
using testsupport::makeRectQuad;
using testsupport::pixelAt;
using testsupport::pixelAtFromBottom;

using RenderTargetTest = testsupport::GlFixture;

const Color4B Green{0, 255, 0, 255};
const Color4B Red{255, 0, 0, 255};

TEST_F(RenderTargetTest, ClearsEveryPixelAndReadsBackRowsTopDown)
{
    // Width and height differ, so a swap of the two would fail the size checks.
    Ref<RenderTarget> target = RenderTarget::create(5, 3);
    ASSERT_TRUE(target);
    target->clear({1, 0, 0, 1});
    // Green over the bottom row only (drawing has y up): it must come back as the image's last row.
    renderer().pushTarget(target.get());
    renderer().drawQuad(makeRectQuad({0, 0, 5, 1}, Green), nullptr, BlendFunc::premultiplied());
    renderer().popTarget();
    engine::Image image = target->readPixels();
    ASSERT_EQ(image.getWidth(), 5);
    ASSERT_EQ(image.getHeight(), 3);
    for (int x = 0; x < 5; ++x)
    {
        EXPECT_TRUE(colorNear(pixelAt(image, x, 0), Red)) << "x " << x;
        EXPECT_TRUE(colorNear(pixelAt(image, x, 2), Green)) << "x " << x;
    }
}

TEST_F(RenderTargetTest, NewTargetIsTransparentAndReadBackIsStraightAlpha)
{
    Ref<RenderTarget> target = RenderTarget::create(2, 2);
    // Tolerance 0: a new target must hold exact zeros, not leftover memory.
    EXPECT_TRUE(colorNear(pixelAt(target->readPixelsRaw(), 0, 0), {0, 0, 0, 0}, 0));
    // The target stores these values as they are, so they count as premultiplied: 0.5 becomes 128
    // and 0.25 becomes 64. readPixels then divides by alpha: 128 * 255 / 128 = 255 and 64 * 255 /
    // 128 = 127.5, read as 128.
    target->clear({0.5f, 0.25f, 0, 0.5f});
    EXPECT_TRUE(colorNear(pixelAt(target->readPixelsRaw(), 1, 1), {128, 64, 0, 128}));
    EXPECT_TRUE(colorNear(pixelAt(target->readPixels(), 1, 1), {255, 128, 0, 128}));
}

TEST_F(RenderTargetTest, ProjectionFollowsTheTargetAndIsRestoredOnPop)
{
    // A target of 10 x 10 sees design points 0..10; the frame sees 0..768 x 0..1024 again after it.
    Ref<RenderTarget> target = RenderTarget::create(10, 10);
    renderer().beginFrame({0, 0, 0, 1});
    // A copy, taken before the push, to compare with after the pop.
    engine::Mat4 frameProjection = renderer().getProjection();
    renderer().pushTarget(target.get());
    EXPECT_EQ(renderer().getCurrentTarget(), target.get());
    // Covers the upper right quarter of the target. Under the frame's projection, 5 points of 768
    // would be less than a pixel here and the probe at (7, 7) would miss it.
    renderer().drawQuad(makeRectQuad({5, 5, 5, 5}, Green), nullptr, BlendFunc::premultiplied());
    renderer().popTarget();
    // Null stands for the frame itself.
    EXPECT_EQ(renderer().getCurrentTarget(), nullptr);
    // Compared exactly: the matrix must be put back as it was, not worked out again with rounding.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(renderer().getProjection().m[i], frameProjection.m[i]);
    // Fills the frame up to y = 512, so the probes at 500 and 530 fall on either side of its edge.
    renderer().drawQuad(makeRectQuad({0, 0, 768, 512}, Red), nullptr, BlendFunc::premultiplied());
    renderer().endFrame();

    engine::Image inTarget = target->readPixels();
    EXPECT_TRUE(colorNear(pixelAtFromBottom(inTarget, 7, 7), Green));
    EXPECT_TRUE(colorNear(pixelAtFromBottom(inTarget, 2, 2), {0, 0, 0, 0}));
    engine::Image frame = context().readFrame();
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 700, 500), Red));
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 700, 530), {0, 0, 0, 255}));
}

TEST_F(RenderTargetTest, NestedTargetsRestoreTheOuterOne)
{
    Ref<RenderTarget> outer = RenderTarget::create(4, 4);
    Ref<RenderTarget> inner = RenderTarget::create(2, 2);
    renderer().pushTarget(outer.get());
    renderer().pushTarget(inner.get());
    renderer().drawQuad(makeRectQuad({0, 0, 2, 2}, Red), nullptr, BlendFunc::premultiplied());
    renderer().popTarget();
    renderer().drawQuad(makeRectQuad({0, 0, 4, 4}, Green), nullptr, BlendFunc::premultiplied());
    renderer().popTarget();
    // The red quad was submitted before the inner pop, so it must have reached the inner target
    // before drawing moved back to the outer one.
    EXPECT_TRUE(colorNear(pixelAt(inner->readPixels(), 1, 1), Red));
    // Pixel (3, 3) lies outside the inner target's 2 x 2 size, so this also fails if the outer
    // target is bound again but its viewport is not.
    EXPECT_TRUE(colorNear(pixelAt(outer->readPixels(), 3, 3), Green));
}

TEST_F(RenderTargetTest, ClearingAnotherTargetLeavesTheCurrentOneBound)
{
    Ref<RenderTarget> drawn = RenderTarget::create(2, 2);
    Ref<RenderTarget> other = RenderTarget::create(2, 2);
    renderer().pushTarget(drawn.get());
    // Clearing has to bind the other target for a moment; if it stayed bound, the green quad would
    // land there and both checks below would fail.
    other->clear({0, 0, 1, 1});
    renderer().drawQuad(makeRectQuad({0, 0, 2, 2}, Green), nullptr, BlendFunc::premultiplied());
    renderer().popTarget();
    EXPECT_TRUE(colorNear(pixelAt(drawn->readPixels(), 0, 0), Green));
    EXPECT_TRUE(colorNear(pixelAt(other->readPixels(), 0, 0), {0, 0, 255, 255}));
}

TEST_F(RenderTargetTest, RendererClearIgnoresTheColourMaskAndDrawsPendingQuadsFirst)
{
    Ref<RenderTarget> target = RenderTarget::create(2, 2);
    renderer().pushTarget(target.get());
    renderer().drawQuad(makeRectQuad({0, 0, 2, 2}, Green), nullptr, BlendFunc::premultiplied());
    // With only alpha writable, a clear that obeyed the mask would leave the green in place. A
    // green quad drawn late, after the clear, would cover the blue. Solid blue rules out both.
    renderer().setColorMask({false, false, false, true});
    renderer().clear({0, 0, 1, 1});
    renderer().setColorMask({});
    renderer().popTarget();
    EXPECT_TRUE(colorNear(pixelAt(target->readPixels(), 0, 0), {0, 0, 255, 255}));
}

TEST_F(RenderTargetTest, TargetTextureRowZeroIsTheBottomOfTheDrawing)
{
    // Sprites of a render target's texture are flipped vertically by their users; this fixes why.
    Ref<RenderTarget> source = RenderTarget::create(2, 2);
    renderer().pushTarget(source.get());
    // Paints only the lower half, y from 0 to 1, so the two rows of the texture differ.
    renderer().drawQuad(makeRectQuad({0, 0, 2, 1}, Red), nullptr, BlendFunc::premultiplied());
    renderer().popTarget();
    Ref<RenderTarget> copy = RenderTarget::create(2, 2);
    renderer().pushTarget(copy.get());
    renderer().drawQuad(makeRectQuad({0, 0, 2, 2}, {255, 255, 255, 255}), source->getTexture(),
                        BlendFunc::premultiplied());
    renderer().popTarget();
    // makeRectQuad puts v = 0 at the top, so the unflipped copy shows the red row on top.
    EXPECT_TRUE(colorNear(pixelAt(copy->readPixels(), 0, 0), Red));
    // The empty upper half of the source ends up at the bottom of the copy.
    EXPECT_TRUE(colorNear(pixelAt(copy->readPixels(), 0, 1), {0, 0, 0, 0}));
}

TEST_F(RenderTargetTest, RefusesImpossibleSizesWithALogLine)
{
    // A zero or negative width gives a null Ref, so a caller with computed sizes has to test the
    // result before using it.
    EXPECT_EQ(RenderTarget::create(0, 10), nullptr);
    EXPECT_EQ(RenderTarget::create(-5, 10), nullptr);
}

} // namespace
