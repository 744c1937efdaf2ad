/*
 * Turns an effect value into engine actions and starts them on the node. The shorter overloads
 * fill in zeros and forward to the full one, which converts the 768 x 1024 design window to layout
 * points and picks one helper. Helpers that move the node take its position at the time of the
 * call as their reference, while those that scale it work from the layout's scale and not from the
 * node's own.
 */
#include "Classes/kit/QelActionEffects.h"

#include "Classes/state/Layout.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/EaseBack.h"
#include "engine/actions/EaseBounce.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"

#include <vector>

namespace
{

using engine::FiniteTimeAction;
using engine::Vec2;

// Design points, each relative to the starting position (not cumulative).
const Vec2 ShakeOffsets[] = {{3, 3},  {0, -4}, {-5, 0}, {3, 1}, {3, 3},  {0, -5}, {-5, 0}, {3, 3},
                             {0, -4}, {-5, 0}, {3, 3},  {3, 3}, {0, -4}, {-5, 0}, {3, 3}};
// Fifteen offsets and the return home make 16 steps, 0.48 s in all after the delay.
constexpr float ShakeStepSeconds = 0.03f;

// Wraps wait and action in one sequence, leaving other actions on the node running.
void runAfter(engine::Node* node, float delay, FiniteTimeAction* action)
{
    node->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(delay), action));
}

void slideIn(engine::Node* node, float duration, float delay, Vec2 offset, bool bounce)
{
    // The node must already stand at its final place: home is read before the jump and is where
    // the slide ends. With fy 1, a node at (384, 512) coming from the top waits at (384, 1536)
    // during the delay.
    const Vec2 home = node->getPosition();
    node->setPosition(home + offset);
    engine::MoveTo* move = engine::MoveTo::create(duration, home);
    if (bounce)
        runAfter(node, delay, engine::EaseBounceOut::create(move));
    else
        runAfter(node, delay, engine::EaseBackOut::create(move));
}

void slideOut(engine::Node* node, float duration, float delay, Vec2 offset)
{
    // The target is fixed now, not when the delay ends. With fx 1, a node at x 207 leaving to the
    // left ends at 207 - 768 = -561.
    const Vec2 away = node->getPosition() + offset;
    runAfter(node, delay, engine::EaseBackIn::create(engine::MoveTo::create(duration, away)));
}

// The factors are applied in double and rounded once, so the scales match to the last bit.
float scaled(float scale, double factor)
{
    return static_cast<float>(static_cast<double>(scale) * factor);
}

void pulse(engine::Node* node, float duration, float delay, float s)
{
    // Takes twice the duration after the delay and ends at s, whatever scale the node had before.
    runAfter(node, delay,
             engine::Sequence::createWithTwoActions(engine::ScaleTo::create(duration, scaled(s, 0.8)),
                                                    engine::ScaleTo::create(duration, s)));
}

void shake(engine::Node* node, float delay, float fx, float fy)
{
    // Comes before home is read, so that no running move pulls against the shake. A node caught in
    // mid-slide stays there and shakes around that point.
    node->stopAllActions();
    const Vec2 home = node->getPosition();
    std::vector<FiniteTimeAction*> steps{engine::DelayTime::create(delay)};
    // From home (100, 200) with both factors 1, the first stops are (103, 203), (100, 196) and
    // (95, 200).
    for (const Vec2& offset : ShakeOffsets)
        steps.push_back(engine::MoveTo::create(ShakeStepSeconds, Vec2(home.x + offset.x * fx, home.y + offset.y * fy)));
    // The last offset is (3, 3), so without this step the node would stay displaced.
    steps.push_back(engine::MoveTo::create(ShakeStepSeconds, home));
    node->runAction(engine::Sequence::create(steps));
}

void jelly(engine::Node* node, float duration, float s)
{
    // Width and height take turns at 1.2 times s, two swings each, before both settle at s; five
    // steps in all.
    const float wide = scaled(s, 1.2);
    node->runAction(engine::Sequence::create({
        engine::ScaleTo::create(duration, wide, s),
        engine::ScaleTo::create(duration, s, wide),
        engine::ScaleTo::create(duration, wide, s),
        engine::ScaleTo::create(duration, s, wide),
        engine::ScaleTo::create(duration, s),
    }));
}

} // namespace

void QelActionEffects::QelEntryAction(engine::Node* node, float duration, float delay, ActionEffects effect)
{
    // A null node is ignored, so callers may pass an item that was not created.
    if (!node)
        return;
    const float fx = layoutFx();
    const float fy = layoutFy();
    const float width = 768 * fx;
    const float height = 1024 * fy;
    // Shake does not use the duration, as its steps have a fixed length, and Jelly does not use
    // the delay.
    switch (effect)
    {
    case FromTop:
        return slideIn(node, duration, delay, Vec2(0, height), false);
    case FromBottom:
        return slideIn(node, duration, delay, Vec2(0, -height), false);
    case FromLeft:
        return slideIn(node, duration, delay, Vec2(-width, 0), false);
    case FromRight:
        return slideIn(node, duration, delay, Vec2(width, 0), true);
    case ToTop:
        return slideOut(node, duration, delay, Vec2(0, height));
    case ToBottom:
        return slideOut(node, duration, delay, Vec2(0, -height));
    case ToLeft:
        return slideOut(node, duration, delay, Vec2(-width, 0));
    case ToRight:
        return slideOut(node, duration, delay, Vec2(width, 0));
    case Pulse:
        return pulse(node, duration, delay, layoutScale());
    case Shake:
        return shake(node, delay, fx, fy);
    case Jelly:
        return jelly(node, duration, layoutScale());
    }
    // Any other value selects no effect and leaves the node untouched.
}

void QelActionEffects::QelEntryAction(engine::Node* node, float duration, ActionEffects effect)
{
    QelEntryAction(node, duration, 0, effect);
}

void QelActionEffects::QelEntryAction(engine::Node* node, ActionEffects effect)
{
    QelEntryAction(node, 0, 0, effect);
}
