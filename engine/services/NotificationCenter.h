#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine
{

/// A notification callback that is a member function of the observer's target.
using NotificationSelector = void (Object::*)(Object*);

template <typename T> NotificationSelector notificationSelector(void (T::*method)(Object*))
{
    return static_cast<NotificationSelector>(method);
}

/// Delivers named notifications to observers on the drawing thread. The centre retains each
/// observer's target until the observer is removed, so remove it when the target leaves the
/// scene (not in its destructor, which cannot run while the centre holds it).
class NotificationCenter
{
public:
    /// Posted by the start hook when the drawing context came back after being lost.
    static constexpr const char* kComeToForeground = "event_come_to_foreground";

    using Function = std::function<void(Object*)>;

    static NotificationCenter& getInstance();

    /// Adds an observer; the same target, selector and name twice is one observer.
    void addObserver(Object* target, NotificationSelector selector, const std::string& name);
    void addObserver(Object* target, Function function, const std::string& name);
    void removeObserver(Object* target, const std::string& name);
    void removeAllObservers(Object* target);

    /// Calls every observer of `name` registered at the time of the post, in the order added.
    /// Observers removed by an earlier callback of the same post are not called.
    void postNotification(const std::string& name, Object* object = nullptr);

    std::size_t getObserverCount(const std::string& name) const;

private:
    struct Observer
    {
        std::uint64_t id;
        Ref<Object> target;
        NotificationSelector selector;
        Function function;
        std::string name;
    };

    bool isRegistered(std::uint64_t id) const;

    std::vector<Observer> m_observers;
    std::uint64_t m_nextId = 1;
};

} // namespace engine
