/*
 * Hands an action to the engine's repeat actions, with a number of rounds or without end.
 */
#include "Classes/kit/QelRepeat.h"

engine::Repeat* QelRepeat::applyRepeat(engine::FiniteTimeAction* action, unsigned int times)
{
    return engine::Repeat::create(action, times);
}

engine::RepeatForever* QelRepeatForever::applyRepeatForever(engine::ActionInterval* action)
{
    return engine::RepeatForever::create(action);
}
