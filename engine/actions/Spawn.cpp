/*
 * Plays several actions side by side on one clock. The constructor drops null entries and notes
 * which part is longest; each update turns its fraction into seconds and hands them to every
 * unfinished part in turn. A part may run a call-back that stops the whole spawn, so the target is
 * checked after each part's update.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine
{

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    return autoreleased(new Spawn(actions));
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create({first, second});
}

namespace
{

float longestDuration(const std::vector<FiniteTimeAction*>& actions)
{
    float longest = 0;
    for (FiniteTimeAction* action : actions)
        if (action)
            longest = std::max(longest, action->getDuration());
    return longest;
}

} // namespace

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(longestDuration(actions))
{
    for (FiniteTimeAction* action : actions)
    {
        if (!action)
            continue;
        // The size before the push is the new part's index. Only a strictly longer action takes
        // over, so among equals the first stays the longest.
        if (!m_parts.empty() && action->getDuration() > m_parts[m_longest].action->getDuration())
            m_longest = m_parts.size();
        m_parts.push_back(Part{Ref<FiniteTimeAction>(action), false});
    }
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (Part& part : m_parts)
    {
        part.finished = false;
        part.action->startWithTarget(target);
    }
}

void Spawn::stop()
{
    for (Part& part : m_parts)
        if (!part.finished)
        {
            part.finished = true;
            part.action->stop();
        }
    ActionInterval::stop();
}

void Spawn::update(float t)
{
    const double now = static_cast<double>(t) * m_duration;
    for (std::size_t i = 0; i < m_parts.size(); ++i)
        if (!m_parts[i].finished && !advance(i, now))
            return;
}

// With parts of 2 and 5 seconds, t = 0.5 gives now = 2.5: the first part is past its end, gets
// update(1) and is stopped, while the second gets 0.5.
bool Spawn::advance(std::size_t index, double now)
{
    Part& part = m_parts[index];
    const double length = part.action->getDuration();
    const bool longest = index == m_longest;
    const bool passed = now >= length - TimeTolerance;
    if (part.action->isZeroLength() || (passed && !longest))
    {
        part.action->update(1);
        // stop() has by then marked this part finished and stopped it, so going on would stop it a
        // second time.
        if (!m_target) // a call-back stopped this spawn
            return false;
        part.finished = true;
        part.action->stop();
        return true;
    }
    double local = now / length;
    if (passed && now <= length + TimeTolerance)
        local = 1;
    // The longest part stays open until the spawn stops, so that an ease may carry it past its end.
    part.action->update(static_cast<float>(local));
    return m_target != nullptr;
}

} // namespace engine
