/*
 * Draws a scene into a window-sized render target and draws the resulting texture back as a
 * rectangle, a triangle fan or a quad turned in 3-D. A transition calls capture first and hands
 * the returned texture to one of the static drawing methods. Those place vertices through texel,
 * which derives texture coordinates from the window position, so each part shows what the scene
 * had there. Colours are premultiplied throughout, matching the blend function used.
 */
#include "engine/transitions/SceneTexture.h"

#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine
{

namespace
{
Size window()
{
    return Director::getInstance().getWinSize();
}

/// A vertex at a window point showing the texel that the capture holds there.
Vertex texel(Vec2 p, Color4B color)
{
    Size win = window();
    Vertex v;
    v.x = p.x;
    v.y = p.y;
    v.color = color;
    // On a window 800 wide, x = 200 gives u = 0.25. An empty window gives 0 instead of dividing by
    // zero.
    v.u = win.width > 0 ? p.x / win.width : 0;
    v.v = win.height > 0 ? p.y / win.height : 0; // render targets are bottom-up
    return v;
}
} // namespace

SceneTexture::SceneTexture() = default;
SceneTexture::~SceneTexture() = default;

Texture2D* SceneTexture::capture(Renderer& renderer, Node* scene)
{
    // The target is made once and reused. A failure is remembered, so creation is not tried again
    // on each frame.
    if (!m_target && !m_failed)
    {
        Size win = window();
        m_target =
            RenderTarget::create(static_cast<int>(std::ceil(win.width)), static_cast<int>(std::ceil(win.height)));
        m_failed = !m_target;
    }
    if (!m_target)
        return nullptr;
    // The push and the pop must stay paired, or later drawing would still land in the picture. A
    // null scene leaves it plain black.
    renderer.pushTarget(m_target.get());
    renderer.clear(Color4F{0, 0, 0, 1});
    if (scene)
        scene->visit(renderer, AffineTransform::identity());
    renderer.popTarget();
    return m_target->getTexture();
}

void SceneTexture::drawPart(Renderer& renderer, Texture2D* texture, const Rect& area, std::uint8_t opacity)
{
    if (area.size.width <= 0 || area.size.height <= 0)
        return;
    // Opacity scales colour and alpha alike: 128 in all four channels shows the picture at about
    // half strength.
    Color4B color{opacity, opacity, opacity, opacity}; // premultiplied white
    Quad quad{texel(area.origin, color), texel(Vec2(area.getMaxX(), area.getMinY()), color),
              texel(Vec2(area.getMinX(), area.getMaxY()), color), texel(Vec2(area.getMaxX(), area.getMaxY()), color)};
    renderer.drawQuad(quad, texture, BlendFunc::premultiplied());
}

void SceneTexture::drawFan(Renderer& renderer, Texture2D* texture, const std::vector<Vec2>& fan)
{
    if (fan.size() < 3)
        return;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    for (Vec2 p : fan)
        vertices.push_back(texel(p, Color4B{}));
    // Each triangle joins point 0 to two neighbours, so five points give (0,1,2), (0,2,3) and
    // (0,3,4).
    for (std::size_t k = 1; k + 1 < fan.size(); ++k)
        indices.insert(indices.end(), {0, static_cast<std::uint16_t>(k), static_cast<std::uint16_t>(k + 1)});
    renderer.drawTriangles(vertices.data(), vertices.size(), indices.data(), indices.size(), texture,
                           BlendFunc::premultiplied(), Mat4::identity());
}

void SceneTexture::drawTurned(Renderer& renderer, Texture2D* texture, const Mat4& model)
{
    Size win = window();
    Vertex vertices[4] = {texel(Vec2(0, 0), Color4B{}), texel(Vec2(win.width, 0), Color4B{}),
                          texel(Vec2(0, win.height), Color4B{}), texel(Vec2(win.width, win.height), Color4B{})};
    // The second triangle runs 3, 2, 1 so that both wind the same way.
    static const std::uint16_t indices[] = {0, 1, 2, 3, 2, 1};
    // Saved and put back afterwards, so the perspective camera affects this one draw only.
    Mat4 saved = renderer.getProjection();
    renderer.setProjection(Renderer::perspectiveFor(win));
    renderer.drawTriangles(vertices, 4, indices, 6, texture, BlendFunc::premultiplied(), model);
    renderer.setProjection(saved);
}

void SceneTexture::drawColor(Renderer& renderer, const Rect& area, Color4B color)
{
    // The product is computed as int, so it does not overflow a byte: 200 at alpha 128 gives 25600
    // / 255 = 100.
    auto premultiply = [&](std::uint8_t c) { return static_cast<std::uint8_t>(c * color.a / 255); };
    Color4B pm{premultiply(color.r), premultiply(color.g), premultiply(color.b), color.a};
    Quad quad{texel(area.origin, pm), texel(Vec2(area.getMaxX(), area.getMinY()), pm),
              texel(Vec2(area.getMinX(), area.getMaxY()), pm), texel(Vec2(area.getMaxX(), area.getMaxY()), pm)};
    renderer.drawQuad(quad, nullptr, BlendFunc::premultiplied());
}

} // namespace engine
