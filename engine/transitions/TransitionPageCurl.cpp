#include "engine/transitions/TransitionPageCurl.h"

#include "engine/grid/PageTurn3D.h"
#include "engine/render/Renderer.h"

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
        drawScene(renderer, getInScene());
        drawShadow(renderer);
    }
    drawScene(renderer, getOutScene());
}

void TransitionPageCurl::drawShadow(Renderer& renderer) const
{
    // A strip along the fold, dark from where the page lifts to the curl's edge and fading out a
    // little past it; the page, drawn next, covers the part under it.
    const PageTurn3D::Fold fold = m_turn->getFold();
    const Vec2 n = fold.direction, along(-n.y, n.x);
    auto at = [&](float across, float side) { return n * (fold.offset + across) + along * side; };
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
