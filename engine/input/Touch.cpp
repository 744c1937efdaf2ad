/*
 * Keeps a finger's start, current and previous points in view coordinates and converts them only
 * when asked, through one converter shared by all touches.
 */
#include "engine/input/Touch.h"

namespace engine
{

namespace
{

Vec2 unchanged(Vec2 viewPoint)
{
    return viewPoint;
}

Touch::ViewToDrawing g_viewToDrawing = unchanged;

} // namespace

void Touch::setViewToDrawing(ViewToDrawing convert)
{
    g_viewToDrawing = convert ? convert : unchanged;
}

Vec2 Touch::getLocation() const
{
    return g_viewToDrawing(m_point);
}

Vec2 Touch::getPreviousLocation() const
{
    return g_viewToDrawing(m_previous);
}

void Touch::setTouchInfo(Vec2 viewPoint)
{
    // Saved before m_point is overwritten, so getDelta() covers just the latest step.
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
