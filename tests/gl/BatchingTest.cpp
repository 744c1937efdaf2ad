/*
 * Checks when the renderer joins quads into one draw call and when it has to start another. The
 * fixture opens a frame, a test draws into it, and endAndCountCalls closes it and reads the
 * counters of the finished frame. Where the order of drawing matters, the pixels are read back as
 * well.
 */
#include "engine/core/Ref.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Image.h"
#include "tests/support/GlFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PixelProbe.h"

#include <vector>

namespace
{

using engine::BlendFunc;
using engine::Color4B;
using engine::Ref;
using engine::Texture2D;
using namespace engine::blend;
using testsupport::colorNear;
using testsupport::makeRectQuad;
using testsupport::pixelAtFromBottom;

// White leaves a texture's own colour unchanged.
const Color4B White{255, 255, 255, 255};

class Batching : public testsupport::GlFixture
{
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        m_a = Texture2D::createWithImage(engine::Image(1, 1, {255, 0, 0, 255}));
        m_b = Texture2D::createWithImage(engine::Image(1, 1, {0, 0, 255, 255}));
        // The frame is already open when a test starts. A test that needs another renderer setting
        // has to end this frame first and begin its own.
        renderer().beginFrame({0, 0, 0, 1});
    }
    void quad(Texture2D* texture, BlendFunc blend = BlendFunc::premultiplied())
    {
        renderer().drawQuad(makeRectQuad({0, 0, 8, 8}, White), texture, blend);
    }
    std::uint32_t endAndCountCalls()
    {
        // The counters describe the last finished frame, so the frame must end before they are
        // read.
        renderer().endFrame();
        return renderer().getDrawCallsLastFrame();
    }

    Ref<Texture2D> m_a, m_b;
};

TEST_F(Batching, QuadsOfOneTextureAndBlendAreOneCall)
{
    for (int i = 0; i < 500; ++i)
        quad(m_a.get());
    EXPECT_EQ(endAndCountCalls(), 1u);
    EXPECT_EQ(renderer().getQuadsLastFrame(), 500u);
}

TEST_F(Batching, FlatColourQuadsBatchTogether)
{
    for (int i = 0; i < 10; ++i)
        quad(nullptr);
    EXPECT_EQ(endAndCountCalls(), 1u);
}

// The two textures alternate and give ten calls, not two: quads keep their drawing order and are
// not gathered by texture.
TEST_F(Batching, EachChangeOfTextureStartsACall)
{
    for (int i = 0; i < 10; ++i)
        quad(i % 2 ? m_a.get() : m_b.get());
    EXPECT_EQ(endAndCountCalls(), 10u);
}

TEST_F(Batching, EachChangeOfBlendPairStartsACall)
{
    for (int i = 0; i < 6; ++i)
        quad(m_a.get(), i % 2 ? BlendFunc::premultiplied() : BlendFunc{SrcAlpha, OneMinusSrcAlpha});
    EXPECT_EQ(endAndCountCalls(), 6u);
}

TEST_F(Batching, ColourMaskProjectionAndTargetChangesSplitBatches)
{
    // Drawn as it comes: a recorded frame is sent after the target was drawn, so the quads on
    // either side of the push, alike in state, go together.
    renderer().endFrame();
    // Switched between two frames, after the fixture's frame has ended and before the new one
    // begins.
    renderer().setPartialRedraw(false);
    renderer().beginFrame({0, 0, 0, 1});
    Ref<engine::RenderTarget> target = engine::RenderTarget::create(8, 8);
    quad(m_a.get());
    renderer().setColorMask({false, false, false, true});
    quad(m_a.get());
    renderer().setColorMask({});
    quad(m_a.get());
    renderer().setProjection(engine::Mat4::orthographic(0, 100, 0, 100, -1, 1));
    quad(m_a.get());
    renderer().pushTarget(target.get());
    quad(m_a.get());
    renderer().popTarget();
    quad(m_a.get());
    // Five changes separate six quads: mask narrowed to alpha, mask restored, new projection,
    // target pushed, target popped. Texture and blend stay the same throughout, so each split
    // comes from one of these.
    EXPECT_EQ(endAndCountCalls(), 6u);
    EXPECT_EQ(renderer().getQuadsLastFrame(), 6u);
}

// Setting a value equal to the current one is no change, so both quads stay in one batch.
TEST_F(Batching, UnchangedStateDoesNotSplit)
{
    quad(m_a.get());
    renderer().setColorMask({});
    renderer().setProjection(renderer().getProjection());
    quad(m_a.get());
    EXPECT_EQ(endAndCountCalls(), 1u);
}

TEST_F(Batching, MoreQuadsThanSixteenBitIndicesReachTakeOneCallPerFullBatch)
{
    // Sixteen-bit indices can name 65536 vertices, which is 16384 quads of four. Ten quads beyond
    // the limit fill one batch and leave a second call with those ten.
    const std::size_t count = engine::GLRenderer::MaxQuadsPerBatch + 10;
    for (std::size_t i = 0; i < count; ++i)
        quad(m_a.get());
    EXPECT_EQ(endAndCountCalls(), 2u);
    EXPECT_EQ(renderer().getQuadsLastFrame(), count);
}

TEST_F(Batching, CountersBelongToTheFrameThatEnded)
{
    quad(m_a.get());
    quad(m_b.get());
    EXPECT_EQ(endAndCountCalls(), 2u);
    renderer().beginFrame({0, 0, 0, 1});
    // An empty frame reports 0, not the 2 of the frame before it.
    EXPECT_EQ(endAndCountCalls(), 0u);
}

TEST_F(Batching, TrianglesKeepTheirPlaceBetweenQuads)
{
    // The batches as they come: a recorded frame's redraw is cut around opaque pictures, which
    // sends some items once per cut.
    renderer().endFrame();
    renderer().setPartialRedraw(false);
    renderer().beginFrame({0, 0, 0, 1});
    // Red quad, then a green triangle pair over the same place, then a blue quad over half of it.
    renderer().drawQuad(makeRectQuad({0, 0, 100, 100}, {255, 0, 0, 255}), nullptr, BlendFunc::premultiplied());
    engine::Quad green = makeRectQuad({0, 0, 100, 100}, {0, 255, 0, 255});
    const engine::Vertex vertices[] = {green.bl, green.br, green.tl, green.tr};
    // The vertices are in the order bottom left, bottom right, top left, top right, so the two
    // triangles share the diagonal from 1 to 2 and cover the whole square.
    const std::uint16_t indices[] = {0, 1, 2, 3, 2, 1};
    renderer().drawTriangles(vertices, 4, indices, 6, nullptr, BlendFunc::premultiplied(), engine::Mat4::identity());
    renderer().drawQuad(makeRectQuad({0, 0, 50, 100}, {0, 0, 255, 255}), nullptr, BlendFunc::premultiplied());
    // All three draws are untextured and use the same blend, so it is the triangles between them
    // that keep the two quads apart.
    EXPECT_EQ(endAndCountCalls(), 3u);
    engine::Image frame = context().readFrame();
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 75, 50), {0, 255, 0, 255}));
    // Had the blue quad been joined to the red one and sent before the triangles, this point would
    // be green.
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 25, 50), {0, 0, 255, 255}));
}

TEST_F(Batching, TrianglesWithIndicesPastTheVerticesAreRefused)
{
    testsupport::LogCapture log;
    const engine::Vertex vertices[3];
    // Three vertices allow indices 0 to 2. The single 3 makes the renderer refuse the whole call:
    // nothing is drawn and one error is logged.
    const std::uint16_t indices[] = {0, 1, 3};
    renderer().drawTriangles(vertices, 3, indices, 3, nullptr, BlendFunc::premultiplied(), engine::Mat4::identity());
    EXPECT_EQ(endAndCountCalls(), 0u);
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(Batching, DrawingWorksAgainAfterTheGLStateIsReset)
{
    ASSERT_TRUE(renderer().resetGLState());
    // The reset happens while the fixture's frame is open, so a new frame is begun before drawing.
    renderer().beginFrame({0, 0, 0, 1});
    renderer().drawQuad(makeRectQuad({0, 0, 10, 10}, White), m_b.get(), BlendFunc::premultiplied());
    EXPECT_EQ(endAndCountCalls(), 1u);
    // The texture was made before the reset and must still give its blue afterwards.
    EXPECT_TRUE(colorNear(pixelAtFromBottom(context().readFrame(), 5, 5), {0, 0, 255, 255}));
}

} // namespace
