/*
 * Each class keeps a receiver and a member pointer, and its update makes the call with no
 * argument, with the node, or with the node and a data pointer. With a null receiver or method,
 * update does nothing.
 */
#include "engine/actions/CallFunc.h"

#include "engine/scene/Node.h"

namespace engine
{

CallFunc* CallFunc::create(Object* receiver, CallbackSelector method)
{
    return autoreleased(new CallFunc(receiver, method));
}

void CallFunc::update(float)
{
    // Held for the call: the method may drop the last other reference to its own object.
    Ref<Object> receiver = m_receiver;
    if (receiver && m_method)
        (receiver.get()->*m_method)();
}

CallFuncN* CallFuncN::create(Object* receiver, NodeSelector method)
{
    return autoreleased(new CallFuncN(receiver, method));
}

void CallFuncN::update(float)
{
    Ref<Object> receiver = m_receiver;
    if (receiver && m_method)
        (receiver.get()->*m_method)(m_target);
}

CallFuncND* CallFuncND::create(Object* receiver, NodeDataSelector method, void* data)
{
    return autoreleased(new CallFuncND(receiver, method, data));
}

void CallFuncND::update(float)
{
    // This local reference outlives m_receiver if the call leads to this action being destroyed.
    Ref<Object> receiver = m_receiver;
    if (receiver && m_method)
        (receiver.get()->*m_method)(m_target, m_data);
}

} // namespace engine
