#include "engine/transitions/TransitionMotion.h"

#include "engine/actions/Easing.h"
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

float easeOut(float t)
{
    return static_cast<float>(easing::rateOut(t, 2));
}

/// Where a window-sized scene stands when it is just outside `edge`.
Vec2 outside(SceneEdge edge)
{
    Size win = window();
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
