/*
 * Keeps a framebuffer that draws into a texture, and carries it through the loss of a graphics
 * context. The pixels go to memory when contents are preserved and return through the texture once
 * the framebuffer is made again; a draw or clear in between drops that copy. A zero framebuffer
 * name stands for having no context, and the methods that clear, preserve or read pixels check it
 * before calling GL.
 */
#include "engine/render/RenderTarget.h"

#include "engine/core/Log.h"
#include "engine/render/GLCheck.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Image.h"

#include <algorithm>
#include <cstring>

namespace engine
{

namespace
{

/// Restores the framebuffer binding it found, so that a target made or read while another is
/// bound leaves the renderer's drawing where it was.
class FramebufferBindingGuard
{
public:
    FramebufferBindingGuard() { GL_CALL(glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_saved)); }
    ~FramebufferBindingGuard() { GL_CALL(glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_saved))); }
    FramebufferBindingGuard(const FramebufferBindingGuard&) = delete;
    FramebufferBindingGuard& operator=(const FramebufferBindingGuard&) = delete;

private:
    GLint m_saved = 0;
};

// Divides each colour by its alpha, rounding to nearest: 64 at alpha 128 gives (16320 + 64) / 128
// = 128. A colour above its alpha would pass 255 and is capped; alpha 0 gives black, which also
// avoids dividing by zero.
void unpremultiply(std::vector<std::uint8_t>& rgba)
{
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
    {
        unsigned a = rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
    }
}

} // namespace

RenderTarget::RenderTarget() : GLResource(Stage::Framebuffers) {}

RenderTarget* RenderTarget::create(int width, int height, bool withDepth)
{
    Texture2D* texture = Texture2D::createEmpty(width, height);
    if (!texture)
    {
        logError("Cannot create a render target of %dx%d", width, height);
        return nullptr;
    }
    auto* target = new RenderTarget();
    target->m_texture = texture;
    target->m_width = width;
    target->m_height = height;
    target->m_withDepth = withDepth;
    // Without a context the framebuffer is made when it comes back.
    if (!GLResource::isContextLost() && !target->makeFramebuffer(withDepth))
    {
        target->release();
        return nullptr;
    }
    return autoreleased(target);
}

// Needs a current context and an existing texture to attach. On failure the generated names stay
// in the members, where the destructor finds them to delete.
bool RenderTarget::makeFramebuffer(bool withDepth)
{
    FramebufferBindingGuard guard;
    GL_CALL(glGenFramebuffers(1, &m_framebuffer));
    GL_CALL(glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer));
    GL_CALL(glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->getName(), 0));
    if (withDepth)
    {
        GL_CALL(glGenRenderbuffers(1, &m_depthBuffer));
        GL_CALL(glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer));
        GL_CALL(glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, m_width, m_height));
        GL_CALL(glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer));
    }
    GLenum status = GL_CALL_VALUE(glCheckFramebufferStatus(GL_FRAMEBUFFER));
    if (status != GL_FRAMEBUFFER_COMPLETE)
    {
        logError("Cannot create a render target of %dx%d (framebuffer status 0x%04x)", m_width, m_height, status);
        return false;
    }
    return true;
}

RenderTarget::~RenderTarget()
{
    if (m_framebuffer)
        GL_CALL(glDeleteFramebuffers(1, &m_framebuffer));
    if (m_depthBuffer)
        GL_CALL(glDeleteRenderbuffers(1, &m_depthBuffer));
}

void RenderTarget::setKeepsContent(bool keeps)
{
    m_keepsContent = keeps;
    if (!keeps)
        m_kept.clear();
}

// The names died with their context, so they are dropped without a delete call: in a new context
// the same numbers may belong to other objects.
void RenderTarget::forgetGLObjects()
{
    m_framebuffer = 0;
    m_depthBuffer = 0;
}

void RenderTarget::remakeGLObjects()
{
    m_framebuffer = 0;
    m_depthBuffer = 0;
    // The texture was made again (empty) before any framebuffer.
    if (!makeFramebuffer(m_withDepth))
        return;
    // The copy is bottom row first, as glReadPixels gave it, so it goes back without flipping. If
    // the framebuffer could not be made, the early return leaves the copy in place.
    if (!m_kept.empty())
        m_texture->replacePixels(m_kept.data());
    m_kept.clear();
}

void RenderTarget::preserveGLContents()
{
    // Without a framebuffer nothing can be read, and a copy taken earlier stays as it is.
    if (!m_keepsContent || !m_framebuffer)
        return;
    m_kept.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4);
    FramebufferBindingGuard guard;
    GL_CALL(glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer));
    // The buffer has no room for padding between rows: at width 3 a row is 12 bytes, which an
    // alignment of 8 would stretch to 16.
    GL_CALL(glPixelStorei(GL_PACK_ALIGNMENT, 1));
    GL_CALL(glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, m_kept.data()));
}

void RenderTarget::markDrawn()
{
    m_kept.clear();
    if (m_texture)
        m_texture->markContentChanged();
}

void RenderTarget::clear(Color4F color)
{
    // Comes before the context check, so that a clear made without a context still discards the
    // old copy and it cannot reappear later.
    markDrawn();
    if (!m_framebuffer)
        return; // no context: the target comes back empty anyway
    FramebufferBindingGuard guard;
    GLboolean mask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    GLfloat previous[4] = {0, 0, 0, 0};
    GL_CALL(glGetBooleanv(GL_COLOR_WRITEMASK, mask));
    GL_CALL(glGetFloatv(GL_COLOR_CLEAR_VALUE, previous));
    GLboolean scissor = GL_CALL_VALUE(glIsEnabled(GL_SCISSOR_TEST));
    GL_CALL(glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer));
    // Both the scissor test and the colour mask limit glClear, so they are lifted for the call and
    // put back afterwards.
    GL_CALL(glDisable(GL_SCISSOR_TEST));
    GL_CALL(glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE));
    GL_CALL(glClearColor(color.r, color.g, color.b, color.a));
    GL_CALL(glClear(GL_COLOR_BUFFER_BIT | (m_depthBuffer ? GL_DEPTH_BUFFER_BIT : 0)));
    GL_CALL(glClearColor(previous[0], previous[1], previous[2], previous[3]));
    GL_CALL(glColorMask(mask[0], mask[1], mask[2], mask[3]));
    if (scissor)
        GL_CALL(glEnable(GL_SCISSOR_TEST));
}

Image RenderTarget::readPixelsRaw() const
{
    const auto rowBytes = static_cast<std::size_t>(m_width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(m_height));
    if (!m_framebuffer)
        return Image(); // no context, nothing to read
    {
        FramebufferBindingGuard guard;
        GL_CALL(glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer));
        GL_CALL(glPixelStorei(GL_PACK_ALIGNMENT, 1));
        GL_CALL(glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data()));
    }
    // GL reads the bottom row first; pictures and PNG files start at the top.
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // With a height of 3, row 0 of the result comes from row 2 of what was read.
    for (int y = 0; y < m_height; ++y)
        std::memcpy(&topDown[static_cast<std::size_t>(y) * rowBytes],
                    &bottomUp[static_cast<std::size_t>(m_height - 1 - y) * rowBytes], rowBytes);
    return Image(m_width, m_height, std::move(topDown));
}

Image RenderTarget::readPixels() const
{
    // Converts the copy in memory only; the texture keeps its premultiplied values.
    Image image = readPixelsRaw();
    unpremultiply(image.getData());
    return image;
}

} // namespace engine
