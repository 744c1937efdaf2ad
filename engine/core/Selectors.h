#pragma once

namespace engine
{

class Object;
class Node;

/// Callbacks are member functions of engine objects. They compare by identity, so a scheduled
/// callback can be unscheduled by naming the same method again.
using ScheduleSelector = void (Object::*)(float);
using CallbackSelector = void (Object::*)();
using NodeSelector = void (Object::*)(Node*);
using NodeDataSelector = void (Object::*)(Node*, void*);
using MenuSelector = void (Object::*)(Object*);

template <typename T> ScheduleSelector scheduleSelector(void (T::*method)(float))
{
    return static_cast<ScheduleSelector>(method);
}
template <typename T> CallbackSelector callbackSelector(void (T::*method)())
{
    return static_cast<CallbackSelector>(method);
}
template <typename T> NodeSelector nodeSelector(void (T::*method)(Node*))
{
    return static_cast<NodeSelector>(method);
}
template <typename T> NodeDataSelector nodeDataSelector(void (T::*method)(Node*, void*))
{
    return static_cast<NodeDataSelector>(method);
}
template <typename T> MenuSelector menuSelector(void (T::*method)(Object*))
{
    return static_cast<MenuSelector>(method);
}

} // namespace engine
