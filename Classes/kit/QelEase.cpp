/*
 * Wraps interval actions in engine eases, with one static method per curve and set of parameters.
 * Nothing is kept here: each call asks the engine for an ease around the given action and returns
 * it. The plain elastic and bounce forms return the same engine types as their out forms, so
 * either spelling gives the same motion.
 */
#include "Classes/kit/QelEase.h"

// With rate 2 the action is at 0.5^2 = 0.25 of its course at half time; a rate of 1 leaves the
// progress unchanged.
engine::EaseIn* QelEaseIn::applyEaseIn(engine::ActionInterval* action, float rate)
{
    return engine::EaseIn::create(action, rate);
}

engine::EaseOut* QelEaseOut::applyEaseOut(engine::ActionInterval* action, float rate)
{
    return engine::EaseOut::create(action, rate);
}

engine::EaseInOut* QelEaseInOut::applyEaseInOut(engine::ActionInterval* action, float rate)
{
    return engine::EaseInOut::create(action, rate);
}

// Takes no strength; how far it pulls back is the engine's choice.
engine::EaseBackIn* QelEaseBackIn::applyAction(engine::ActionInterval* action)
{
    return engine::EaseBackIn::create(action);
}

engine::EaseBackOut* QelEaseBackOut::applyAction(engine::ActionInterval* action)
{
    return engine::EaseBackOut::create(action);
}

engine::EaseBackInOut* QelEaseBackInOut::applyAction(engine::ActionInterval* action)
{
    return engine::EaseBackInOut::create(action);
}

engine::EaseElasticOut* QelEaseElastic::applyEaseElastic(engine::ActionInterval* action)
{
    return engine::EaseElasticOut::create(action);
}

// The period is a fraction of the duration, not seconds: 0.5 on a two-second action makes one
// swing last a second.
engine::EaseElasticOut* QelEaseElastic::applyEaseElastic(engine::ActionInterval* action, float period)
{
    return engine::EaseElasticOut::create(action, period);
}

engine::EaseElasticIn* QelEaseElasticIn::applyEaseElasticIn(engine::ActionInterval* action)
{
    return engine::EaseElasticIn::create(action);
}

engine::EaseElasticIn* QelEaseElasticIn::applyEaseElasticIn(engine::ActionInterval* action, float period)
{
    return engine::EaseElasticIn::create(action, period);
}

engine::EaseElasticOut* QelEaseElasticOut::applyEaseElasticOut(engine::ActionInterval* action)
{
    return engine::EaseElasticOut::create(action);
}

engine::EaseElasticOut* QelEaseElasticOut::applyEaseElasticOut(engine::ActionInterval* action, float period)
{
    return engine::EaseElasticOut::create(action, period);
}

engine::EaseElasticInOut* QelEaseElasticInOut::applyEaseElasticInOut(engine::ActionInterval* action)
{
    return engine::EaseElasticInOut::create(action);
}

engine::EaseElasticInOut* QelEaseElasticInOut::applyEaseElasticInOut(engine::ActionInterval* action, float period)
{
    return engine::EaseElasticInOut::create(action, period);
}

engine::EaseBounceOut* QelEaseBounce::applyEaseBounce(engine::ActionInterval* action)
{
    return engine::EaseBounceOut::create(action);
}

engine::EaseBounceIn* QelEaseBounceIn::applyEaseBounceIn(engine::ActionInterval* action)
{
    return engine::EaseBounceIn::create(action);
}

engine::EaseBounceOut* QelEaseBounceOut::applyEaseBounceOut(engine::ActionInterval* action)
{
    return engine::EaseBounceOut::create(action);
}

engine::EaseBounceInOut* QelEaseBounceInOut::applyEaseBounceInOut(engine::ActionInterval* action)
{
    return engine::EaseBounceInOut::create(action);
}
