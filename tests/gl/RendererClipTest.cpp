/*
 * Draws solid quads under a clip rectangle and reads pixels back to check where the paint landed.
 * Probes sit just inside and just outside the clip's edges, so an area that is shifted or
 * mis-scaled shows. The clip is renderer state within a frame: it limits the quads drawn after it
 * is set, is put aside while a target is pushed, and does not carry over into the next frame.
 */
#include "engine/core/Ref.h"
#include "engine/render/RenderTarget.h"
#include "engine/resources/Image.h"
#include "tests/support/GlFixture.h"
#include "tests/support/PixelProbe.h"

namespace
{

using engine::BlendFunc;
using engine::Color4B;
using engine::Rect;
using testsupport::colorNear;
using testsupport::makeRectQuad;
using testsupport::pixelAt;
using testsupport::pixelAtFromBottom;

using RendererClip = testsupport::GlFixture;

const Color4B Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255};
const Rect Window(0, 0, 768, 1024);

TEST_F(RendererClip, LimitsDrawingToItsAreaWhileClearsAndPushedTargetsIgnoreIt)
{
    engine::Ref<engine::RenderTarget> target = engine::RenderTarget::create(8, 8);
    renderer().beginFrame({0, 0, 0, 1});
    renderer().setClip(Rect(100, 200, 300, 400));
    renderer().clear({0, 1, 0, 1}); // the whole frame, clip or not
    renderer().drawQuad(makeRectQuad(Window, Red), nullptr, BlendFunc::premultiplied());
    renderer().pushTarget(target.get()); // a target starts unclipped
    renderer().drawQuad(makeRectQuad(Rect(0, 0, 8, 8), Blue), nullptr, BlendFunc::premultiplied());
    renderer().popTarget(); // and the frame's clip comes back
    // Spans x 0 to 250 over the full height, so with the clip back in force blue may appear only
    // at x 100 to 250, y 200 to 600. Green at (99, 250) shows that it still cuts.
    renderer().drawQuad(makeRectQuad(Rect(0, 0, 250, 1024), Blue), nullptr, BlendFunc::premultiplied());
    renderer().clearClip();
    // Lies wholly outside the earlier clip area, so red at (720, 50) depends on clearClip having
    // taken effect.
    renderer().drawQuad(makeRectQuad(Rect(700, 0, 68, 100), Red), nullptr, BlendFunc::premultiplied());
    renderer().endFrame();

    engine::Image frame = context().readFrame();
    struct Probe
    {
        int x, y;
        Color4B expected;
    } probes[] = {{150, 250, Blue},  {101, 599, Blue},  {300, 500, Red},   {399, 201, Red}, {99, 250, Green},
                  {300, 199, Green}, {401, 500, Green}, {300, 601, Green}, {720, 50, Red}};
    for (const Probe& p : probes)
        EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, p.x, p.y), p.expected)) << "at " << p.x << ", " << p.y;
    EXPECT_TRUE(colorNear(pixelAt(target->readPixels(), 0, 0), Blue)) << "the pushed target was clipped";
    EXPECT_TRUE(colorNear(pixelAt(target->readPixels(), 7, 7), Blue)) << "the pushed target was clipped";
}

TEST_F(RendererClip, FollowsTheFrameViewportAndEndsWithTheFrame)
{
    // The design rectangle drawn into the lower-left quarter of the frame: a clip in design points
    // lands on the pixels that the design points do.
    renderer().setFrameViewport(Rect(0, 0, 384, 512), engine::Size(768, 1024));
    renderer().beginFrame({0, 0, 0, 1});
    // The viewport halves design sizes, so this clip covers pixels 0 to 192 by 0 to 256. The two
    // black probes lie inside the viewport but beyond the clip.
    renderer().setClip(Rect(0, 0, 384, 512));
    renderer().drawQuad(makeRectQuad(Window, Red), nullptr, BlendFunc::premultiplied());
    renderer().endFrame();
    engine::Image frame = context().readFrame();
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 100, 100), Red));
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 300, 100), Black));
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 100, 400), Black));

    renderer().setFrameViewport(Window, engine::Size(768, 1024));
    renderer().beginFrame({0, 0, 0, 1}); // a new frame is not clipped
    renderer().drawQuad(makeRectQuad(Window, Green), nullptr, BlendFunc::premultiplied());
    renderer().endFrame();
    EXPECT_TRUE(colorNear(pixelAtFromBottom(context().readFrame(), 700, 1000), Green));
}

} // namespace
