#pragma once

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace engine
{

enum class TouchMode
{
    /// All touches of a phase at once, through touchesBegan and friends.
    AllAtOnce,
    /// One touch at a time through touchBegan and friends; the layer may claim and swallow.
    OneByOne
};

/// A full-window node that can receive touches and the back key while it is running.
/// Layers ignore their anchor for positioning: the bottom-left corner sits at the position.
class Layer : public Node, public StandardTouchDelegate, public TargetedTouchDelegate, public KeypadDelegate
{
public:
    static Layer* create();
    Layer();

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_touchMode; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    /// For OneByOne mode: whether a claimed touch is hidden from lower handlers.
    void setSwallowsTouches(bool swallows);
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keypadEnabled; }

    /// Registers with the touch dispatcher; override to register differently.
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;

protected:
    void unregisterTouch();

    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    bool m_swallowsTouches = true;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
};

} // namespace engine
