/*
 * Draws a rectangle of a texture as one quad. setTexture and setTextureRect settle what is shown
 * and how large, and draw turns that state into a quad with makeQuad and hands it to the renderer
 * together with the texture and blend pair.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/textures/TextureCache.h"

#include <utility>

namespace engine
{

Sprite* Sprite::create()
{
    return autoreleased(new Sprite());
}

Sprite* Sprite::create(const std::string& file)
{
    Sprite* sprite = createWithTexture(TextureCache::getInstance().addImage(file));
    sprite->m_file = file;
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    auto* sprite = new Sprite();
    sprite->setTexture(texture);
    return autoreleased(sprite);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rectInPixels)
{
    auto* sprite = new Sprite();
    sprite->setTexture(texture);
    sprite->setTextureRect(rectInPixels);
    return autoreleased(sprite);
}

Sprite::Sprite()
{
    m_anchor = Vec2(0.5f, 0.5f);
}

Sprite::~Sprite() = default;

void Sprite::setTexture(Texture2D* texture)
{
    m_texture = texture;
    // Only the first texture sets the rectangle, because setTextureRect raises m_hasRect. A null
    // texture leaves it unset, so the next real one supplies it.
    if (!m_hasRect && texture)
        setTextureRect(Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
}

void Sprite::setTextureRect(const Rect& rectInPixels)
{
    m_rect = rectInPixels;
    m_hasRect = true;
    setContentSize(rectInPixels.size);
}

Quad Sprite::makeQuad(const AffineTransform& t) const
{
    // The corners use the content size, not the rectangle, so resizing the node afterwards
    // stretches the picture.
    float w = m_contentSize.width, h = m_contentSize.height;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1; // v0 is the top row
    if (m_texture)
    {
        float tw = static_cast<float>(m_texture->getPixelsWide());
        float th = static_cast<float>(m_texture->getPixelsHigh());
        // Pixels become fractions of the texture: x from 64 to 128 in a 256 pixel wide texture
        // gives u from 0.25 to 0.5.
        u0 = m_rect.getMinX() / tw;
        u1 = m_rect.getMaxX() / tw;
        v0 = m_rect.getMinY() / th;
        v1 = m_rect.getMaxY() / th;
    }
    // Swapping the edges mirrors the picture inside its own rectangle; the corners stay in place.
    if (m_flipX)
        std::swap(u0, u1);
    if (m_flipY)
        std::swap(v0, v1);
    auto alpha = static_cast<unsigned>(m_opacity);
    // The colour is multiplied by opacity: red 200 at opacity 128 becomes 25600 / 255 = 100.
    Color4B color{static_cast<std::uint8_t>(m_color.r * alpha / 255),
                  static_cast<std::uint8_t>(m_color.g * alpha / 255),
                  static_cast<std::uint8_t>(m_color.b * alpha / 255), m_opacity};
    auto corner = [&](float x, float y, float u, float v)
    {
        Vertex vertex;
        vertex.x = t.a * x + t.c * y + t.tx;
        vertex.y = t.b * x + t.d * y + t.ty;
        vertex.z = m_vertexZ;
        vertex.color = color;
        vertex.u = u;
        vertex.v = v;
        return vertex;
    };
    // Node y points up while v runs down from the top row, so the corners at y = 0 take v1.
    return Quad{corner(0, 0, u0, v1), corner(w, 0, u1, v1), corner(0, h, u0, v0), corner(w, h, u1, v0)};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    // A transparent sprite would still pay its whole fill for no visible change.
    if (m_opacity == 0 && m_blend.keepsTargetForClearSource())
        return;
    renderer.drawQuad(makeQuad(nodeToWorld), m_texture.get(), m_blend);
}

} // namespace engine
