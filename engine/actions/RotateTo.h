#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine
{

/// Turns the node to an angle (degrees, clockwise) the short way round, at most half a turn from
/// the angle it has when the action starts; it ends on exactly the angle given.
class RotateTo : public ActionInterval
{
public:
    static RotateTo* create(float durationSeconds, float degreesClockwise);
    RotateTo(float durationSeconds, float degreesClockwise)
        : ActionInterval(durationSeconds), m_destination(degreesClockwise)
    {
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_destination = 0;
    float m_start = 0;
    float m_end = 0;
};

/// Turns the node by an angle (degrees, clockwise) from where it stands when the action starts.
class RotateBy : public ActionInterval
{
public:
    static RotateBy* create(float durationSeconds, float degreesClockwise);
    RotateBy(float durationSeconds, float degreesClockwise) : ActionInterval(durationSeconds), m_angle(degreesClockwise)
    {
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_angle = 0;
    float m_start = 0;
};

} // namespace engine
