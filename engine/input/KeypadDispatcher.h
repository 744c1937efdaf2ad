#pragma once

#include <vector>

namespace engine
{

class Object;

/// Receives the back key.
class KeypadDelegate
{
public:
    virtual ~KeypadDelegate() = default;
    virtual void backKeyPressed() {}
};

/// Delivers the back key to every registered delegate, in order of registration. Changes made
/// while delivering take effect afterwards; owners are retained while registered.
class KeypadDispatcher
{
public:
    KeypadDispatcher() = default;
    ~KeypadDispatcher();
    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

    void addDelegate(KeypadDelegate* delegate, Object* owner);
    void removeDelegate(KeypadDelegate* delegate);
    void dispatchBack();

private:
    struct Entry
    {
        KeypadDelegate* delegate;
        Object* owner;
        bool removed;
    };
    void compact();

    std::vector<Entry> m_entries;
    bool m_locked = false;
};

} // namespace engine
