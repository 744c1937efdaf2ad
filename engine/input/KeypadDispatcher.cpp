/*
 * Keeps the back-key delegates in one list and calls them in order. Removal only marks an entry;
 * compact() erases marked entries and releases their owners, at once or, while m_locked is set,
 * when delivery ends.
 */
#include "engine/input/KeypadDispatcher.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace engine
{

KeypadDispatcher::~KeypadDispatcher()
{
    for (Entry& e : m_entries)
        e.removed = true;
    compact();
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate, Object* owner)
{
    for (const Entry& e : m_entries)
        if (e.delegate == delegate && !e.removed)
            return;
    if (owner)
        owner->retain();
    m_entries.push_back({delegate, owner, false});
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate)
{
    for (Entry& e : m_entries)
        if (e.delegate == delegate)
            e.removed = true;
    if (!m_locked)
        compact();
}

void KeypadDispatcher::dispatchBack()
{
    m_locked = true;
    size_t count = m_entries.size(); // delegates added while delivering wait for the next key
    // Indexed, as a delegate that registers another may make m_entries reallocate and leave
    // iterators dangling.
    for (size_t i = 0; i < count; ++i)
        if (!m_entries[i].removed)
            m_entries[i].delegate->backKeyPressed();
    m_locked = false;
    compact();
}

void KeypadDispatcher::compact()
{
    // Owners are released after the erase: a release may destroy an owner whose destructor comes
    // back to removeDelegate().
    std::vector<Object*> owners;
    auto end = std::remove_if(m_entries.begin(), m_entries.end(),
                              [&](const Entry& e)
                              {
                                  if (e.removed && e.owner)
                                      owners.push_back(e.owner);
                                  return e.removed;
                              });
    m_entries.erase(end, m_entries.end());
    for (Object* owner : owners)
        owner->release();
}

} // namespace engine
