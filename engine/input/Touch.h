#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine
{

/// One finger. Locations are design points in view orientation (x right, y down from the top);
/// getLocation() gives drawing coordinates (y up), which is what scenes hit-test with.
class Touch : public Object
{
public:
    explicit Touch(int id) : m_id(id) {}

    int getId() const { return m_id; }
    Vec2 getLocationInView() const { return m_point; }
    Vec2 getPreviousLocationInView() const { return m_previous; }
    Vec2 getStartLocationInView() const { return m_start; }
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }

    /// Turns a view point into drawing coordinates. The director installs its own, which follows
    /// the current design size, so touches need nothing of the scene graph; until then view
    /// points are returned as they are.
    using ViewToDrawing = Vec2 (*)(Vec2 viewPoint);
    static void setViewToDrawing(ViewToDrawing convert);

    void setTouchInfo(Vec2 viewPoint);
    void setStart(Vec2 viewPoint);

private:
    int m_id;
    Vec2 m_point;
    Vec2 m_previous;
    Vec2 m_start;
};

} // namespace engine
