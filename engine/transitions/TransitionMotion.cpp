#include "engine/transitions/TransitionMotion.h"

#include "engine/actions/Easing.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
constexpr float Pi = 3.14159265358979f;
constexpr float Tiny = 0.001f; // a scale that shows nothing yet keeps the transform invertible

Size window()
{
    return Director::getInstance().getWinSize();
}

/// All that the window shows; a scene fills it.
Rect visible()
{
    return Director::getInstance().getVisibleRect();
}

float easeOut(float t)
{
    return static_cast<float>(easing::rateOut(t, 2));
}

/// Where a scene that fills the window stands when it is just outside `edge`.
Vec2 outside(SceneEdge edge)
{
    Size win = visible().size;
    switch (edge)
    {
    case SceneEdge::Left:
        return Vec2(-win.width, 0);
    case SceneEdge::Right:
        return Vec2(win.width, 0);
    case SceneEdge::Top:
        return Vec2(0, win.height);
    case SceneEdge::Bottom:
        break;
    }
    return Vec2(0, -win.height);
}

void place(Scene* scene, Vec2 position, float scale, float rotation, bool visible)
{
    if (!scene)
        return;
    scene->setPosition(position);
    scene->setScale(std::max(scale, Tiny));
    scene->setRotation(rotation);
    scene->setVisible(visible);
}

/// The part of the window that an unscaled scene filling it covers where it stands.
Rect standing(const Scene* scene)
{
    if (!scene)
        return Rect();
    Rect v = visible();
    Vec2 p = scene->getPosition();
    float x0 = std::max(v.getMinX(), v.getMinX() + p.x), y0 = std::max(v.getMinY(), v.getMinY() + p.y);
    float x1 = std::min(v.getMaxX(), v.getMaxX() + p.x), y1 = std::min(v.getMaxY(), v.getMaxY() + p.y);
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

/// What is left of `area` beside `cover`, both spanning the window's height (or, for the other,
/// its width): the side of `area` that `cover` does not reach.
Rect besideAlongX(Rect area, const Rect& cover)
{
    if (cover.size.width <= 0 || area.size.width <= 0)
        return area;
    float x0 = area.getMinX(), x1 = area.getMaxX();
    if (cover.getMinX() <= x0)
        x0 = std::max(x0, cover.getMaxX());
    else
        x1 = std::min(x1, cover.getMinX());
    return Rect(x0, area.getMinY(), std::max(0.0f, x1 - x0), area.size.height);
}

Rect besideAlongY(Rect area, const Rect& cover)
{
    if (cover.size.height <= 0 || area.size.height <= 0)
        return area;
    float y0 = area.getMinY(), y1 = area.getMaxY();
    if (cover.getMinY() <= y0)
        y0 = std::max(y0, cover.getMaxY());
    else
        y1 = std::min(y1, cover.getMinY());
    return Rect(area.getMinX(), y0, area.size.width, std::max(0.0f, y1 - y0));
}

void drawWithin(Renderer& renderer, Scene* scene, const Rect& area)
{
    if (!scene || area.size.width <= 0 || area.size.height <= 0)
        return;
    renderer.setClip(area);
    scene->visit(renderer, AffineTransform::identity());
    renderer.clearClip();
}

/// 0 to 1 over the part [from, to] of the progress.
float within(float t, float from, float to)
{
    return std::clamp((t - from) / (to - from), 0.0f, 1.0f);
}
} // namespace

TransitionMoveIn* TransitionMoveIn::create(float durationSeconds, Scene* inScene, SceneEdge edge, bool push,
                                           const std::string& name)
{
    TransitionMoveIn* transition = created(new TransitionMoveIn(), durationSeconds, inScene, name);
    if (transition)
    {
        transition->m_edge = edge;
        transition->m_push = push;
    }
    return transition;
}

void TransitionMoveIn::updateEffect(float t)
{
    const float k = easeOut(t);
    const Vec2 start = outside(m_edge);
    place(getInScene(), start * (1 - k), 1, 0, true);
    if (m_push)
        place(getOutScene(), start * -k, 1, 0, true);
}

bool TransitionMoveIn::showsOnlyOutScene() const
{
    return getProgress() <= 0 && getOutScene() && !isFinished();
}

void TransitionMoveIn::drawScenes(Renderer& renderer)
{
    // The new scene covers the old one where it stands, so the old one is drawn (and its fill
    // paid for) only beside it; content lying past a scene's own edges stays off the other.
    Rect inArea = standing(getInScene());
    Rect outArea = standing(getOutScene());
    if (m_edge == SceneEdge::Left || m_edge == SceneEdge::Right)
        outArea = besideAlongX(outArea, inArea);
    else
        outArea = besideAlongY(outArea, inArea);
    drawWithin(renderer, getOutScene(), outArea);
    drawWithin(renderer, getInScene(), inArea);
}

TransitionJumpAndZoom* TransitionJumpAndZoom::create(float durationSeconds, Scene* inScene, const std::string& name)
{
    return created(new TransitionJumpAndZoom(), durationSeconds, inScene, name);
}

void TransitionJumpAndZoom::updateEffect(float t)
{
    // Quarters: the old scene shrinks, jumps out; the new one jumps in, grows.
    const Size win = window();
    const float height = win.width * 0.25f;
    auto hop = [&](float k) { return height * std::fabs(std::sin(k * Pi * 2)); }; // two hops
    float out = within(t, 0.25f, 0.5f), in = within(t, 0.5f, 0.75f);
    place(getOutScene(), Vec2(-win.width * out, hop(out)), 1 - 0.5f * within(t, 0, 0.25f), 0, t < 0.5f);
    place(getInScene(), Vec2(win.width * (1 - in), hop(in)), 0.5f + 0.5f * within(t, 0.75f, 1), 0, t >= 0.5f);
}

TransitionSpinZoom* TransitionSpinZoom::create(float durationSeconds, Scene* inScene, const std::string& name)
{
    return created(new TransitionSpinZoom(), durationSeconds, inScene, name);
}

void TransitionSpinZoom::updateEffect(float t)
{
    float out = within(t, 0, 0.5f), in = within(t, 0.5f, 1);
    place(getOutScene(), Vec2(0, 0), 1 - out, 720 * out, t < 0.5f);
    place(getInScene(), Vec2(0, 0), in, -720 * (1 - in), t >= 0.5f);
}

TransitionShrinkAndGrow* TransitionShrinkAndGrow::create(float durationSeconds, Scene* inScene, const std::string& name)
{
    return created(new TransitionShrinkAndGrow(), durationSeconds, inScene, name);
}

void TransitionShrinkAndGrow::startEffect()
{
    if (getOutScene())
        getOutScene()->setAnchorPoint(Vec2(2.0f / 3.0f, 0.5f));
    getInScene()->setAnchorPoint(Vec2(1.0f / 3.0f, 0.5f));
}

void TransitionShrinkAndGrow::updateEffect(float t)
{
    const float k = easeOut(t);
    place(getOutScene(), Vec2(0, 0), 1 - k, 0, true);
    place(getInScene(), Vec2(0, 0), k, 0, true);
}

} // namespace engine
