#include "engine/transitions/TransitionPageCurl.h"

#include "engine/grid/PageTurn3D.h"
#include "engine/render/GridBase.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine
{

namespace
{
constexpr float ShadowReach = 60;        // points beyond the curl's edge where the shadow has faded
constexpr std::uint8_t ShadowUnder = 90; // alpha next to the curl
constexpr float Long = 4096;             // the strip runs past the window either way

Vertex shadowVertex(Vec2 p, std::uint8_t alpha)
{
    Vertex v;
    v.x = p.x;
    v.y = p.y;
    v.color = Color4B{0, 0, 0, alpha}; // black, premultiplied
    return v;
}
} // namespace

TransitionPageCurl* TransitionPageCurl::create(float durationSeconds, Scene* inScene, Size gridSize,
                                               const std::string& name)
{
    PageTurn3D* turn = PageTurn3D::create(durationSeconds, gridSize);
    TransitionPageCurl* transition = created(new TransitionPageCurl(), durationSeconds, inScene, name);
    if (transition)
    {
        transition->setEffect(turn, false);
        transition->m_turn = turn;
    }
    return transition;
}

bool TransitionPageCurl::showsOnlyOutScene() const
{
    return getProgress() <= 0 && getOutScene() && !isFinished();
}

void TransitionPageCurl::drawScenes(Renderer& renderer)
{
    // Before the page starts to lift it lies flat over the whole window and hides the new
    // scene, whose drawing (on the very frame that made it) would be paid for nothing.
    if (getProgress() > 0)
    {
        // Where the page still lies flat it hides the new scene, which is drawn (and paid for)
        // only past the fold.
        Rect lifted = liftedArea();
        if (lifted.size.width > 0 && lifted.size.height > 0)
        {
            renderer.setClip(lifted);
            drawScene(renderer, getInScene());
            drawShadow(renderer);
            renderer.clearClip();
        }
    }
    drawScene(renderer, getOutScene());
}

Rect TransitionPageCurl::liftedArea() const
{
    // The box around the part of the window past the fold line: the corners on that side and
    // the points where the window's edges cross the line. The page is all that the window shows;
    // the fold is measured in the page's own coordinates, from its bottom-left corner.
    const PageTurn3D::Fold fold = m_turn->getFold();
    const Rect page = pageArea();
    const float left = page.getMinX(), bottom = page.getMinY(), right = page.getMaxX(), top = page.getMaxY();
    const Vec2 corners[4] = {Vec2(left, bottom), Vec2(right, bottom), Vec2(right, top), Vec2(left, top)};
    auto across = [&](Vec2 p)
    { return (p.x - left) * fold.direction.x + (p.y - bottom) * fold.direction.y - fold.offset; };
    float x0 = right, y0 = top, x1 = left, y1 = bottom;
    auto include = [&](Vec2 p)
    {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    };
    for (int k = 0; k < 4; ++k)
    {
        Vec2 a = corners[k], b = corners[(k + 1) % 4];
        float da = across(a), db = across(b);
        if (da > 0)
            include(a);
        if ((da > 0) != (db > 0))
            include(a + (b - a) * (da / (da - db)));
    }
    if (x1 <= x0 || y1 <= y0)
        return Rect();
    // A point of margin keeps the new scene's edge under the page's own edge.
    x0 = std::max(left, x0 - 1), y0 = std::max(bottom, y0 - 1);
    x1 = std::min(right, x1 + 1), y1 = std::min(top, y1 + 1);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect TransitionPageCurl::pageArea() const
{
    if (const GridBase* grid = getOutScene() ? getOutScene()->getGrid() : nullptr)
    {
        Vec2 origin = grid->getCaptureOrigin();
        Size size = grid->getCaptureSize();
        return Rect(origin.x, origin.y, size.width, size.height);
    }
    return Director::getInstance().getVisibleRect();
}

void TransitionPageCurl::drawShadow(Renderer& renderer) const
{
    // A strip along the fold, dark from where the page lifts to the curl's edge and fading out a
    // little past it; the page, drawn next, covers the part under it.
    const PageTurn3D::Fold fold = m_turn->getFold();
    const Vec2 n = fold.direction, along(-n.y, n.x), origin = pageArea().origin;
    auto at = [&](float across, float side) { return origin + n * (fold.offset + across) + along * side; };
    auto band = [&](float from, std::uint8_t fromAlpha, float to, std::uint8_t toAlpha)
    {
        Quad quad{shadowVertex(at(from, -Long), fromAlpha), shadowVertex(at(to, -Long), toAlpha),
                  shadowVertex(at(from, Long), fromAlpha), shadowVertex(at(to, Long), toAlpha)};
        renderer.drawQuad(quad, nullptr, BlendFunc::premultiplied());
    };
    band(0, ShadowUnder, fold.radius, ShadowUnder);
    band(fold.radius, ShadowUnder, fold.radius + ShadowReach, 0);
}

} // namespace engine
