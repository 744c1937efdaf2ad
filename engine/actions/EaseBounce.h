#pragma once

#include "engine/actions/ActionEase.h"

namespace engine
{

/// Bounces off the start a few times, each bounce higher, then goes.
class EaseBounceIn : public ActionEase
{
public:
    static EaseBounceIn* create(ActionInterval* inner);
    using ActionEase::ActionEase;

protected:
    double ease(double t) const override;
};

/// Falls onto the end and bounces on it a few times, each bounce lower; never passes the end.
class EaseBounceOut : public ActionEase
{
public:
    static EaseBounceOut* create(ActionInterval* inner);
    using ActionEase::ActionEase;

protected:
    double ease(double t) const override;
};

/// Bounces at both ends.
class EaseBounceInOut : public ActionEase
{
public:
    static EaseBounceInOut* create(ActionInterval* inner);
    using ActionEase::ActionEase;

protected:
    double ease(double t) const override;
};

} // namespace engine
