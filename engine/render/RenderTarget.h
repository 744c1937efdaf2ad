#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/GLResource.h"

#include <cstdint>
#include <vector>

namespace engine
{

class Image;
class Texture2D;

/// An offscreen RGBA framebuffer with its colour texture (premultiplied, like every texture).
/// While pushed on the renderer, drawing goes into it with an orthographic projection of its own
/// size. Its texture's row 0 is the bottom row of what was drawn.
///
/// After a graphics context loss the target is made again, empty: most targets are drawn anew
/// every frame. One whose picture must survive (`setKeepsContent`) is put back as it was when
/// the contents were last preserved, provided nothing was drawn into it since.
class RenderTarget : public Object, private GLResource
{
public:
    /// Autoreleased; starts cleared to transparent black. `withDepth` adds a depth buffer (the
    /// headless host's frame, for perspective geometry). Null, with a log line, on failure.
    static RenderTarget* create(int width, int height, bool withDepth = false);
    ~RenderTarget() override;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    Texture2D* getTexture() const { return m_texture.get(); }
    std::uint32_t getFramebuffer() const { return m_framebuffer; }

    /// Clears the whole target to `color`, all channels, leaving every GL binding and mask as it
    /// was. Quads still batched in a renderer are not drawn first: while the target is pushed,
    /// use Renderer::clear instead.
    void clear(Color4F color);
    /// Reads the target back as an image with rows top-down, as PNG files store them, with the
    /// colours un-premultiplied (straight alpha). Flush the renderer (or pop the target) first.
    Image readPixels() const;
    /// The same with the stored values as they are (premultiplied), for exact pixel checks.
    Image readPixelsRaw() const;

    /// Whether the picture is copied to memory when contents are preserved (off by default).
    void setKeepsContent(bool keeps);
    /// Something is about to be drawn into the target: a preserved copy is out of date, and its
    /// texture shows something new.
    void markDrawn();

private:
    RenderTarget();
    bool makeFramebuffer(bool withDepth);
    void forgetGLObjects() override;
    void remakeGLObjects() override;
    void preserveGLContents() override;

    Ref<Texture2D> m_texture;
    std::uint32_t m_framebuffer = 0;
    std::uint32_t m_depthBuffer = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_withDepth = false;
    bool m_keepsContent = false;
    std::vector<std::uint8_t> m_kept; // premultiplied, bottom row first; empty when none
};

} // namespace engine
