#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Action.h"

/// The toolkit's action factories. Every factory returns a new autoreleased engine action, to be
/// run once on one node (applyAction); a motion wanted on two nodes is made twice. Durations and
/// delays are in seconds, angles in degrees clockwise, positions in node-space points.

/// A plain action, which does nothing.
class QelAction
{
public:
    QelAction() = delete;
    static engine::Action* create();
};

/// An interval action of `duration` seconds that changes nothing.
class QelActionInterval
{
public:
    QelActionInterval() = delete;
    static engine::ActionInterval* applyActionInterval(float duration);
};

/// Waits `duration` seconds.
class QelDelayTime
{
public:
    QelDelayTime() = delete;
    static engine::DelayTime* applyDelayTime(float duration);
};
