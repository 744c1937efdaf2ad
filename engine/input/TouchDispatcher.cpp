/*
 * Passes a batch of touches to the targeted handlers, touch by touch, then hands what is left to
 * the standard handlers as one batch. Two lists, kept sorted by priority, hold the handlers. While
 * dispatch() runs, m_locked is set and changes are queued in m_pending; removals also mark the
 * handlers so they get nothing more. Once delivery ends, the queue is replayed in call order
 * through apply(). An owner is retained when its handler is registered and released when it is
 * removed.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/core/Object.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"

#include <algorithm>

namespace engine
{

namespace
{
// A handler can be named by its owner or by its delegate pointer; with multiple inheritance these
// can be different addresses of one object, so all are compared. Null matches nothing, otherwise
// it would hit the unset pointers of other handlers.
bool matches(const void* delegate, const void* owner, const void* a, const void* b)
{
    return delegate && (delegate == owner || delegate == a || delegate == b);
}
} // namespace

TouchDispatcher::~TouchDispatcher()
{
    // Unlocking first makes removeAllDelegates() clear the lists now instead of queueing the
    // request.
    m_locked = false;
    m_pending.clear();
    removeAllDelegates();
}

// The owner comes first, so an owner has one registration across both lists: adding it as targeted
// drops its standard entry.
const void* TouchDispatcher::key(const Handler& h)
{
    return h.owner ? static_cast<const void*>(h.owner)
                   : (h.standard ? static_cast<const void*>(h.standard) : static_cast<const void*>(h.targeted));
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority, Object* owner)
{
    Handler handler;
    handler.standard = delegate;
    handler.owner = owner;
    handler.priority = priority;
    if (m_locked)
        m_pending.push_back({Change::Add, handler, nullptr});
    else
        apply({Change::Add, handler, nullptr});
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallows, Object* owner)
{
    Handler handler;
    handler.targeted = delegate;
    handler.owner = owner;
    handler.priority = priority;
    handler.swallows = swallows;
    if (m_locked)
        m_pending.push_back({Change::Add, handler, nullptr});
    else
        apply({Change::Add, handler, nullptr});
}

void TouchDispatcher::removeDelegate(const void* delegate)
{
    if (m_locked)
    {
        // Stop it from receiving the rest of the current dispatch, then drop it afterwards.
        for (auto* list : {&m_targeted, &m_standard})
            for (Handler& h : *list)
                if (matches(delegate, h.owner, h.standard, h.targeted))
                    h.removed = true;
        m_pending.push_back({Change::Remove, {}, delegate});
        return;
    }
    removeNow(delegate);
}

void TouchDispatcher::removeAllDelegates()
{
    if (m_locked)
    {
        for (auto* list : {&m_targeted, &m_standard})
            for (Handler& h : *list)
                h.removed = true;
        m_pending.push_back({Change::RemoveAll, {}, nullptr});
        return;
    }
    // Owners are gathered and released only after both lists are empty, because a release may run
    // a destructor that calls removeDelegate().
    std::vector<Object*> owners;
    for (auto* list : {&m_targeted, &m_standard})
        for (Handler& h : *list)
            if (h.owner)
                owners.push_back(h.owner);
    m_targeted.clear();
    m_standard.clear();
    for (Object* owner : owners)
        owner->release();
}

void TouchDispatcher::setPriority(const void* delegate, int priority)
{
    Handler handler;
    handler.priority = priority;
    Pending change{Change::Priority, handler, delegate};
    if (m_locked)
        m_pending.push_back(change);
    else
        apply(change);
}

// lower_bound stops at the first priority not below the new one: into 0, 0, 5 a new 0 goes to
// index 0 and a new 5 to index 2.
void TouchDispatcher::insert(std::vector<Handler>& list, Handler handler)
{
    // Among equal priorities the newest registration goes first: an overlay added over a scene
    // (a blocker, a board) takes touches before the buttons underneath it.
    auto at = std::lower_bound(list.begin(), list.end(), handler.priority,
                               [](const Handler& h, int p) { return h.priority < p; });
    list.insert(at, std::move(handler));
}

void TouchDispatcher::removeNow(const void* delegate)
{
    for (auto* list : {&m_targeted, &m_standard})
        for (auto it = list->begin(); it != list->end();)
        {
            if (matches(delegate, it->owner, it->standard, it->targeted))
            {
                Object* owner = it->owner;
                it = list->erase(it);
                if (owner)
                    owner->release();
            }
            else
                ++it;
        }
}

void TouchDispatcher::apply(const Pending& pending)
{
    switch (pending.change)
    {
    case Change::Add:
    {
        Handler handler = pending.handler;
        const void* k = key(handler);
        removeNow(k); // registering again replaces the old registration
        handler.order = m_nextOrder++;
        if (handler.owner)
            handler.owner->retain();
        insert(handler.targeted ? m_targeted : m_standard, std::move(handler));
        break;
    }
    case Change::Remove:
        removeNow(pending.delegate);
        break;
    case Change::RemoveAll:
        removeAllDelegates();
        break;
    case Change::Priority:
        // Takes the handler out and inserts it again, keeping its claimed touches and its owner's
        // retain. It goes first among equals at the new priority. The break is needed because
        // erase and insert invalidate `it`.
        for (auto* list : {&m_targeted, &m_standard})
            for (auto it = list->begin(); it != list->end(); ++it)
                if (matches(pending.delegate, it->owner, it->standard, it->targeted))
                {
                    Handler moved = std::move(*it);
                    list->erase(it);
                    moved.priority = pending.handler.priority;
                    insert(*list, std::move(moved));
                    break;
                }
        break;
    }
}

void TouchDispatcher::dispatch(const std::vector<Touch*>& touches, TouchPhase phase)
{
    // A dispatch made from inside a handler is dropped, not queued.
    if (!m_enabled || touches.empty() || m_locked)
        return;
    m_locked = true;
    std::vector<Touch*> remaining = touches;
    dispatchTargeted(remaining, touches, phase);
    if (!remaining.empty())
        dispatchStandard(remaining, phase);
    m_locked = false;
    // m_locked is cleared before the replay, so apply() edits the lists at once. The swap gives
    // the loop its own vector, which calls made during the replay cannot change.
    std::vector<Pending> pending;
    pending.swap(m_pending);
    for (const Pending& p : pending)
        apply(p);
}

void TouchDispatcher::dispatchTargeted(std::vector<Touch*>& remaining, const std::vector<Touch*>& touches,
                                       TouchPhase phase)
{
    // Walks `touches`, not `remaining`, since swallowing erases from the latter.
    for (Touch* touch : touches)
        for (size_t i = 0; i < m_targeted.size(); ++i)
        {
            Handler& h = m_targeted[i];
            if (h.removed)
                continue;
            bool claimed = false;
            auto found = std::find(h.claimed.begin(), h.claimed.end(), touch);
            if (phase == TouchPhase::Began)
            {
                claimed = h.targeted->touchBegan(touch);
                // A handler that removed itself inside touchBegan gets no claim, yet its true
                // answer can still swallow the touch below.
                if (claimed && !m_targeted[i].removed)
                    m_targeted[i].claimed.push_back(touch);
            }
            else if (found != h.claimed.end())
            {
                claimed = true;
                // Ended and cancelled give up the claim before the call, so a Touch pointer used
                // again later starts unclaimed.
                if (phase != TouchPhase::Moved)
                    h.claimed.erase(found);
                if (phase == TouchPhase::Moved)
                    h.targeted->touchMoved(touch);
                else if (phase == TouchPhase::Ended)
                    h.targeted->touchEnded(touch);
                else
                    h.targeted->touchCancelled(touch);
            }
            // A claim without swallowing lets the touch go on to later handlers and to the
            // standard ones.
            if (claimed && m_targeted[i].swallows)
            {
                remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
                break;
            }
        }
}

void TouchDispatcher::dispatchStandard(const std::vector<Touch*>& touches, TouchPhase phase)
{
    for (size_t i = 0; i < m_standard.size(); ++i)
    {
        // Checked at each step, as an earlier delegate in this loop may have removed a later one.
        if (m_standard[i].removed)
            continue;
        StandardTouchDelegate* d = m_standard[i].standard;
        switch (phase)
        {
        case TouchPhase::Began:
            d->touchesBegan(touches);
            break;
        case TouchPhase::Moved:
            d->touchesMoved(touches);
            break;
        case TouchPhase::Ended:
            d->touchesEnded(touches);
            break;
        case TouchPhase::Cancelled:
            d->touchesCancelled(touches);
            break;
        }
    }
}

} // namespace engine
