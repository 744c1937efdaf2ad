/*
 * Wraps an interval action and bends its progress: the wrapper lasts as long as the inner action,
 * hands on start and stop, and passes it ease(t) instead of t. Subclasses supply just the curve,
 * shaped by their rate.
 */
#include "engine/actions/ActionEase.h"

#include "engine/actions/Easing.h"

namespace engine
{

// A null inner action is allowed: the duration is then 0 and the methods below skip it.
ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner ? inner->getDuration() : 0.0f), m_inner(inner) {}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (m_inner)
        m_inner->startWithTarget(target);
}

void ActionEase::stop()
{
    // The target is checked before the base class's stop() runs, so the inner action is stopped
    // only while a target is set.
    if (m_inner && m_target)
        m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    if (!m_inner)
        return;
    // The curves meet 0 and 1 only up to rounding; the ends are held exactly so a finished
    // action leaves exact end values.
    if (t == 0.0f || t == 1.0f)
        m_inner->update(t);
    else
        m_inner->update(static_cast<float>(ease(t)));
}

EaseIn* EaseIn::create(ActionInterval* inner, float rate)
{
    return autoreleased(new EaseIn(inner, rate));
}

double EaseIn::ease(double t) const
{
    return easing::rateIn(t, m_rate);
}

EaseOut* EaseOut::create(ActionInterval* inner, float rate)
{
    return autoreleased(new EaseOut(inner, rate));
}

double EaseOut::ease(double t) const
{
    return easing::rateOut(t, m_rate);
}

EaseInOut* EaseInOut::create(ActionInterval* inner, float rate)
{
    return autoreleased(new EaseInOut(inner, rate));
}

double EaseInOut::ease(double t) const
{
    return easing::rateInOut(t, m_rate);
}

} // namespace engine
