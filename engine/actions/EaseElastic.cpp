/*
 * Supplies ActionEase with the three elastic curves, passing each one the period stored at
 * construction.
 */
#include "engine/actions/EaseElastic.h"

namespace engine
{

EaseElasticIn* EaseElasticIn::create(ActionInterval* inner, float period)
{
    return autoreleased(new EaseElasticIn(inner, period));
}

double EaseElasticIn::ease(double t) const
{
    return easing::elasticIn(t, m_period);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* inner, float period)
{
    return autoreleased(new EaseElasticOut(inner, period));
}

double EaseElasticOut::ease(double t) const
{
    // The curve divides by the period, which the constructor keeps above 0. With period 0.3, t =
    // 0.15 gives about 1.35, well past the end.
    return easing::elasticOut(t, m_period);
}

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* inner, float period)
{
    return autoreleased(new EaseElasticInOut(inner, period));
}

double EaseElasticInOut::ease(double t) const
{
    return easing::elasticInOut(t, m_period);
}

} // namespace engine
