#pragma once

#include "engine/core/Selectors.h"
#include "engine/scene/Node.h"

namespace engine
{

/// Something a menu can press: a node with a target and a callback, an enabled flag and a
/// selected state. Anchored at its centre. The target is not retained: it is normally the layer
/// that owns the menu, and retaining it would keep the whole scene alive through its own button.
class MenuItem : public Node
{
public:
    static MenuItem* create();
    static MenuItem* create(Object* target, MenuSelector selector);
    MenuItem();

    /// The callback `selector` is called on `target` with the item as sender when activated.
    void setTarget(Object* target, MenuSelector selector);
    Object* getTarget() const { return m_target; }
    MenuSelector getSelector() const { return m_selector; }

    /// Calls the callback when the item is enabled and has one.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    /// The area a touch must hit: the item's box in its parent's (the menu's) space.
    Rect rect() const { return boundingBox(); }

protected:
    Object* m_target = nullptr;
    MenuSelector m_selector = nullptr;
    bool m_enabled = true;
    bool m_selected = false;
};

} // namespace engine
