#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine
{

/// An action that runs for its duration. Each frame it adds dt to its elapsed time (kept in
/// double) and applies the progress elapsed / duration, clamped to [0, 1]; it is done when the
/// elapsed time reaches the duration. A plain interval action changes nothing (a wait).
class ActionInterval : public FiniteTimeAction
{
public:
    static ActionInterval* create(float durationSeconds);
    explicit ActionInterval(float durationSeconds) : FiniteTimeAction(durationSeconds) {}

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return m_elapsed; }

protected:
    /// Linear blend that lands exactly on `to` at t = 1, so a finished action leaves the exact end value.
    static float lerp(float from, float to, float t) { return t == 1.0f ? to : from + (to - from) * t; }

private:
    double m_elapsed = 0;
    bool m_stepped = false;
};

/// Waits for its duration.
class DelayTime : public ActionInterval
{
public:
    static DelayTime* create(float durationSeconds);
    explicit DelayTime(float durationSeconds) : ActionInterval(durationSeconds) {}
};

} // namespace engine
