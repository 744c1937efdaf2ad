#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine
{

class Image;
class Texture2D;

/// An offscreen RGBA framebuffer with its colour texture. While pushed on the renderer, drawing
/// goes into it with an orthographic projection of its own size.
class RenderTarget : public Object
{
public:
    static RenderTarget* create(int width, int height);
    ~RenderTarget() override;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    Texture2D* getTexture() const { return m_texture.get(); }
    std::uint32_t getFramebuffer() const { return m_framebuffer; }

    /// Clears the whole target to `color` (binds it briefly if it is not current).
    void clear(Color4F color);
    /// Reads the target back as an image with rows top-down, as PNG files store them.
    /// Colours are returned un-premultiplied (straight alpha).
    Image readPixels() const;

private:
    RenderTarget() = default;

    Ref<Texture2D> m_texture;
    std::uint32_t m_framebuffer = 0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace engine
