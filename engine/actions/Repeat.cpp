/*
 * Runs an inner action over and over, starting and stopping it for each round. Repeat works from
 * progress, so it can sit inside other finite actions, and counts finished rounds; RepeatForever
 * works from frame time and tracks when the current round began. In both, a round may stop the
 * repeat itself, so the target is checked after the round's final update.
 */
#include "engine/actions/Repeat.h"

namespace engine
{

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    return autoreleased(new Repeat(action, times));
}

// A null action forces zero times, which is what keeps update from using m_inner.
Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action ? static_cast<float>(static_cast<double>(action->getDuration()) * times) : 0.0f),
      m_inner(action), m_times(action ? times : 0)
{
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_done = 0;
    m_roundRunning = false;
}

void Repeat::stop()
{
    if (m_roundRunning)
    {
        // Cleared before the inner stop, so a nested call to stop does not end the same round
        // twice.
        m_roundRunning = false;
        m_inner->stop();
    }
    ActionInterval::stop();
}

void Repeat::beginRound()
{
    if (m_roundRunning)
        return;
    m_roundRunning = true;
    m_inner->startWithTarget(m_target);
}

bool Repeat::finishRound()
{
    m_inner->update(1);
    if (!m_target) // the round stopped this repeat (a call-back stopping its node's actions)
        return false;
    // Reached only while the repeat still has its target; otherwise stop has already closed this
    // round.
    m_roundRunning = false;
    m_inner->stop();
    ++m_done;
    return true;
}

void Repeat::update(float t)
{
    if (m_times == 0)
        return;
    const double length = m_inner->getDuration();
    // With 3 rounds of 2 s, t = 0.5 gives now = 3: round 0 is finished, then round 1 gets local
    // 0.5.
    const double now = static_cast<double>(t) * length * m_times;
    while (m_done < m_times)
    {
        beginRound();
        const bool last = m_done + 1 == m_times;
        if (m_inner->isZeroLength())
        {
            // Zero-length rounds all complete within this one update, and dividing by their length
            // is avoided.
            if (!finishRound())
                return;
            continue;
        }
        const double roundStart = length * m_done;
        const bool passed = now >= roundStart + length - TimeTolerance;
        if (passed && !last)
        {
            if (!finishRound())
                return;
            continue;
        }
        double local = (now - roundStart) / length;
        // Within the tolerance the end is snapped to exactly 1; further past it, local goes above
        // 1.
        if (passed && now <= roundStart + length + TimeTolerance)
            local = 1;
        // The last round stays open until the repeat stops, so that an ease may carry it past its end.
        m_inner->update(static_cast<float>(local));
        return;
    }
}

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    return autoreleased(new RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_roundStart = 0;
    if (m_inner)
        m_inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    if (m_inner && m_target)
        m_inner->stop();
    Action::stop();
}

bool RepeatForever::nextRound()
{
    m_inner->update(1);
    if (!m_target)
        return false;
    m_inner->stop();
    // Advanced by the duration, not set to the elapsed time, so leftover time carries over: with 1
    // s rounds, 2.3 s elapsed finishes two and leaves the third at 0.3.
    m_roundStart += m_inner->getDuration();
    m_inner->startWithTarget(m_target);
    return true;
}

void RepeatForever::step(float dt)
{
    if (!m_inner || !m_target)
        return;
    m_elapsed += dt;
    if (m_inner->isZeroLength())
    {
        // One round per step, as a zero-length action would never use up the frame time.
        nextRound();
        return;
    }
    const double length = m_inner->getDuration();
    // Bounded so that a huge frame time cannot stall the frame; the rest of it is dropped.
    for (int round = 0; round < 10000; ++round)
    {
        const double local = (m_elapsed - m_roundStart) / length;
        if (m_elapsed < m_roundStart + length - FiniteTimeAction::TimeTolerance)
        {
            m_inner->update(static_cast<float>(local));
            return;
        }
        if (!nextRound())
            return;
    }
    m_roundStart = m_elapsed;
}

} // namespace engine
