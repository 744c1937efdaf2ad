#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"

namespace engine
{

/// Calls `receiver->*method()` once. The receiver is retained until the action is destroyed, so a
/// call-back queued in a sequence cannot outlive the object it calls.
class CallFunc : public ActionInstant
{
public:
    static CallFunc* create(Object* receiver, CallbackSelector method);
    CallFunc(Object* receiver, CallbackSelector method) : m_receiver(receiver), m_method(method) {}

    void update(float t) override;

private:
    Ref<Object> m_receiver;
    CallbackSelector m_method = nullptr;
};

/// Calls `receiver->*method(node)` once with the node that runs the action.
class CallFuncN : public ActionInstant
{
public:
    static CallFuncN* create(Object* receiver, NodeSelector method);
    CallFuncN(Object* receiver, NodeSelector method) : m_receiver(receiver), m_method(method) {}

    void update(float t) override;

private:
    Ref<Object> m_receiver;
    NodeSelector m_method = nullptr;
};

/// Calls `receiver->*method(node, data)` once; `data` is passed through untouched and not owned.
class CallFuncND : public ActionInstant
{
public:
    static CallFuncND* create(Object* receiver, NodeDataSelector method, void* data);
    CallFuncND(Object* receiver, NodeDataSelector method, void* data)
        : m_receiver(receiver), m_method(method), m_data(data)
    {
    }

    void update(float t) override;

private:
    Ref<Object> m_receiver;
    NodeDataSelector m_method = nullptr;
    void* m_data = nullptr;
};

} // namespace engine
