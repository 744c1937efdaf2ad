#pragma once

#include "engine/render/RenderTypes.h"

#include <cstddef>
#include <cstdint>

namespace engine
{

class Texture2D;
class RenderTarget;

/// What nodes draw through. Nodes describe geometry in world (design) space; a renderer turns it
/// into draw calls. Consecutive quads that share texture, blend pair and colour mask are batched
/// into one call. The GL implementation is the only code that calls the graphics library.
///
/// Colours: textures hold premultiplied alpha, and the fragment colour is texture * vertex colour.
/// For the default pair (one, one minus source alpha) a caller passes a vertex colour that is
/// premultiplied as well: rgb = colour * opacity / 255, alpha = opacity (see docs/rendering.md).
class Renderer
{
public:
    virtual ~Renderer() = default;

    /// Starts a frame on the frame target: binds it, clears all of it to `clear`, sets the frame
    /// viewport, resets the colour mask (all channels), the depth test (off) and the projection
    /// (`orthographicFor(designSize)`). Depth is cleared when the frame first enables the test.
    virtual void beginFrame(Color4F clear) = 0;
    /// Flushes what is batched; the counters of the frame are final afterwards. Drawing done
    /// between frames (into render targets, from input handlers) counts towards the next frame.
    virtual void endFrame() = 0;
    /// Where the design rectangle lies in the frame target (pixels, origin bottom-left) and the
    /// design size that the frame's default projection spans. Defaults: the whole frame, 768 x 1024.
    /// The whole frame target is drawn into either way: what the scene draws past the design
    /// rectangle fills the frame around the box, at the same scale.
    virtual void setFrameViewport(Rect viewportPixels, Size designSize) = 0;

    /// Queues one textured quad given in the current projection's space (world space, z = 0 for
    /// sprites). `texture` may be null for a flat colour. Copies the quad; never allocates.
    virtual void drawQuad(const Quad& quad, Texture2D* texture, BlendFunc blend) = 0;
    /// Draws indexed triangles at once (the quad batch is flushed first, so order is kept). Each
    /// vertex ends up at projection * transform * (x, y, z, 1):
    /// - flat 2-D grids: keep the default projection and pass the node's model transform
    ///   (`Mat4::fromAffine(world)`);
    /// - perspective (grids lifted in z, page curl): `setProjection(perspectiveFor(design))`
    ///   first, then pass the model transform; the z = 0 plane then lands exactly where the 2-D
    ///   projection puts it and positive z comes towards the viewer. Restore the projection after.
    /// Indices are 16-bit; a call whose indices reach past `vertexCount` is refused with a log line.
    virtual void drawTriangles(const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                               std::size_t indexCount, Texture2D* texture, BlendFunc blend, const Mat4& transform) = 0;

    /// Clears the whole current target (frame or pushed render target), all four channels,
    /// whatever the colour mask; what is batched is drawn first.
    virtual void clear(Color4F color) = 0;

    /// Limits what is drawn next into the current target to `area`, given in the space of the
    /// target's default projection (design points of the frame, pixels of a pushed render target),
    /// until `clearClip`. Pushing a target starts it unclipped and popping it brings back the clip
    /// that was set before; a frame starts unclipped. A change flushes the batch; clears ignore it.
    virtual void setClip(const Rect& area) = 0;
    virtual void clearClip() = 0;

    /// Per-channel write mask for what is drawn next (a change flushes the batch). Not saved
    /// per target: whoever restricts it restores it.
    virtual void setColorMask(ColorMask mask) = 0;
    virtual ColorMask getColorMask() const = 0;
    /// Depth test (less-or-equal) for perspective geometry; off by default. The frame target has
    /// a depth buffer, render targets do not.
    virtual void setDepthTest(bool enabled) = 0;
    virtual bool isDepthTest() const = 0;

    /// The projection for everything drawn until it is changed (a change flushes the batch).
    virtual void setProjection(const Mat4& projection) = 0;
    virtual Mat4 getProjection() const = 0;

    /// Redirects drawing into `target` (retained while pushed) with the orthographic projection
    /// of its own size, until `popTarget`, which restores the previous target, viewport and
    /// projection. Targets nest. Works inside and outside beginFrame/endFrame.
    virtual void pushTarget(RenderTarget* target) = 0;
    virtual void popTarget() = 0;
    /// The innermost pushed target, or null while drawing into the frame.
    virtual RenderTarget* getCurrentTarget() const = 0;

    /// Sends whatever is batched to the graphics library now.
    virtual void flush() = 0;

    /// True while the frame target still shows what the last finished frame drew: nothing has been
    /// drawn into it since, and neither its size, its viewport nor the graphics context changed. A
    /// frame that would draw the very same picture may then be left out and that one kept on
    /// screen. A renderer that cannot tell answers false, and every frame is drawn.
    virtual bool holdsLastFrame() const { return false; }

    /// Whether the last finished frame changed any pixel of the frame target. A renderer that
    /// redraws only what changed answers false for a frame that changed nothing; the host then
    /// need not present it.
    virtual bool changedLastFrame() const { return true; }
    /// The part of the frame target the last finished frame drew again, from 0 to 1.
    virtual float getDamagedFractionLastFrame() const { return 1; }

    /// Draw calls and quads of the last finished frame (quad batches and triangle calls).
    virtual std::uint32_t getDrawCallsLastFrame() const = 0;
    virtual std::uint32_t getQuadsLastFrame() const = 0;

    /// Orthographic projection of a `size` rectangle with origin bottom-left; z from -1024 to 1024.
    static Mat4 orthographicFor(Size size);
    /// A 60 degree perspective camera looking at the centre of a `size` rectangle from the
    /// distance at which its z = 0 plane fills the view exactly as `orthographicFor` does.
    static Mat4 perspectiveFor(Size size);
};

} // namespace engine
