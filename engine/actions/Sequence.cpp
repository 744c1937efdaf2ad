#include "engine/actions/Sequence.h"

namespace engine
{

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    return autoreleased(new Sequence(actions));
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create({first, second});
}

namespace
{

double totalDuration(const std::vector<FiniteTimeAction*>& actions)
{
    double total = 0;
    for (FiniteTimeAction* action : actions)
        if (action)
            total += action->getDuration();
    return total;
}

} // namespace

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions)
    : ActionInterval(static_cast<float>(totalDuration(actions)))
{
    for (FiniteTimeAction* action : actions)
    {
        if (!action)
            continue;
        Step step;
        step.action = action;
        step.start = m_total;
        m_total += action->getDuration();
        step.end = m_total;
        m_steps.push_back(step);
    }
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (Step& step : m_steps)
        step.started = step.finished = false;
}

void Sequence::stop()
{
    for (Step& step : m_steps)
        if (step.started && !step.finished)
        {
            step.finished = true;
            step.action->stop();
        }
    ActionInterval::stop();
}

void Sequence::finish(Step& step)
{
    step.finished = true;
    step.action->stop();
}

void Sequence::update(float t)
{
    const double now = static_cast<double>(t) * m_total;
    for (std::size_t i = 0; i < m_steps.size(); ++i)
        if (!m_steps[i].finished && !advance(i, now))
            return;
}

bool Sequence::advance(std::size_t index, double now)
{
    Step& step = m_steps[index];
    const bool last = index + 1 == m_steps.size();
    // The first step runs from the start, also for the negative times of an overshooting ease.
    if (index > 0 && now < step.start - TimeTolerance)
        return false;
    if (!step.started)
    {
        step.started = true;
        step.action->startWithTarget(m_target);
    }
    const bool passed = now >= step.end - TimeTolerance;
    if (step.action->isZeroLength() || (passed && !last))
    {
        step.action->update(1);
        if (!m_target) // the step stopped this sequence (a call-back stopping its node's actions)
            return false;
        finish(step);
        return true;
    }
    double local = (now - step.start) / (step.end - step.start);
    if (passed && now <= step.end + TimeTolerance)
        local = 1;
    // The last step stays open until the sequence stops, so that an ease may carry it past its end.
    step.action->update(static_cast<float>(local));
    return false;
}

} // namespace engine
