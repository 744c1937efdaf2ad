#pragma once

#include "engine/core/Selectors.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

/// Runs per-frame updates and timed callbacks.
///
/// Timing: an entry made during frame N (anywhere in it) starts counting at frame N, so a callback
/// with interval i first fires at the first frame at least i later (1.0 s at 1/60 s: frame N + 60),
/// whether it was made before or after the scheduler's step in that frame. After each firing the
/// elapsed time restarts at zero. Intervals are compared with a small tolerance so that 60 steps
/// of 1/60 s make one second.
///
/// Order within one update: per-frame updates by priority (lower first, then in order of
/// scheduling), then timed callbacks in order of scheduling. Paused targets are skipped.
/// Targets are retained while they have entries.
///
/// A timed callback is named either by a selector or by a key with a callable that carries its
/// own context (a wound's index, say), so one method can run on several timers of one target.
/// Scheduling a name again while its entry is pending: a one-shot (repeat 0) starts afresh, as
/// if unscheduled and scheduled anew (new delay, counted from this frame, last in the order); a
/// repeating entry only takes the new interval.
class Scheduler
{
public:
    static constexpr unsigned RepeatForever = UINT_MAX;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Fires `selector` on `target` every `interval` seconds (0: every frame), `repeat` more times
    /// after the first (RepeatForever: until unscheduled), the first time after `delay` when it is
    /// positive. Scheduling it again while pending follows the rule above.
    void schedule(ScheduleSelector selector, Object* target, float interval, unsigned repeat, float delay, bool paused);
    void schedule(ScheduleSelector selector, Object* target, float interval, bool paused);
    void unschedule(ScheduleSelector selector, Object* target);
    bool isScheduled(ScheduleSelector selector, Object* target) const;

    /// As the selector form, with `callback` named by `key` on `target`.
    void schedule(const std::string& key, Object* target, std::function<void(float)> callback, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(const std::string& key, Object* target);
    bool isScheduled(const std::string& key, Object* target) const;

    /// Calls `update(dt)` every frame for `target`, ordered by `priority`. The scheduler knows
    /// targets only as objects to retain and a callback to run, so it needs no scene graph.
    void scheduleUpdate(Object* target, std::function<void(float)> update, int priority, bool paused);
    /// Calls `node->update(dt)` every frame, ordered by `priority`.
    template <class NodeType> void scheduleUpdate(NodeType* node, int priority, bool paused)
    {
        scheduleUpdate(
            node, [node](float dt) { node->update(dt); }, priority, paused);
    }
    void unscheduleUpdate(Object* target);

    void unscheduleAllForTarget(Object* target);
    void unscheduleAll();

    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(Object* target) const;

    /// Marks the start of a frame: entries made from now on belong to this frame.
    void beginFrame();
    void update(float dt);

    /// Multiplies every dt given to update (1 = real time).
    void setTimeScale(float scale) { m_timeScale = scale; }

private:
    struct Timer;
    struct UpdateEntry;

    Timer* findTimer(ScheduleSelector selector, const std::string& key, Object* target) const;
    void add(std::unique_ptr<Timer> timer, float interval, unsigned repeat, float delay, bool paused);
    void remove(Timer* timer);
    void runUpdates(float dt);
    void runTimers(float dt);
    void fireTimer(Timer& timer, float dt);
    void compact();
    void setPaused(Object* target, bool paused);

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::vector<std::unique_ptr<UpdateEntry>> m_updates;
    std::vector<Object*> m_pausedTargets;
    float m_timeScale = 1;
    bool m_updating = false;
    bool m_needsCompact = false;
};

} // namespace engine
