#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace engine
{

/// Jumps the node by an offset along `jumps` parabolic hops of `height` points.
class JumpBy : public ActionInterval
{
public:
    static JumpBy* create(float durationSeconds, Vec2 delta, float height, int jumps);
    JumpBy(float durationSeconds, Vec2 delta, float height, int jumps)
        : ActionInterval(durationSeconds), m_delta(delta), m_height(height), m_jumps(jumps)
    {
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_delta;
    Vec2 m_start;
    float m_height = 0;
    int m_jumps = 1;
};

/// Jumps the node to a point; the starting point is read when the action starts.
class JumpTo : public JumpBy
{
public:
    static JumpTo* create(float durationSeconds, Vec2 end, float height, int jumps);
    JumpTo(float durationSeconds, Vec2 end, float height, int jumps)
        : JumpBy(durationSeconds, Vec2(), height, jumps), m_destination(end)
    {
    }

    void startWithTarget(Node* target) override;

private:
    Vec2 m_destination;
};

} // namespace engine
