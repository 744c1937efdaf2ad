#pragma once

#include "engine/render/RenderTypes.h"

#include <cstddef>
#include <cstdint>

namespace engine
{

class Texture2D;
class RenderTarget;

/// What nodes draw through. Nodes describe geometry in world (design) space; a renderer turns it
/// into draw calls. Consecutive quads that share texture, blend pair and colour mask are batched.
/// The GL implementation is the only code that calls the graphics library.
class Renderer
{
public:
    virtual ~Renderer() = default;

    /// Starts a frame on the default framebuffer (or the host's offscreen one): viewport, clear.
    virtual void beginFrame(Color4F clear) = 0;
    /// Flushes what is batched; counters for the frame are final afterwards.
    virtual void endFrame() = 0;

    /// Queues one textured quad (world space, z = 0 plane). `texture` may be null for a flat colour.
    virtual void drawQuad(const Quad& quad, Texture2D* texture, BlendFunc blend) = 0;
    /// Draws indexed triangles under `transform` (applied after the projection's camera), for
    /// grids, particles and transitions. Flushes the quad batch first to keep order.
    virtual void drawTriangles(const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                               std::size_t indexCount, Texture2D* texture, BlendFunc blend, const Mat4& transform) = 0;

    virtual void setColorMask(ColorMask mask) = 0;
    virtual ColorMask getColorMask() const = 0;

    /// The projection used for everything drawn until it is changed (orthographic 2-D by default).
    virtual void setProjection(const Mat4& projection) = 0;
    virtual Mat4 getProjection() const = 0;

    /// Redirects drawing into `target` until `popTarget`; targets nest.
    virtual void pushTarget(RenderTarget* target) = 0;
    virtual void popTarget() = 0;

    /// Sends whatever is batched to the graphics library now.
    virtual void flush() = 0;

    virtual std::uint32_t getDrawCallsLastFrame() const = 0;
    virtual std::uint32_t getQuadsLastFrame() const = 0;
};

} // namespace engine
