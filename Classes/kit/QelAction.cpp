/*
 * Forwards each toolkit factory to the matching engine action, passing the duration in seconds
 * through unchanged.
 */
#include "Classes/kit/QelAction.h"

engine::Action* QelAction::create()
{
    return engine::autoreleased(new engine::Action());
}

engine::ActionInterval* QelActionInterval::applyActionInterval(float duration)
{
    return engine::ActionInterval::create(duration);
}

engine::DelayTime* QelDelayTime::applyDelayTime(float duration)
{
    return engine::DelayTime::create(duration);
}
