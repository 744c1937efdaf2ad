/*
 * Slides a node along a straight line whose two ends are fixed at the start, so each update sets
 * an absolute position.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine
{

MoveBy* MoveBy::create(float durationSeconds, Vec2 delta)
{
    return autoreleased(new MoveBy(durationSeconds, delta));
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target ? target->getPosition() : Vec2();
    m_end = m_start + m_delta;
}

void MoveBy::update(float t)
{
    if (!m_target)
        return;
    float x = lerp(m_start.x, m_end.x, t), y = lerp(m_start.y, m_end.y, t);
    // With m_step 0.5, an offset of 0.7 becomes round(1.4) * 0.5 = 0.5.
    if (m_step > 0 && t < 1)
    {
        x = m_start.x + std::round((x - m_start.x) / m_step) * m_step;
        y = m_start.y + std::round((y - m_start.y) / m_step) * m_step;
    }
    m_target->setPosition(x, y);
}

MoveTo* MoveTo::create(float durationSeconds, Vec2 end)
{
    return autoreleased(new MoveTo(durationSeconds, end));
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    m_delta = m_destination - m_start;
    // Assigned directly, since start + (destination - start) can miss the destination by float
    // rounding.
    m_end = m_destination;
}

} // namespace engine
