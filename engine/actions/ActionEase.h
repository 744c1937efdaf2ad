#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Ref.h"

namespace engine
{

/// Wraps an interval action and reshapes its progress with an easing curve; the duration is the
/// inner action's. The inner action is retained and started and stopped with the ease.
class ActionEase : public ActionInterval
{
public:
    explicit ActionEase(ActionInterval* inner);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return m_inner.get(); }

protected:
    /// The curve; 0 maps to 0 and 1 to 1 (update holds the ends exactly).
    virtual double ease(double t) const = 0;

private:
    Ref<ActionInterval> m_inner;
};

/// Base of the rate eases: the curve is a power of t.
class EaseRateAction : public ActionEase
{
public:
    EaseRateAction(ActionInterval* inner, float rate) : ActionEase(inner), m_rate(rate) {}
    float getRate() const { return m_rate; }

protected:
    float m_rate = 1;
};

/// Starts slowly: t^rate.
class EaseIn : public EaseRateAction
{
public:
    static EaseIn* create(ActionInterval* inner, float rate);
    using EaseRateAction::EaseRateAction;

protected:
    double ease(double t) const override;
};

/// Ends slowly: t^(1/rate).
class EaseOut : public EaseRateAction
{
public:
    static EaseOut* create(ActionInterval* inner, float rate);
    using EaseRateAction::EaseRateAction;

protected:
    double ease(double t) const override;
};

/// Starts and ends slowly: t^rate over each half, mirrored.
class EaseInOut : public EaseRateAction
{
public:
    static EaseInOut* create(ActionInterval* inner, float rate);
    using EaseRateAction::EaseRateAction;

protected:
    double ease(double t) const override;
};

} // namespace engine
