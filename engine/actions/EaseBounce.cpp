/*
 * Supplies ActionEase with the three bounce curves, each ease override forwarding to one function
 * that depends only on t.
 */
#include "engine/actions/EaseBounce.h"

#include "engine/actions/Easing.h"

namespace engine
{

EaseBounceIn* EaseBounceIn::create(ActionInterval* inner)
{
    return autoreleased(new EaseBounceIn(inner));
}

double EaseBounceIn::ease(double t) const
{
    // The out curve turned around: at t = 0.5 bounceOut gives 0.765625, so this gives 0.234375.
    return easing::bounceIn(t);
}

EaseBounceOut* EaseBounceOut::create(ActionInterval* inner)
{
    return autoreleased(new EaseBounceOut(inner));
}

double EaseBounceOut::ease(double t) const
{
    return easing::bounceOut(t);
}

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* inner)
{
    return autoreleased(new EaseBounceInOut(inner));
}

double EaseBounceInOut::ease(double t) const
{
    return easing::bounceInOut(t);
}

} // namespace engine
