/*
 * Fills a rectangle with one colour. Creation stores straight colour and opacity in the node's own
 * fields, and drawing turns them into one premultiplied, untextured quad.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine
{

LayerColor* LayerColor::create(Color4B color)
{
    Size win = Director::getInstance().getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height)
{
    auto* layer = new LayerColor();
    layer->m_color = Color3B{color.r, color.g, color.b};
    layer->m_opacity = color.a;
    // Replaces the window size that the Layer constructor set.
    layer->setContentSize(Size(width, height));
    return autoreleased(layer);
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world)
{
    // Opacity 0 premultiplies to an all-zero colour, yet some blend functions still change the
    // target with it, so the blend is asked too.
    if (m_opacity == 0 && m_blend.keepsTargetForClearSource())
        return; // full-screen and invisible: the fill would be paid for nothing
    // Integer division rounds down: 200 at opacity 128 gives 25600 / 255 = 100.
    auto premultiply = [this](std::uint8_t c) { return static_cast<std::uint8_t>(c * m_opacity / 255); };
    Color4B color{premultiply(m_color.r), premultiply(m_color.g), premultiply(m_color.b), m_opacity};
    float w = m_contentSize.width, h = m_contentSize.height;
    auto corner = [&](float x, float y)
    {
        Vec2 p = world.apply(Vec2(x, y));
        Vertex v;
        v.x = p.x;
        v.y = p.y;
        v.z = m_vertexZ;
        v.color = color;
        return v;
    };
    Quad quad{corner(0, 0), corner(w, 0), corner(0, h), corner(w, h)};
    renderer.drawQuad(quad, nullptr, m_blend);
}

} // namespace engine
