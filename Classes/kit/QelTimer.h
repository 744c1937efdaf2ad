#pragma once

#include "engine/core/Selectors.h"
#include "engine/scene/Node.h"

/// Scheduling on a node, in the toolkit's words. All static; intervals and delays in seconds.
/// Callbacks are member functions of the node, made with engine::scheduleSelector(&Class::method).
class QelTimer
{
public:
    /// Every frame.
    static void QelSchedule(engine::Node* node, engine::ScheduleSelector callback) { node->schedule(callback); }
    static void QelSchedule(engine::Node* node, engine::ScheduleSelector callback, float interval)
    {
        node->schedule(callback, interval);
    }
    /// `repeat` more times after the first, the first after `delay`.
    static void QelSchedule(engine::Node* node, engine::ScheduleSelector callback, float interval, unsigned int repeat,
                            float delay)
    {
        node->schedule(callback, interval, repeat, delay);
    }
    static void QelScheduleOnce(engine::Node* node, engine::ScheduleSelector callback, float delay)
    {
        node->scheduleOnce(callback, delay);
    }
    static void QelUnschedule(engine::Node* node, engine::ScheduleSelector callback) { node->unschedule(callback); }
    static void QelUnscheduleAllSelectors(engine::Node* node) { node->unscheduleAllSelectors(); }
    static void QelPauseSchedulerAndActions(engine::Node* node) { node->pauseSchedulerAndActions(); }
    static void QelResumeSchedulerAndActions(engine::Node* node) { node->resumeSchedulerAndActions(); }
    /// The node's own per-frame update().
    static void QelScheduleUpdate(engine::Node* node) { node->scheduleUpdate(); }
    static void QelUnscheduleUpdate(engine::Node* node) { node->unscheduleUpdate(); }
    /// Calls the node's update once, now, with `dt`.
    static void QelUpdate(engine::Node* node, float dt) { node->update(dt); }
};
