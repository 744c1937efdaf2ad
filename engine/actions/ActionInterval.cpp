/*
 * Turns frame time into progress: step adds dt to the running time and passes the completed
 * fraction to update. startWithTarget resets that time, so it has to come before each run.
 */
#include "engine/actions/ActionInterval.h"

namespace engine
{

ActionInterval* ActionInterval::create(float durationSeconds)
{
    return autoreleased(new ActionInterval(durationSeconds));
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_stepped = false;
}

void ActionInterval::step(float dt)
{
    m_elapsed += dt;
    m_stepped = true;
    double progress = 1;
    if (!isZeroLength() && m_elapsed < m_duration - TimeTolerance)
        progress = m_elapsed > 0 ? m_elapsed / m_duration : 0;
    update(static_cast<float>(progress));
}

bool ActionInterval::isDone() const
{
    // Zero length still needs one step, so update(1) happens before the action counts as done.
    return m_stepped && m_elapsed >= m_duration - TimeTolerance;
}

DelayTime* DelayTime::create(float durationSeconds)
{
    return autoreleased(new DelayTime(durationSeconds));
}

} // namespace engine
