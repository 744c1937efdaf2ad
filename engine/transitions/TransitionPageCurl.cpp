#include "engine/transitions/TransitionPageCurl.h"

#include "engine/grid/PageTurn3D.h"
#include "engine/render/GridBase.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
        // only past the fold: in a few bands of rows, each as wide as the part past the fold
        // within it, for the fold runs aslant and one box round it all would hold as much again
        // under the flat page.
        LiftedBands bands = liftedBands();
        for (int k = 0; k < bands.count; ++k)
        {
            renderer.setClip(bands.areas[k]);
            drawScene(renderer, getInScene());
            drawShadow(renderer);
        }
        renderer.clearClip();
    }
    drawScene(renderer, getOutScene());
}

std::vector<Vec2> TransitionPageCurl::liftedPolygon() const
{
    // The page is all that the window shows; the fold is measured in the page's own coordinates,
    // from its bottom-left corner, and the part past it is a convex polygon.
    const PageTurn3D::Fold fold = m_turn->getFold();
    const Rect page = pageArea();
    const float left = page.getMinX(), bottom = page.getMinY(), right = page.getMaxX(), top = page.getMaxY();
    const Vec2 corners[4] = {Vec2(left, bottom), Vec2(right, bottom), Vec2(right, top), Vec2(left, top)};
    auto across = [&](Vec2 p)
    { return (p.x - left) * fold.direction.x + (p.y - bottom) * fold.direction.y - fold.offset; };
    std::vector<Vec2> lifted;
    for (int k = 0; k < 4; ++k)
    {
        Vec2 a = corners[k], b = corners[(k + 1) % 4];
        float da = across(a), db = across(b);
        if (da > 0)
            lifted.push_back(a);
        if ((da > 0) != (db > 0))
            lifted.push_back(a + (b - a) * (da / (da - db)));
    }
    return lifted;
}

TransitionPageCurl::LiftedBands TransitionPageCurl::liftedBands() const
{
    const std::vector<Vec2> lifted = liftedPolygon();
    const Rect page = pageArea();
    const float left = page.getMinX(), bottom = page.getMinY(), right = page.getMaxX(), top = page.getMaxY();
    LiftedBands bands;
    if (lifted.size() < 3)
        return bands;
    float y0 = top, y1 = bottom;
    for (Vec2 p : lifted)
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    // The bands meet on whole rows of frame pixels: a clip is widened to whole pixels, and two
    // bands sharing a row would draw it twice. A point of margin all round keeps the new scene's
    // edge under the page's own edge.
    const View& view = Director::getInstance().getView();
    const float scale = view.getViewport().size.height / view.getDesignResolutionSize().height;
    const float origin = view.getViewport().origin.y;
    auto row = [&](float y) { return origin + y * scale; };
    auto point = [&](float pixelRow) { return (pixelRow - origin) / scale; };
    const float firstRow = std::floor(row(std::max(bottom, y0 - 1)));
    const float lastRow = std::ceil(row(std::min(top, y1 + 1)));
    for (int k = 0; k < Bands; ++k)
    {
        float from = firstRow + std::floor((lastRow - firstRow) * k / Bands);
        float to = firstRow + std::floor((lastRow - firstRow) * (k + 1) / Bands);
        if (to <= from)
            continue;
        float x0 = right, x1 = left;
        for (float x : spanAcross(lifted, point(from), point(to)))
            x0 = std::min(x0, x), x1 = std::max(x1, x);
        x0 = std::max(left, x0 - 1), x1 = std::min(right, x1 + 1);
        if (x1 <= x0)
            continue;
        // A quarter of a pixel inside the band's rows, so that rounding outwards gives exactly them.
        float b0 = point(from + 0.25f), b1 = point(to - 0.25f);
        bands.areas[bands.count++] = Rect(x0, b0, x1 - x0, b1 - b0);
    }
    return bands;
}

std::vector<float> TransitionPageCurl::spanAcross(const std::vector<Vec2>& polygon, float y0, float y1)
{
    // The x of every corner between the two lines and of every crossing of an edge with them.
    std::vector<float> xs;
    for (std::size_t k = 0; k < polygon.size(); ++k)
    {
        Vec2 a = polygon[k], b = polygon[(k + 1) % polygon.size()];
        if (a.y >= y0 && a.y <= y1)
            xs.push_back(a.x);
        for (float y : {y0, y1})
            if ((a.y < y) != (b.y < y))
                xs.push_back(a.x + (b.x - a.x) * ((y - a.y) / (b.y - a.y)));
    }
    return xs;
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
