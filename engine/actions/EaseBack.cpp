/*
 * Supplies ActionEase with the three back curves, each ease override forwarding to one function
 * that depends only on t.
 */
#include "engine/actions/EaseBack.h"

#include "engine/actions/Easing.h"

namespace engine
{

EaseBackIn* EaseBackIn::create(ActionInterval* inner)
{
    return autoreleased(new EaseBackIn(inner));
}

double EaseBackIn::ease(double t) const
{
    // Negative early on: t = 0.5 gives about -0.088, so the inner action must accept progress
    // below 0.
    return easing::backIn(t);
}

EaseBackOut* EaseBackOut::create(ActionInterval* inner)
{
    return autoreleased(new EaseBackOut(inner));
}

double EaseBackOut::ease(double t) const
{
    return easing::backOut(t);
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* inner)
{
    return autoreleased(new EaseBackInOut(inner));
}

double EaseBackInOut::ease(double t) const
{
    return easing::backInOut(t);
}

} // namespace engine
