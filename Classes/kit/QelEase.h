#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/EaseBack.h"
#include "engine/actions/EaseBounce.h"
#include "engine/actions/EaseElastic.h"

// Eases wrap an interval action (retained) and reshape its progress; the duration is the action's.
// The elastic forms without a period use the engine's default period of 0.3 (of the duration).

/// Rate ease in: progress t^rate.
class QelEaseIn
{
public:
    QelEaseIn() = delete;
    static engine::EaseIn* applyEaseIn(engine::ActionInterval* action, float rate);
};

/// Rate ease out: progress t^(1/rate).
class QelEaseOut
{
public:
    QelEaseOut() = delete;
    static engine::EaseOut* applyEaseOut(engine::ActionInterval* action, float rate);
};

/// Rate ease in and out.
class QelEaseInOut
{
public:
    QelEaseInOut() = delete;
    static engine::EaseInOut* applyEaseInOut(engine::ActionInterval* action, float rate);
};

/// Back ease in: pulls back a little first.
class QelEaseBackIn
{
public:
    QelEaseBackIn() = delete;
    static engine::EaseBackIn* applyAction(engine::ActionInterval* action);
};

/// Back ease out: overshoots the end a little.
class QelEaseBackOut
{
public:
    QelEaseBackOut() = delete;
    static engine::EaseBackOut* applyAction(engine::ActionInterval* action);
};

/// Back ease at both ends.
class QelEaseBackInOut
{
public:
    QelEaseBackInOut() = delete;
    static engine::EaseBackInOut* applyAction(engine::ActionInterval* action);
};

/// Elastic ease; this plain form swings about the end (the out form).
class QelEaseElastic
{
public:
    QelEaseElastic() = delete;
    static engine::EaseElasticOut* applyEaseElastic(engine::ActionInterval* action);
    static engine::EaseElasticOut* applyEaseElastic(engine::ActionInterval* action, float period);
};

/// Elastic ease in.
class QelEaseElasticIn
{
public:
    QelEaseElasticIn() = delete;
    static engine::EaseElasticIn* applyEaseElasticIn(engine::ActionInterval* action);
    static engine::EaseElasticIn* applyEaseElasticIn(engine::ActionInterval* action, float period);
};

/// Elastic ease out.
class QelEaseElasticOut
{
public:
    QelEaseElasticOut() = delete;
    static engine::EaseElasticOut* applyEaseElasticOut(engine::ActionInterval* action);
    static engine::EaseElasticOut* applyEaseElasticOut(engine::ActionInterval* action, float period);
};

/// Elastic ease at both ends.
class QelEaseElasticInOut
{
public:
    QelEaseElasticInOut() = delete;
    static engine::EaseElasticInOut* applyEaseElasticInOut(engine::ActionInterval* action);
    static engine::EaseElasticInOut* applyEaseElasticInOut(engine::ActionInterval* action, float period);
};

/// Bounce ease; this plain form bounces on the end (the out form).
class QelEaseBounce
{
public:
    QelEaseBounce() = delete;
    static engine::EaseBounceOut* applyEaseBounce(engine::ActionInterval* action);
};

/// Bounce ease in.
class QelEaseBounceIn
{
public:
    QelEaseBounceIn() = delete;
    static engine::EaseBounceIn* applyEaseBounceIn(engine::ActionInterval* action);
};

/// Bounce ease out: falls onto the end and bounces, never past it.
class QelEaseBounceOut
{
public:
    QelEaseBounceOut() = delete;
    static engine::EaseBounceOut* applyEaseBounceOut(engine::ActionInterval* action);
};

/// Bounce ease at both ends.
class QelEaseBounceInOut
{
public:
    QelEaseBounceInOut() = delete;
    static engine::EaseBounceInOut* applyEaseBounceInOut(engine::ActionInterval* action);
};
