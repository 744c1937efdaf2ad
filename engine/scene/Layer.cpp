/*
 * Keeps a layer's touch and back-key registrations in step with its running state. The setters
 * store the wanted state and contact a dispatcher only while the layer runs; otherwise onEnter
 * reads the stored flags and registers then, and onExit takes the registrations back.
 */
#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine
{

Layer* Layer::create()
{
    return autoreleased(new Layer());
}

Layer::Layer()
{
    // Written straight to the fields: a new node's transform starts out dirty, so no setter is
    // needed to invalidate it.
    m_ignoreAnchor = true;
    m_anchor = Vec2(0.5f, 0.5f);
    m_contentSize = Director::getInstance().getWinSize();
}

void Layer::setTouchEnabled(bool enabled)
{
    if (enabled == m_touchEnabled)
        return;
    m_touchEnabled = enabled;
    if (!m_running)
        return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        unregisterTouch();
}

void Layer::setTouchMode(TouchMode mode)
{
    if (mode == m_touchMode)
        return;
    m_touchMode = mode;
    if (m_touchEnabled && m_running)
    {
        // Mode is passed on only at registration, so a live layer has to leave the dispatcher and
        // join again.
        unregisterTouch();
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchPriority(int priority)
{
    if (priority == m_touchPriority)
        return;
    m_touchPriority = priority;
    if (m_touchEnabled && m_running)
    {
        unregisterTouch();
        registerWithTouchDispatcher();
    }
}

void Layer::setSwallowsTouches(bool swallows)
{
    m_swallowsTouches = swallows;
}

void Layer::setKeypadEnabled(bool enabled)
{
    if (enabled == m_keypadEnabled)
        return;
    m_keypadEnabled = enabled;
    if (!m_running)
        return;
    KeypadDispatcher& keypad = Director::getInstance().getKeypadDispatcher();
    if (enabled)
        keypad.addDelegate(this, this);
    else
        keypad.removeDelegate(this);
}

void Layer::registerWithTouchDispatcher()
{
    TouchDispatcher& touches = Director::getInstance().getTouchDispatcher();
    if (m_touchMode == TouchMode::AllAtOnce)
        touches.addStandardDelegate(this, m_touchPriority, this);
    else
        touches.addTargetedDelegate(this, m_touchPriority, m_swallowsTouches, this);
}

void Layer::unregisterTouch()
{
    // The layer has several base classes, so the cast names the Object base as the pointer to look
    // up.
    Director::getInstance().getTouchDispatcher().removeDelegate(static_cast<Object*>(this));
}

void Layer::onEnter()
{
    if (m_touchEnabled)
        registerWithTouchDispatcher();
    if (m_keypadEnabled)
        Director::getInstance().getKeypadDispatcher().addDelegate(this, this);
    Node::onEnter();
}

void Layer::onExit()
{
    // Registrations end before the base call pauses timers and clears m_running.
    if (m_touchEnabled)
        unregisterTouch();
    if (m_keypadEnabled)
        Director::getInstance().getKeypadDispatcher().removeDelegate(this);
    Node::onExit();
}

} // namespace engine
