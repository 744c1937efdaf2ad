/*
 * Interpolates a node's x and y scale between the values read at start and the end values, which
 * for ScaleBy are also worked out at start.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine
{

ScaleTo* ScaleTo::create(float durationSeconds, float scale)
{
    return create(durationSeconds, scale, scale);
}

ScaleTo* ScaleTo::create(float durationSeconds, float scaleX, float scaleY)
{
    return autoreleased(new ScaleTo(durationSeconds, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (!target)
        return;
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (m_target)
        m_target->setScale(lerp(m_startX, m_endX, t), lerp(m_startY, m_endY, t));
}

ScaleBy* ScaleBy::create(float durationSeconds, float factor)
{
    return create(durationSeconds, factor, factor);
}

ScaleBy* ScaleBy::create(float durationSeconds, float factorX, float factorY)
{
    return autoreleased(new ScaleBy(durationSeconds, factorX, factorY));
}

// The base call must come first, because the end is the scale it just read times the factor: from
// 2 with factor 3 it is 6, and a second start from 6 ends at 18.
void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

} // namespace engine
