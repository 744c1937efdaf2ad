/*
 * Draws flat-colour squares through the renderer's perspective camera and probes pixels of the
 * frame read back. A square becomes four vertices that can be lifted to a height z, and the
 * fixture submits them as two indexed triangles. Each frame sets the projection after beginFrame,
 * and the frame is read only after endFrame. The tests pin where the plane z = 0 lands on screen,
 * and how depth testing behaves within a frame and from one to the next.
 */
#include "tests/support/GlFixture.h"
#include "tests/support/PixelProbe.h"

namespace
{

using engine::BlendFunc;
using engine::Color4B;
using testsupport::colorNear;
using testsupport::makeRectQuad;
using testsupport::pixelAtFromBottom;

const engine::Size Design{768, 1024};

/// A flat-colour square as two triangles, at some height z.
struct Square
{
    Square(engine::Rect rect, Color4B color)
    {
        engine::Quad q = makeRectQuad(rect, color);
        vertices[0] = q.bl, vertices[1] = q.br, vertices[2] = q.tl, vertices[3] = q.tr;
    }
    Square atZ(float z) const
    {
        // Works on a copy, so one square can be drawn both flat and lifted.
        Square lifted = *this;
        for (engine::Vertex& v : lifted.vertices)
            v.z = z;
        return lifted;
    }
    engine::Vertex vertices[4];
};

class Perspective : public testsupport::GlFixture
{
protected:
    void draw(const Square& square)
    {
        // The vertices are stored bl, br, tl, tr, so the triangles are bl-br-tl and tr-tl-br: both
        // wind counter-clockwise and share the br-tl diagonal.
        static const std::uint16_t indices[] = {0, 1, 2, 3, 2, 1};
        renderer().drawTriangles(square.vertices, 4, indices, 6, nullptr, BlendFunc::premultiplied(),
                                 engine::Mat4::identity());
    }
};

TEST_F(Perspective, CameraShowsTheFlatPlaneWhereTheOrthographicOneDoes)
{
    // A square at z = 0 drawn through the perspective camera must cover the same pixels as the
    // same square through the 2-D projection; lifted towards the viewer it must look bigger.
    Square square({284, 412, 200, 200}, {0, 255, 0, 255});
    renderer().beginFrame({0, 0, 0, 1});
    renderer().setProjection(engine::Renderer::perspectiveFor(Design));
    draw(square);
    renderer().endFrame();
    engine::Image frame = context().readFrame();
    // The square spans 284..484 by 412..612, centred on the 768 x 1024 design. The probes sit two
    // or three pixels either side of its corners, which leaves room for edge rounding but not for
    // a shift or a wrong scale.
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 286, 414), {0, 255, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 481, 609), {0, 255, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 281, 409), {0, 0, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 487, 615), {0, 0, 0, 255}));

    renderer().beginFrame({0, 0, 0, 1});
    renderer().setProjection(engine::Renderer::perspectiveFor(Design));
    draw(square.atZ(100));
    renderer().endFrame();
    frame = context().readFrame();
    // This pixel was black at z = 0. It lies about 103 points from the centre, so the half width
    // must have grown from 100 to at least that.
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 281, 409), {0, 255, 0, 255}));
}

TEST_F(Perspective, DepthTestKeepsTheNearerSurfaceAndStartsEachFrameEmpty)
{
    Square near({300, 400, 100, 100}, {255, 0, 0, 255});
    Square far({300, 400, 100, 100}, {0, 0, 255, 255});
    renderer().beginFrame({0, 0, 0, 1});
    renderer().setProjection(engine::Renderer::perspectiveFor(Design));
    renderer().setDepthTest(true);
    // The nearer square goes first on purpose: without a depth test the blue one, drawn later,
    // would cover it.
    draw(near.atZ(50));
    draw(far.atZ(-50));
    renderer().endFrame();
    EXPECT_TRUE(colorNear(pixelAtFromBottom(context().readFrame(), 350, 450), {255, 0, 0, 255}));

    // The next frame forgets the old depths: the far square alone is visible.
    renderer().beginFrame({0, 0, 0, 1});
    // beginFrame switches the depth test off, so a frame that wants it must ask again.
    EXPECT_FALSE(renderer().isDepthTest());
    renderer().setProjection(engine::Renderer::perspectiveFor(Design));
    renderer().setDepthTest(true);
    draw(far.atZ(-50));
    renderer().endFrame();
    EXPECT_TRUE(colorNear(pixelAtFromBottom(context().readFrame(), 350, 450), {0, 0, 255, 255}));
}

} // namespace
