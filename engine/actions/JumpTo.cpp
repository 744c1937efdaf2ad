/*
 * Moves the node along a straight line and adds a parabolic lift to y for each hop. JumpTo reuses
 * this by working out its offset at start.
 */
#include "engine/actions/JumpTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine
{

JumpBy* JumpBy::create(float durationSeconds, Vec2 delta, float height, int jumps)
{
    return autoreleased(new JumpBy(durationSeconds, delta, height, jumps));
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target ? target->getPosition() : Vec2();
}

void JumpBy::update(float t)
{
    if (!m_target)
        return;
    if (t == 1.0f)
    {
        m_target->setPosition(m_start + m_delta);
        return;
    }
    // Each hop is a parabola over its share of the time: 0 at both ends, `height` in the middle.
    double hop = std::fmod(static_cast<double>(t) * m_jumps, 1.0);
    // fmod keeps the sign of its first operand, so an ease dipping below 0 can give -0.25, which
    // becomes 0.75.
    if (hop < 0)
        hop += 1.0;
    // For height 100 and 2 jumps, t = 0.125 gives hop 0.25 and lift 75.
    double lift = m_height * 4.0 * hop * (1.0 - hop);
    m_target->setPosition(m_start.x + m_delta.x * t, static_cast<float>(m_start.y + m_delta.y * t + lift));
}

JumpTo* JumpTo::create(float durationSeconds, Vec2 end, float height, int jumps)
{
    return autoreleased(new JumpTo(durationSeconds, end, height, jumps));
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    // The base call must come first, since it reads m_start.
    m_delta = m_destination - m_start;
}

} // namespace engine
