#include "engine/render/GLRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/GLCheck.h"
#include "engine/render/QuadPart.h"
#include "engine/render/Texture2D.h"

#include <cmath>
#include <cstring>

namespace engine
{

namespace
{

// The pointers refer to the array buffer bound at this moment, so bind that first; the offsets are
// bytes into it.
void setVertexLayout()
{
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    GL_CALL(glVertexAttribPointer(GLProgram::PositionSlot, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offsetof(Vertex, x))));
    GL_CALL(glVertexAttribPointer(GLProgram::ColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                  reinterpret_cast<const void*>(offsetof(Vertex, color))));
    GL_CALL(glVertexAttribPointer(GLProgram::TexCoordSlot, 2, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offsetof(Vertex, u))));
}

std::vector<std::uint16_t> quadIndices(std::size_t quads)
{
    // Vertices come bl, br, tl, tr: two triangles (bl, br, tl) and (tr, tl, br) per quad.
    std::vector<std::uint16_t> indices(quads * 6);
    for (std::size_t i = 0; i < quads; ++i)
    {
        // Quad 1 has base 4 and gives 4, 5, 6, 7, 6, 5. The last of 16384 quads has base 65532, so
        // its top index 65535 still fits 16 bits.
        auto base = static_cast<std::uint16_t>(i * 4);
        std::uint16_t* q = &indices[i * 6];
        q[0] = base, q[1] = static_cast<std::uint16_t>(base + 1), q[2] = static_cast<std::uint16_t>(base + 2);
        q[3] = static_cast<std::uint16_t>(base + 3), q[4] = static_cast<std::uint16_t>(base + 2),
        q[5] = static_cast<std::uint16_t>(base + 1);
    }
    return indices;
}

bool sameMatrix(const Mat4& a, const Mat4& b)
{
    // Compares bits, so 0 and -0 count as different; that costs a needless update but never hides
    // a real change.
    return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

bool oneColour(const Quad& quad)
{
    const Color4B c = quad.bl.color;
    return quad.br.color == c && quad.tl.color == c && quad.tr.color == c;
}

bool unscaledUpright(const Quad& quad, Texture2D* texture)
{
    // A picture drawn upright, a texel to a point: cut to its visible part, the quad samples the
    // very same texels at every pixel it keeps. Turned or scaled, the sample points move by a
    // rounding error, enough to change the last bit of a pixel here and there.
    const float w = static_cast<float>(texture->getPixelsWide()), h = static_cast<float>(texture->getPixelsHigh());
    return quad.bl.y == quad.br.y && quad.tl.y == quad.tr.y && quad.bl.x == quad.tl.x && quad.br.x == quad.tr.x &&
           std::floor(quad.bl.x) == quad.bl.x && std::floor(quad.bl.y) == quad.bl.y &&
           std::fabs(quad.br.x - quad.bl.x) == std::fabs(quad.br.u - quad.bl.u) * w &&
           std::fabs(quad.tl.y - quad.bl.y) == std::fabs(quad.tl.v - quad.bl.v) * h;
}

/// Whether drawing `vertices` replaces what lies under them: an opaque texture (or none), full
/// alpha at every vertex and a blend pair that then keeps nothing of the target.
bool replacesTarget(bool opaqueTexture, BlendFunc blend, const Vertex* vertices, std::size_t count)
{
    if (!opaqueTexture || !blend.replacesTargetForOpaqueSource())
        return false;
    for (std::size_t k = 0; k < count; ++k)
        if (vertices[k].color.a != 255)
            return false;
    return true;
}

} // namespace

GLRenderer::GLRenderer() : GLResource(Stage::Renderer) {}

std::unique_ptr<GLRenderer> GLRenderer::create()
{
    std::unique_ptr<GLRenderer> renderer(new GLRenderer());
    // Full size from the start, so drawQuad can write by index without growing the vector.
    renderer->m_quads.resize(MaxQuadsPerBatch);
    // createObjects fails only when the program cannot be built, before any buffer exists, so the
    // destructor then has nothing to delete.
    if (!renderer->createObjects())
        return nullptr;
    renderer->invalidateStateCache();
    return renderer;
}

GLRenderer::~GLRenderer()
{
    // The program's name stands for all the objects, since they are made and forgotten together;
    // m_program deletes its own after this body.
    if (!m_program.getName())
        return; // forgotten with a lost context
    GLuint buffers[] = {m_quadBuffer, m_quadIndexBuffer, m_triangleBuffer, m_triangleIndexBuffer};
    GL_CALL(glDeleteBuffers(4, buffers));
    GL_CALL(glDeleteTextures(1, &m_whiteTexture));
}

// Leaves its own index buffer and texture bound, so both callers follow it with
// invalidateStateCache, which marks the geometry as unbound.
bool GLRenderer::createObjects()
{
    if (!m_program.build())
        return false;
    GLuint buffers[4] = {};
    GL_CALL(glGenBuffers(4, buffers));
    m_quadBuffer = buffers[0], m_quadIndexBuffer = buffers[1];
    m_triangleBuffer = buffers[2], m_triangleIndexBuffer = buffers[3];
    std::vector<std::uint16_t> indices = quadIndices(MaxQuadsPerBatch);
    GL_CALL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadIndexBuffer));
    GL_CALL(glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                         indices.data(), GL_STATIC_DRAW));

    // Flat colours sample this, so they batch by the same rules as pictures.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    GL_CALL(glGenTextures(1, &m_whiteTexture));
    GL_CALL(glBindTexture(GL_TEXTURE_2D, m_whiteTexture));
    GL_CALL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST));
    GL_CALL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST));
    GL_CALL(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white));
    return true;
}

// Sends the state that draws take for granted, then marks the cached rest as unknown. The kept
// depth and mask settings are sent too, so that the early returns in their setters stay correct.
void GLRenderer::invalidateStateCache()
{
    GL_CALL(glUseProgram(m_program.getName()));
    // Uniforms go to the program in use, so this follows glUseProgram; 0 means texture unit
    // GL_TEXTURE0.
    GL_CALL(glUniform1i(m_program.getTextureLocation(), 0));
    GL_CALL(glActiveTexture(GL_TEXTURE0));
    GL_CALL(glEnable(GL_BLEND));
    GL_CALL(glDisable(GL_CULL_FACE));
    GL_CALL(glDisable(GL_SCISSOR_TEST));
    GL_CALL(glDepthFunc(GL_LEQUAL));
    if (m_depthTest)
        GL_CALL(glEnable(GL_DEPTH_TEST));
    else
        GL_CALL(glDisable(GL_DEPTH_TEST));
    GL_CALL(glColorMask(m_colorMask.r, m_colorMask.g, m_colorMask.b, m_colorMask.a));
    for (GLuint slot : {GLProgram::PositionSlot, GLProgram::ColorSlot, GLProgram::TexCoordSlot})
        GL_CALL(glEnableVertexAttribArray(slot));
    m_boundGeometry = Geometry::None;
    m_stateKnown = false;
    bindCurrentTarget();
}

bool GLRenderer::resetGLState()
{
    m_program.forget();
    if (!createObjects())
        return false;
    invalidateStateCache();
    return true;
}

// Drops what names GL objects or depends on them, including queued quads, whose batch texture name
// died with the context. The pushed targets, projection and mask stay in memory.
void GLRenderer::forgetGLObjects()
{
    m_program.forget();
    m_quadBuffer = m_quadIndexBuffer = m_triangleBuffer = m_triangleIndexBuffer = 0;
    m_whiteTexture = 0;
    m_quadCount = 0;
    m_boundGeometry = Geometry::None;
    m_stateKnown = false;
    m_holdsLastFrame = false; // the lost context took the window's picture with it
}

void GLRenderer::remakeGLObjects()
{
    if (!resetGLState())
        logError("Cannot make the renderer again after the graphics context was lost");
}

void GLRenderer::setFrameTarget(RenderTarget* target)
{
    flush();
    m_holdsLastFrame = false;
    m_frameTarget = target;
    if (target)
        m_backBufferAge = 1; // an offscreen target keeps its pixels
    Size frame = frameSize();
    m_frameViewport = Rect(0, 0, frame.width, frame.height);
    updateFrameFit();
    if (m_targets.empty())
        bindCurrentTarget();
}

void GLRenderer::setWindowSize(int widthPixels, int heightPixels)
{
    m_holdsLastFrame = false; // a resized window no longer shows the old picture as it was
    m_windowWidth = widthPixels;
    m_windowHeight = heightPixels;
    if (!m_frameTarget)
        setFrameTarget(nullptr);
}

void GLRenderer::setFrameViewport(Rect viewportPixels, Size designSize)
{
    flush();
    m_holdsLastFrame = false;
    m_frameViewport = viewportPixels;
    m_designSize = designSize;
    updateFrameFit();
    if (m_targets.empty())
        bindCurrentTarget();
}

void GLRenderer::bindCurrentTarget()
{
    if (GLResource::isContextLost())
        return;
    if (!m_targets.empty())
    {
        RenderTarget* target = m_targets.back().target.get();
        GL_CALL(glBindFramebuffer(GL_FRAMEBUFFER, target->getFramebuffer()));
        GL_CALL(glViewport(0, 0, target->getWidth(), target->getHeight()));
        return;
    }
    GL_CALL(glBindFramebuffer(GL_FRAMEBUFFER, m_frameTarget ? m_frameTarget->getFramebuffer() : 0));
    // The whole frame is drawn into: what the scene draws past the design rectangle fills the
    // window around its box (see m_frameFit).
    Size frame = frameSize();
    GL_CALL(glViewport(0, 0, static_cast<GLsizei>(frame.width), static_cast<GLsizei>(frame.height)));
}

Size GLRenderer::frameSize() const
{
    if (m_frameTarget)
        return Size(static_cast<float>(m_frameTarget->getWidth()), static_cast<float>(m_frameTarget->getHeight()));
    return Size(static_cast<float>(m_windowWidth), static_cast<float>(m_windowHeight));
}

void GLRenderer::updateFrameFit()
{
    // Scales and moves clip space so that the whole-frame viewport shows the design projection's
    // [-1, 1] square in the frame viewport's box. It acts on x and y alone, so perspective
    // projections land the same way as orthographic ones.
    Size frame = frameSize();
    const Rect& box = m_frameViewport;
    m_frameFit = Mat4::identity();
    if (frame.width <= 0 || frame.height <= 0)
        return;
    m_frameFit.m[0] = box.size.width / frame.width;
    m_frameFit.m[5] = box.size.height / frame.height;
    m_frameFit.m[12] = (2 * box.origin.x + box.size.width) / frame.width - 1;
    m_frameFit.m[13] = (2 * box.origin.y + box.size.height) / frame.height - 1;
}

void GLRenderer::beginFrame(Color4F clearColor)
{
    flush();
    if (!m_targets.empty())
    {
        ENGINE_ASSERT(false, "render target pushed across frames");
        m_targets.clear();
    }
    m_clipped = false;
    bindCurrentTarget();
    applyClip();
    m_inFrame = true;
    bool holding = m_holdsLastFrame;
    m_holdsLastFrame = false;
    // A frame starts from known state, whatever the last one left behind.
    setColorMask(ColorMask());
    setDepthTest(false);
    m_shownValid = m_shownValid && holding;
    if (m_partialRedraw && !GLResource::isContextLost())
        startRecording(clearColor);
    else
        clearBuffers(clearColor, false);
    // Most frames never test depth; its buffer is cleared when the first perspective drawing asks.
    m_depthClearPending = true;
    setProjection(orthographicFor(m_designSize));
}

void GLRenderer::endFrame()
{
    flush();
    if (!m_targets.empty())
    {
        ENGINE_ASSERT(false, "render target still pushed at the end of the frame");
        while (!m_targets.empty())
            popTarget();
    }
    if (m_recording)
        finishRecordedFrame();
    else
    {
        m_changedLastFrame = true;
        m_damagedFraction = 1;
        m_shownValid = false;
    }
    m_inFrame = false;
    m_holdsLastFrame = !GLResource::isContextLost();
    m_lastDrawCalls = m_drawCalls;
    m_lastQuads = m_quadsDrawn;
    m_drawCalls = 0;
    m_quadsDrawn = 0;
}

std::uint32_t GLRenderer::textureName(Texture2D* texture) const
{
    // Every draw asks for the name first: a picture kept until it is drawn becomes a texture here.
    if (texture)
        texture->uploadIfWaiting();
    return texture && texture->getName() ? texture->getName() : m_whiteTexture;
}

void GLRenderer::drawQuad(const Quad& whole, Texture2D* texture, BlendFunc blend)
{
    // Where its picture is fully transparent a quad changes nothing, yet every pixel of it costs
    // the same: only the part over the visible texels (and the texel of margin that linear
    // filtering reaches) is drawn, each kept pixel sampling the texture where it did.
    Quad part;
    UvBox visible;
    const Quad* drawn = &whole;
    if (visibleCoordinates(texture, blend, visible) && oneColour(whole) && unscaledUpright(whole, texture))
        switch (quadOver(whole, visible, part))
        {
        case QuadCoverage::None:
            return;
        case QuadCoverage::Part:
            drawn = &part;
            break;
        case QuadCoverage::Unknown:
            break;
        }
    const Quad& quad = *drawn;
    if (isRecordingFrame())
    {
        recordQuad(quad, texture, blend);
        return;
    }
    std::uint32_t name = textureName(texture);
    if (m_quadCount != 0 && (name != m_batchTexture || blend != m_batchBlend || m_quadCount == MaxQuadsPerBatch))
        flush();
    batchQuad(quad, name, isOpaqueTexture(texture), blend, m_projection); // a change of projection flushes
}

bool GLRenderer::isOpaqueTexture(Texture2D* texture)
{
    return !texture || texture->isOpaque(); // none is the white texture
}

void GLRenderer::batchQuad(const Quad& quad, std::uint32_t texture, bool opaqueTexture, BlendFunc blend,
                           const Mat4& mvp)
{
    // A batch whose every fragment is opaque is drawn with blending off, which gives the same
    // pixels for less work per pixel; one quad that may let the target show through blends it all.
    bool opaque = replacesTarget(opaqueTexture, blend, &quad.bl, 4);
    m_batchOpaque = m_quadCount == 0 ? opaque : m_batchOpaque && opaque;
    m_batchTexture = texture;
    m_batchBlend = blend;
    m_batchMvp = mvp;
    m_quads[m_quadCount++] = quad;
}

void GLRenderer::flush()
{
    m_recordStateValid = false; // every change of state flushes first
    if (m_quadCount == 0)
        return;
    if (GLResource::isContextLost())
    {
        m_quadCount = 0; // nothing can be drawn; the next frame after the restore draws it all
        return;
    }
    noteDrawing();
    bindGeometry(Geometry::Quads);
    GL_CALL(glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_quadCount * sizeof(Quad)), m_quads.data(),
                         GL_STREAM_DRAW));
    applyState(m_batchTexture, m_batchBlend, m_batchMvp, m_batchOpaque);
    GL_CALL(glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_quadCount * 6), GL_UNSIGNED_SHORT, nullptr));
    ++m_drawCalls;
    m_quadsDrawn += static_cast<std::uint32_t>(m_quadCount);
    m_quadCount = 0;
}

void GLRenderer::drawTriangles(const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                               std::size_t indexCount, Texture2D* texture, BlendFunc blend, const Mat4& transform)
{
    if (!vertices || !indices || vertexCount == 0 || indexCount == 0 || GLResource::isContextLost())
        return;
    for (std::size_t i = 0; i < indexCount; ++i)
        if (indices[i] >= vertexCount)
        {
            logError("drawTriangles: index %u past %zu vertices, call skipped", indices[i], vertexCount);
            return;
        }
    if (isRecordingFrame())
    {
        m_record.addTriangles(stateFor(texture, blend, m_projection * transform), vertices, vertexCount, indices,
                              indexCount);
        return;
    }
    flush();
    submitTriangles(vertices, vertexCount, indices, indexCount, textureName(texture), isOpaqueTexture(texture), blend,
                    m_projection * transform);
}

void GLRenderer::submitTriangles(const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                                 std::size_t indexCount, std::uint32_t texture, bool opaqueTexture, BlendFunc blend,
                                 const Mat4& mvp)
{
    noteDrawing();
    bindGeometry(Geometry::Triangles);
    GL_CALL(
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(Vertex)), vertices, GL_STREAM_DRAW));
    GL_CALL(glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(std::uint16_t)), indices,
                         GL_STREAM_DRAW));
    applyState(texture, blend, mvp, replacesTarget(opaqueTexture, blend, vertices, vertexCount));
    GL_CALL(glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, nullptr));
    ++m_drawCalls;
}

// Without vertex array objects the attribute pointers must be set again at every switch, as they
// keep pointing at the old buffer. Runs of the same kind skip all of it.
void GLRenderer::bindGeometry(Geometry geometry)
{
    if (geometry == m_boundGeometry)
        return;
    bool quads = geometry == Geometry::Quads;
    GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, quads ? m_quadBuffer : m_triangleBuffer));
    GL_CALL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quads ? m_quadIndexBuffer : m_triangleIndexBuffer));
    setVertexLayout();
    m_boundGeometry = geometry;
}

void GLRenderer::applyState(std::uint32_t texture, BlendFunc blend, const Mat4& mvp, bool opaque)
{
    // Textures and render targets bind while they are made, so the texture is bound every batch
    // rather than trusted to a cache that others could invalidate.
    GL_CALL(glBindTexture(GL_TEXTURE_2D, texture));
    bool blending = !opaque;
    if (!m_stateKnown || blending != m_appliedBlending)
    {
        if (blending)
            GL_CALL(glEnable(GL_BLEND));
        else
            GL_CALL(glDisable(GL_BLEND));
    }
    m_appliedBlending = blending;
    if (!m_stateKnown || blend != m_appliedBlend)
        GL_CALL(glBlendFunc(blend.src, blend.dst));
    Mat4 placed = m_targets.empty() ? m_frameFit * mvp : mvp;
    if (!m_stateKnown || !sameMatrix(placed, m_appliedMvp))
        GL_CALL(glUniformMatrix4fv(m_program.getMvpLocation(), 1, GL_FALSE, placed.m));
    m_appliedBlend = blend;
    m_appliedMvp = placed;
    m_stateKnown = true;
}

void GLRenderer::clear(Color4F color)
{
    if (isRecordingFrame())
    {
        m_record.addClear(stateFor(nullptr, BlendFunc(), m_projection), color);
        return;
    }
    flush();
    noteDrawing();
    clearBuffers(color, true);
}

// A pushed target leaves the window's picture alone, and within a frame endFrame sets the flag
// itself.
void GLRenderer::noteDrawing()
{
    if (m_targets.empty() && !m_inFrame)
        m_holdsLastFrame = false;
}

void GLRenderer::clearBuffers(Color4F color, bool depth)
{
    if (GLResource::isContextLost())
        return;
    GL_CALL(glClearColor(color.r, color.g, color.b, color.a));
    // glClear obeys the colour mask and the scissor box, so both are opened for it and put back
    // afterwards.
    GL_CALL(glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE));
    if (m_clipped)
        GL_CALL(glDisable(GL_SCISSOR_TEST));
    GL_CALL(glClear(GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0)));
    if (m_clipped)
        GL_CALL(glEnable(GL_SCISSOR_TEST));
    GL_CALL(glColorMask(m_colorMask.r, m_colorMask.g, m_colorMask.b, m_colorMask.a));
}

void GLRenderer::setClip(const Rect& area)
{
    flush();
    m_clipped = true;
    m_clip = area;
    applyClip();
}

void GLRenderer::clearClip()
{
    if (!m_clipped)
        return;
    flush();
    m_clipped = false;
    applyClip();
}

void GLRenderer::applyClip()
{
    if (GLResource::isContextLost())
        return;
    if (!m_clipped)
    {
        GL_CALL(glDisable(GL_SCISSOR_TEST));
        return;
    }
    PixelRect pixels = clipPixels();
    GL_CALL(glScissor(pixels.x0, pixels.y0, std::max(0, pixels.x1 - pixels.x0), std::max(0, pixels.y1 - pixels.y0)));
    GL_CALL(glEnable(GL_SCISSOR_TEST));
}

PixelRect GLRenderer::clipPixels() const
{
    // A render target's projection spans its pixels; the frame's spans the design size over the
    // frame viewport. The box is widened to whole pixels so that nothing inside the area is lost.
    Rect pixels = m_clip;
    if (m_targets.empty() && m_designSize.width > 0 && m_designSize.height > 0)
    {
        float sx = m_frameViewport.size.width / m_designSize.width;
        float sy = m_frameViewport.size.height / m_designSize.height;
        pixels = Rect(m_frameViewport.origin.x + m_clip.origin.x * sx, m_frameViewport.origin.y + m_clip.origin.y * sy,
                      m_clip.size.width * sx, m_clip.size.height * sy);
    }
    return {static_cast<int>(std::floor(pixels.getMinX())), static_cast<int>(std::floor(pixels.getMinY())),
            static_cast<int>(std::ceil(pixels.getMaxX())), static_cast<int>(std::ceil(pixels.getMaxY()))};
}

void GLRenderer::setColorMask(ColorMask mask)
{
    if (mask == m_colorMask)
        return;
    flush();
    m_colorMask = mask;
    GL_CALL(glColorMask(mask.r, mask.g, mask.b, mask.a));
}

void GLRenderer::setDepthTest(bool enabled)
{
    if (enabled == m_depthTest)
        return;
    flush();
    m_depthTest = enabled;
    // Reads m_depthTest, so it must follow the assignment.
    clearPendingDepth();
    if (enabled)
        GL_CALL(glEnable(GL_DEPTH_TEST));
    else
        GL_CALL(glDisable(GL_DEPTH_TEST));
}

void GLRenderer::clearPendingDepth()
{
    if (isRecordingFrame())
        return; // a recorded frame clears depth where it draws, when it is drawn
    if (m_depthTest && m_depthClearPending && m_targets.empty())
    {
        GL_CALL(glClear(GL_DEPTH_BUFFER_BIT));
        m_depthClearPending = false;
    }
}

void GLRenderer::setProjection(const Mat4& projection)
{
    if (sameMatrix(projection, m_projection))
        return;
    flush();
    m_projection = projection;
}

void GLRenderer::pushTarget(RenderTarget* target)
{
    if (!target)
    {
        ENGINE_ASSERT(false, "pushTarget without a target");
        return;
    }
    flush();
    if (isRecordingFrame() && m_record.usesTexture(textureName(target->getTexture())))
        drawRecordingNow();
    target->markDrawn();
    m_targets.push_back({Ref<RenderTarget>(target), m_projection, m_clipped, m_clip});
    m_projection =
        orthographicFor(Size(static_cast<float>(target->getWidth()), static_cast<float>(target->getHeight())));
    m_clipped = false;
    bindCurrentTarget();
    applyClip();
}

// The flush comes first, while the popped target is still bound, and pop_back precedes
// bindCurrentTarget, which picks its framebuffer from the top of the stack.
void GLRenderer::popTarget()
{
    if (m_targets.empty())
    {
        ENGINE_ASSERT(false, "popTarget without a pushed target");
        return;
    }
    flush();
    m_projection = m_targets.back().savedProjection;
    m_clipped = m_targets.back().savedClipped;
    m_clip = m_targets.back().savedClip;
    m_targets.pop_back();
    bindCurrentTarget();
    applyClip();
    clearPendingDepth();
}

RenderTarget* GLRenderer::getCurrentTarget() const
{
    return m_targets.empty() ? nullptr : m_targets.back().target.get();
}

} // namespace engine
