#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/Easing.h"

namespace engine
{

/// Base of the elastic eases: a decaying sine wave; `period` is the length of one swing as a
/// fraction of the duration (0.3 by default: three swings or so are visible).
class EaseElastic : public ActionEase
{
public:
    explicit EaseElastic(ActionInterval* inner, float period = easing::DefaultElasticPeriod)
        : ActionEase(inner), m_period(period > 0 ? period : easing::DefaultElasticPeriod)
    {
    }
    float getPeriod() const { return m_period; }

protected:
    float m_period;
};

/// Swings with growing amplitude, then goes.
class EaseElasticIn : public EaseElastic
{
public:
    static EaseElasticIn* create(ActionInterval* inner, float period = easing::DefaultElasticPeriod);
    using EaseElastic::EaseElastic;

protected:
    double ease(double t) const override;
};

/// Arrives at once and swings about the end with shrinking amplitude.
class EaseElasticOut : public EaseElastic
{
public:
    static EaseElasticOut* create(ActionInterval* inner, float period = easing::DefaultElasticPeriod);
    using EaseElastic::EaseElastic;

protected:
    double ease(double t) const override;
};

/// Swings at both ends.
class EaseElasticInOut : public EaseElastic
{
public:
    static EaseElasticInOut* create(ActionInterval* inner, float period = easing::DefaultElasticPeriod);
    using EaseElastic::EaseElastic;

protected:
    double ease(double t) const override;
};

} // namespace engine
