#pragma once

#include "engine/actions/ActionEase.h"

namespace engine
{

/// Pulls back a little before it goes.
class EaseBackIn : public ActionEase
{
public:
    static EaseBackIn* create(ActionInterval* inner);
    using ActionEase::ActionEase;

protected:
    double ease(double t) const override;
};

/// Overshoots the end a little, then settles.
class EaseBackOut : public ActionEase
{
public:
    static EaseBackOut* create(ActionInterval* inner);
    using ActionEase::ActionEase;

protected:
    double ease(double t) const override;
};

/// Pulls back at the start and overshoots at the end.
class EaseBackInOut : public ActionEase
{
public:
    static EaseBackInOut* create(ActionInterval* inner);
    using ActionEase::ActionEase;

protected:
    double ease(double t) const override;
};

} // namespace engine
