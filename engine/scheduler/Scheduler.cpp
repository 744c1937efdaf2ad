/*
 * Keeps two lists of heap-allocated entries, per-frame updates sorted by priority and timers in
 * order of scheduling, and walks the updates and then the timers at each step. Scheduling retains
 * the target once per entry, and unscheduling merely marks the entry as removed. The sweep in
 * compact() erases marked entries and gives back their retains; during a step it waits until both
 * lists have been walked, so callbacks may schedule and unschedule freely. The caller is expected
 * to run beginFrame() before update() in each frame, since new entries stay idle until a later
 * beginFrame() clears their fresh mark.
 */
#include "engine/scheduler/Scheduler.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace engine
{

namespace
{
// 60 steps of a float 1/60 s must make one second; frame lengths are far above this.
constexpr double kTolerance = 1e-5;
} // namespace

// One timed callback. Either selector is set and key is empty, or key is set and selector is null;
// findTimer() compares both, so the two kinds of name cannot match each other.
struct Scheduler::Timer
{
    // Named by the selector, or by the key with its callback.
    ScheduleSelector selector = nullptr;
    std::string key;
    std::function<void(float)> callback;
    Object* target = nullptr;
    double interval = 0;
    double delay = 0;
    // Summed in double, from unpaused steps alone, so a paused timer resumes with the time it had
    // already gathered.
    double elapsed = 0;
    unsigned repeat = RepeatForever;
    // Counts firings including the first, so a timer with repeat 2 ends at its third.
    unsigned timesFired = 0;
    // True until the first firing when a positive delay was given; the delay then stands in for
    // the interval.
    bool useDelay = false;
    bool paused = false;
    bool fresh = true; // made during the current frame: does not count it
    bool removed = false;
};

// One per-frame callback. The paused, fresh and removed marks work as they do on a timer.
struct Scheduler::UpdateEntry
{
    Object* target = nullptr;
    std::function<void(float)> update;
    int priority = 0;
    bool paused = false;
    bool fresh = true;
    bool removed = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler()
{
    unscheduleAll();
    // Does the sweep that unscheduleAll() puts off when m_updating is set; otherwise nothing is
    // left to do here.
    compact();
}

void Scheduler::schedule(ScheduleSelector selector, Object* target, float interval, bool paused)
{
    schedule(selector, target, interval, RepeatForever, 0, paused);
}

void Scheduler::schedule(ScheduleSelector selector, Object* target, float interval, unsigned repeat, float delay,
                         bool paused)
{
    if (!selector || !target)
        return;
    auto timer = std::make_unique<Timer>();
    timer->selector = selector;
    timer->target = target;
    add(std::move(timer), interval, repeat, delay, paused);
}

void Scheduler::schedule(const std::string& key, Object* target, std::function<void(float)> callback, float interval,
                         unsigned repeat, float delay, bool paused)
{
    if (key.empty() || !target || !callback)
        return;
    auto timer = std::make_unique<Timer>();
    timer->key = key;
    timer->callback = std::move(callback);
    timer->target = target;
    add(std::move(timer), interval, repeat, delay, paused);
}

// Shared end of the schedule forms: negative intervals and delays become 0, and a delay of 0 makes
// the first firing wait for the interval instead.
void Scheduler::add(std::unique_ptr<Timer> timer, float interval, unsigned repeat, float delay, bool paused)
{
    Timer* existing = findTimer(timer->selector, timer->key, timer->target);
    if (existing && existing->repeat != 0)
    {
        // The elapsed time, repeat count and paused state stay as they are: a timer 0.4 s into an
        // interval of 1 that is given 0.5 fires about 0.1 s later.
        existing->interval = std::max(0.0f, interval);
        return;
    }
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->useDelay = delay > 0;
    timer->repeat = repeat;
    timer->paused = paused;
    timer->target->retain();
    m_timers.push_back(std::move(timer));
    // A pending one-shot starts afresh: the old entry goes once the new one holds the target.
    if (existing)
        remove(existing);
}

// Skips removed entries, so a name can be scheduled again before the sweep has erased its old
// entry.
Scheduler::Timer* Scheduler::findTimer(ScheduleSelector selector, const std::string& key, Object* target) const
{
    for (const auto& timer : m_timers)
        if (!timer->removed && timer->target == target && timer->selector == selector && timer->key == key)
            return timer.get();
    return nullptr;
}

// Accepts null, which is what findTimer() gives for an unknown name, so unscheduling something not
// scheduled does nothing.
void Scheduler::remove(Timer* timer)
{
    if (timer)
    {
        timer->removed = true;
        m_needsCompact = true;
    }
    if (!m_updating)
        compact();
}

void Scheduler::unschedule(ScheduleSelector selector, Object* target)
{
    remove(findTimer(selector, {}, target));
}

bool Scheduler::isScheduled(ScheduleSelector selector, Object* target) const
{
    return findTimer(selector, {}, target) != nullptr;
}

void Scheduler::unschedule(const std::string& key, Object* target)
{
    remove(findTimer(nullptr, key, target));
}

bool Scheduler::isScheduled(const std::string& key, Object* target) const
{
    return findTimer(nullptr, key, target) != nullptr;
}

void Scheduler::scheduleUpdate(Object* target, std::function<void(float)> update, int priority, bool paused)
{
    if (!target)
        return;
    // A target has at most one live update entry; a second call keeps the first callback, priority
    // and paused state.
    for (const auto& entry : m_updates)
        if (!entry->removed && entry->target == target)
            return;
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->update = std::move(update);
    entry->priority = priority;
    entry->paused = paused;
    target->retain();
    // Keep the list ordered by priority; equal priorities stay in order of scheduling.
    auto at = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                               [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    // With priorities 0, 0, 5 in the list, a new 0 goes in at index 2, after its equals and before
    // the 5.
    m_updates.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(Object* target)
{
    for (auto& entry : m_updates)
        if (entry->target == target && !entry->removed)
        {
            entry->removed = true;
            m_needsCompact = true;
        }
    if (!m_updating)
        compact();
}

void Scheduler::unscheduleAllForTarget(Object* target)
{
    for (auto& timer : m_timers)
        if (timer->target == target && !timer->removed)
        {
            timer->removed = true;
            m_needsCompact = true;
        }
    for (auto& entry : m_updates)
        if (entry->target == target && !entry->removed)
        {
            entry->removed = true;
            m_needsCompact = true;
        }
    if (!m_updating)
        compact();
}

void Scheduler::unscheduleAll()
{
    for (auto& timer : m_timers)
        timer->removed = true;
    for (auto& entry : m_updates)
        entry->removed = true;
    m_needsCompact = true;
    if (!m_updating)
        compact();
}

// Reaches entries that exist now; one scheduled later takes the paused argument it is given.
void Scheduler::setPaused(Object* target, bool paused)
{
    for (auto& timer : m_timers)
        if (timer->target == target)
            timer->paused = paused;
    for (auto& entry : m_updates)
        if (entry->target == target)
            entry->paused = paused;
}

void Scheduler::pauseTarget(Object* target)
{
    setPaused(target, true);
}

void Scheduler::resumeTarget(Object* target)
{
    setPaused(target, false);
}

// The first live entry answers for the target, timers before updates; a target with no entries
// counts as not paused.
bool Scheduler::isTargetPaused(Object* target) const
{
    for (const auto& timer : m_timers)
        if (timer->target == target && !timer->removed)
            return timer->paused;
    for (const auto& entry : m_updates)
        if (entry->target == target && !entry->removed)
            return entry->paused;
    return false;
}

void Scheduler::beginFrame()
{
    for (auto& timer : m_timers)
        timer->fresh = false;
    for (auto& entry : m_updates)
        entry->fresh = false;
}

void Scheduler::update(float dt)
{
    // With a scale of 0 updates still run, with dt 0, and timers of interval 0 still fire, while
    // longer ones stand still.
    dt *= m_timeScale;
    m_updating = true;
    runUpdates(dt);
    runTimers(dt);
    // Cleared before the sweep, so that releases made there can unschedule and sweep at once.
    m_updating = false;
    compact();
}

void Scheduler::runUpdates(float dt)
{
    // Entries added while running are appended or inserted; index-based walking over a snapshot
    // of the pointers keeps this safe, and fresh entries wait for the next frame anyway.
    std::vector<UpdateEntry*> snapshot;
    snapshot.reserve(m_updates.size());
    for (auto& entry : m_updates)
        snapshot.push_back(entry.get());
    // The marks are read just before each call, so an entry that an earlier callback removed or
    // paused is skipped in this same step.
    for (UpdateEntry* entry : snapshot)
        if (!entry->removed && !entry->paused && !entry->fresh)
            entry->update(dt);
}

void Scheduler::runTimers(float dt)
{
    size_t count = m_timers.size(); // timers made during this loop are fresh: skip them
    for (size_t i = 0; i < count; ++i)
    {
        // Refers to the heap object rather than the vector slot, so it stays valid when a
        // callback's scheduling makes m_timers grow.
        Timer& timer = *m_timers[i];
        if (timer.removed || timer.paused || timer.fresh)
            continue;
        timer.elapsed += dt;
        fireTimer(timer, dt);
    }
}

void Scheduler::fireTimer(Timer& timer, float)
{
    double due = timer.useDelay ? timer.delay : timer.interval;
    if (timer.elapsed + kTolerance < due)
        return;
    float elapsed = static_cast<float>(timer.elapsed);
    // Time beyond a delay carries into the first interval, but time beyond an interval is dropped:
    // delay 0.5 reached at 0.52 leaves 0.02, while interval 1 reached at 1.01 restarts from 0.
    timer.elapsed = timer.useDelay ? std::max(0.0, timer.elapsed - timer.delay) : 0.0;
    timer.useDelay = false;
    ++timer.timesFired;
    bool last = timer.repeat != RepeatForever && timer.timesFired > timer.repeat;
    // Marked before the callback runs, so that scheduling the same name from inside it makes a new
    // entry instead of adjusting this finished one.
    if (last)
    {
        timer.removed = true;
        m_needsCompact = true;
    }
    if (timer.selector)
        (timer.target->*timer.selector)(elapsed);
    else
        timer.callback(elapsed);
}

void Scheduler::compact()
{
    if (!m_needsCompact)
        return;
    // Reset before anything is released, so a nested call made from a release sweeps only if new
    // entries were marked.
    m_needsCompact = false;
    std::vector<Object*> toRelease;
    auto dropTimers = std::remove_if(m_timers.begin(), m_timers.end(),
                                     [&](const std::unique_ptr<Timer>& t)
                                     {
                                         // Noted here because the erase below destroys the entry;
                                         // a target with several removed entries is listed once
                                         // for each, matching its retains.
                                         if (t->removed)
                                             toRelease.push_back(t->target);
                                         return t->removed;
                                     });
    m_timers.erase(dropTimers, m_timers.end());
    auto dropUpdates = std::remove_if(m_updates.begin(), m_updates.end(),
                                      [&](const std::unique_ptr<UpdateEntry>& e)
                                      {
                                          if (e->removed)
                                              toRelease.push_back(e->target);
                                          return e->removed;
                                      });
    m_updates.erase(dropUpdates, m_updates.end());
    // Released last: a release may destroy a node whose cleanup calls back into the scheduler.
    for (Object* target : toRelease)
        target->release();
}

} // namespace engine
