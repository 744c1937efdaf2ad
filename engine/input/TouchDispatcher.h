#pragma once

#include <cstdint>
#include <vector>

namespace engine
{

class Object;
class Touch;
class StandardTouchDelegate;
class TargetedTouchDelegate;

enum class TouchPhase
{
    Began,
    Moved,
    Ended,
    Cancelled
};

/// Delivers touches: first to targeted handlers in priority order (lower value first; among equal
/// priorities the most recently registered first), then whatever was not swallowed to the standard handlers
/// all at once, also in priority order. A targeted handler that claims a touch in began gets that
/// touch's later phases; if it swallows, the touch reaches no handler after it. Handlers added or
/// removed during dispatch take effect once the current dispatch is over. Delegates that are engine
/// objects are retained while registered.
class TouchDispatcher
{
public:
    TouchDispatcher() = default;
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addStandardDelegate(StandardTouchDelegate* delegate, int priority, Object* owner);
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallows, Object* owner);
    void removeDelegate(const void* delegate);
    void removeAllDelegates();
    void setPriority(const void* delegate, int priority);

    /// While disabled, touches are dropped (scene transitions).
    void setDispatchEvents(bool enabled) { m_enabled = enabled; }
    bool isDispatchEvents() const { return m_enabled; }

    void dispatch(const std::vector<Touch*>& touches, TouchPhase phase);

private:
    struct Handler
    {
        StandardTouchDelegate* standard = nullptr;
        TargetedTouchDelegate* targeted = nullptr;
        Object* owner = nullptr;
        int priority = 0;
        bool swallows = false;
        std::uint64_t order = 0;
        std::vector<Touch*> claimed;
        bool removed = false;
    };
    enum class Change
    {
        Add,
        Remove,
        RemoveAll,
        Priority
    };
    struct Pending
    {
        Change change;
        Handler handler;
        const void* delegate;
    };

    void apply(const Pending& pending);
    void insert(std::vector<Handler>& list, Handler handler);
    void dispatchTargeted(std::vector<Touch*>& remaining, const std::vector<Touch*>& touches, TouchPhase phase);
    void dispatchStandard(const std::vector<Touch*>& touches, TouchPhase phase);
    void removeNow(const void* delegate);
    static const void* key(const Handler& handler);

    std::vector<Handler> m_targeted;
    std::vector<Handler> m_standard;
    std::vector<Pending> m_pending;
    std::uint64_t m_nextOrder = 1;
    bool m_locked = false;
    bool m_enabled = true;
};

} // namespace engine
