#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace engine
{

/// Moves the node by a fixed offset from where it stands when the action starts.
class MoveBy : public ActionInterval
{
public:
    static MoveBy* create(float durationSeconds, Vec2 delta);
    MoveBy(float durationSeconds, Vec2 delta) : ActionInterval(durationSeconds), m_delta(delta) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_delta;
    Vec2 m_start;
    Vec2 m_end;
};

/// Moves the node to a point; the starting point is read when the action starts.
class MoveTo : public MoveBy
{
public:
    static MoveTo* create(float durationSeconds, Vec2 end);
    MoveTo(float durationSeconds, Vec2 end) : MoveBy(durationSeconds, Vec2()), m_destination(end) {}

    void startWithTarget(Node* target) override;

private:
    Vec2 m_destination;
};

} // namespace engine
