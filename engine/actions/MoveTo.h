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
    /// Lets the node stand only on multiples of `points` away from where it started, until it
    /// arrives exactly (0, the default: anywhere). A slow move of a few points then changes the
    /// picture when it has gone a part of a pixel, not by a twentieth of one every frame.
    void setStep(float points) { m_step = points; }

protected:
    Vec2 m_delta;
    Vec2 m_start;
    Vec2 m_end;
    float m_step = 0;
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
