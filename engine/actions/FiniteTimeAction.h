#pragma once

#include "engine/scene/Action.h"

namespace engine
{

/// An action with a known duration in seconds (zero for instant actions). Sequences, spawns and
/// repeats are made of these and drive them through `update(t)`.
class FiniteTimeAction : public Action
{
public:
    /// Times closer than this count as equal, so that 60 steps of 1/60 s make exactly 1 s even
    /// though the frame time is a float; it is far below one frame.
    static constexpr double TimeTolerance = 1e-5;

    float getDuration() const { return m_duration; }
    /// True when the action takes no time: it completes in the update that reaches it.
    bool isZeroLength() const { return m_duration <= TimeTolerance; }

protected:
    explicit FiniteTimeAction(float durationSeconds) : m_duration(durationSeconds > 0 ? durationSeconds : 0) {}

    float m_duration = 0;
};

} // namespace engine
