/*
 * Keeps one list of observers in the order added and calls those whose name matches a post. Each
 * observer gets a fresh id, which lets a post work from a copy of the list and still notice
 * removals made by its own callbacks. There is no lock, so calls must stay on one thread.
 */
#include "engine/services/NotificationCenter.h"

#include <algorithm>

namespace engine
{

void NotificationCenter::addObserver(Object* target, NotificationSelector selector, const std::string& name)
{
    if (!target || !selector)
        return;
    for (const Observer& observer : m_observers)
        if (observer.target == target && observer.selector == selector && observer.name == name)
            return;
    m_observers.push_back(Observer{m_nextId++, Ref<Object>(target), selector, nullptr, name});
}

// Function objects cannot be compared, so adding the same one twice makes two observers. The
// target may be null here; it serves only to retain an object and to find the observer for
// removal.
void NotificationCenter::addObserver(Object* target, Function function, const std::string& name)
{
    if (!function)
        return;
    m_observers.push_back(Observer{m_nextId++, Ref<Object>(target), nullptr, std::move(function), name});
}

void NotificationCenter::removeObserver(Object* target, const std::string& name)
{
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(),
                                     [&](const Observer& o) { return o.target == target && o.name == name; }),
                      m_observers.end());
}

void NotificationCenter::removeAllObservers(Object* target)
{
    m_observers.erase(
        std::remove_if(m_observers.begin(), m_observers.end(), [&](const Observer& o) { return o.target == target; }),
        m_observers.end());
}

bool NotificationCenter::isRegistered(std::uint64_t id) const
{
    return std::any_of(m_observers.begin(), m_observers.end(), [id](const Observer& o) { return o.id == id; });
}

// Observers added by a callback wait for the next post.
void NotificationCenter::postNotification(const std::string& name, Object* object)
{
    // A snapshot, because callbacks may add or remove observers; the copies keep targets alive
    // for the duration of the post.
    std::vector<Observer> snapshot;
    for (const Observer& observer : m_observers)
        if (observer.name == name)
            snapshot.push_back(observer);
    for (const Observer& observer : snapshot)
    {
        // Checked by id rather than by target and name: an observer removed and added again during
        // the post has a new id, so its old copy is skipped.
        if (!isRegistered(observer.id))
            continue;
        if (observer.selector)
            (observer.target.get()->*observer.selector)(object);
        else
            observer.function(object);
    }
}

std::size_t NotificationCenter::getObserverCount(const std::string& name) const
{
    return static_cast<std::size_t>(
        std::count_if(m_observers.begin(), m_observers.end(), [&](const Observer& o) { return o.name == name; }));
}

} // namespace engine
