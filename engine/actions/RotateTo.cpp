#include "engine/actions/RotateTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine
{

RotateTo* RotateTo::create(float durationSeconds, float degreesClockwise)
{
    return autoreleased(new RotateTo(durationSeconds, degreesClockwise));
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    const float current = target ? target->getRotation() : 0;
    float turn = std::fmod(m_destination - current, 360.0f);
    if (turn > 180)
        turn -= 360;
    if (turn < -180)
        turn += 360;
    // Started from the equivalent angle that lies `turn` before the destination, so that the node
    // ends on exactly the angle asked for.
    m_end = m_destination;
    m_start = m_destination - turn;
}

void RotateTo::update(float t)
{
    if (m_target)
        m_target->setRotation(lerp(m_start, m_end, t));
}

RotateBy* RotateBy::create(float durationSeconds, float degreesClockwise)
{
    return autoreleased(new RotateBy(durationSeconds, degreesClockwise));
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target ? target->getRotation() : 0;
}

void RotateBy::update(float t)
{
    if (m_target)
        m_target->setRotation(lerp(m_start, m_start + m_angle, t));
}

} // namespace engine
