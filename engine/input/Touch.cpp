#include "engine/input/Touch.h"

#include "engine/scene/Director.h"

namespace engine
{

Vec2 Touch::getLocation() const
{
    return Director::getInstance().convertToGL(m_point);
}

Vec2 Touch::getPreviousLocation() const
{
    return Director::getInstance().convertToGL(m_previous);
}

void Touch::setTouchInfo(Vec2 viewPoint)
{
    m_previous = m_point;
    m_point = viewPoint;
}

void Touch::setStart(Vec2 viewPoint)
{
    m_start = viewPoint;
    m_point = viewPoint;
    m_previous = viewPoint;
}

} // namespace engine
