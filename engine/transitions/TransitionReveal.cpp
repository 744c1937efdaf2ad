/*
 * Wipes between two scenes by drawing one whole and then part of a captured picture of the other
 * on top. The shape decides which scene is captured: the old one for CentreIn, the new one
 * otherwise. Radial shapes cut the picture with a triangle fan built from the progress, the others
 * with a rectangle. The shape is worked out afresh from the progress on each draw.
 */
#include "engine/transitions/TransitionReveal.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
constexpr float Pi = 3.14159265358979f;

/// The point where a ray from the centre at `angle` (radians clockwise from straight up) leaves
/// a w x h window.
Vec2 borderPoint(Size window, float angle)
{
    const float cx = window.width * 0.5f, cy = window.height * 0.5f;
    const float dx = std::sin(angle), dy = std::cos(angle);
    // The nearer of the side and the top or bottom edge ends the ray. An axis the ray hardly moves
    // along is skipped to avoid dividing by almost zero; sine and cosine are never both that
    // small, so one limit applies.
    float reach = 1e9f;
    if (std::fabs(dx) > 1e-6f)
        reach = std::min(reach, cx / std::fabs(dx));
    if (std::fabs(dy) > 1e-6f)
        reach = std::min(reach, cy / std::fabs(dy));
    return Vec2(cx + dx * reach, cy + dy * reach);
}
} // namespace

TransitionReveal* TransitionReveal::create(float durationSeconds, Scene* inScene, RevealShape shape,
                                           const std::string& name)
{
    TransitionReveal* transition = created(new TransitionReveal(), durationSeconds, inScene, name);
    if (transition)
        transition->m_shape = shape;
    return transition;
}

std::vector<Vec2> TransitionReveal::radialFan(Size window, float t, bool clockwise)
{
    const float sweep = std::clamp(t, 0.0f, 1.0f) * 2 * Pi;
    // Corner angles clockwise from up: the fan must turn at every corner it passes.
    const float cornerAngle = std::atan2(window.width * 0.5f, window.height * 0.5f);
    const float corners[] = {cornerAngle, Pi - cornerAngle, Pi + cornerAngle, 2 * Pi - cornerAngle};
    std::vector<Vec2> fan{Vec2(window.width * 0.5f, window.height * 0.5f), borderPoint(window, 0)};
    // Corners are in ascending order, so the points follow the border. At t = 0.5 in an 800 x 600
    // window the fan is (400,300), (400,600), (800,600), (800,0), (400,0). The strict comparison
    // leaves a corner lying exactly at the sweep to the closing point.
    for (float corner : corners)
        if (corner < sweep)
            fan.push_back(borderPoint(window, corner));
    fan.push_back(borderPoint(window, sweep));
    if (!clockwise)
        for (Vec2& p : fan)
            p.x = window.width - p.x;
    return fan;
}

Rect TransitionReveal::revealedRect(float t) const
{
    Size win = Director::getInstance().getWinSize();
    switch (m_shape)
    {
    case RevealShape::BarHorizontal:
        return Rect(0, 0, win.width * t, win.height);
    case RevealShape::BarVertical:
        return Rect(0, 0, win.width, win.height * t);
    case RevealShape::CentreIn:
        // Turns progress into the size still left, so the centred formula below serves both
        // directions: at t = 0.25 in an 800 x 600 window, CentreIn gives 600 x 450 at (100, 75).
        t = 1 - t;
        break;
    default:
        break;
    }
    return Rect(win.width * (1 - t) * 0.5f, win.height * (1 - t) * 0.5f, win.width * t, win.height * t);
}

void TransitionReveal::drawScenes(Renderer& renderer)
{
    const float t = getProgress();
    const bool oldInside = m_shape == RevealShape::CentreIn;
    Scene* under = oldInside ? getInScene() : getOutScene();
    Scene* inside = oldInside ? getOutScene() : getInScene();
    drawScene(renderer, under);
    Texture2D* picture = m_picture.capture(renderer, inside);
    if (!picture)
    {
        // Without a picture no partial shape can be drawn, so the wipe becomes a hard cut at half
        // progress, whichever scene is inside.
        if (oldInside ? t < 0.5f : t >= 0.5f)
            drawScene(renderer, inside);
        return;
    }
    if (m_shape == RevealShape::RadialCW || m_shape == RevealShape::RadialCCW)
        SceneTexture::drawFan(renderer, picture,
                              radialFan(Director::getInstance().getWinSize(), t, m_shape == RevealShape::RadialCW));
    else
        SceneTexture::drawPart(renderer, picture, revealedRect(t));
}

} // namespace engine
