/*
 * Holds what a press needs and fires it on demand: activate calls the target's method when the
 * item is enabled and both are set, while the selected state is only recorded, for subclasses to
 * show.
 */
#include "engine/ui/MenuItem.h"

#include "engine/core/Ref.h"

namespace engine
{

MenuItem* MenuItem::create()
{
    return autoreleased(new MenuItem());
}

MenuItem* MenuItem::create(Object* target, MenuSelector selector)
{
    MenuItem* item = create();
    item->setTarget(target, selector);
    return item;
}

MenuItem::MenuItem()
{
    // The menu's align methods place items by their middles and so rely on this anchor.
    m_anchor = Vec2(0.5f, 0.5f);
}

void MenuItem::setTarget(Object* target, MenuSelector selector)
{
    m_target = target;
    m_selector = selector;
}

void MenuItem::activate()
{
    if (!m_enabled || !m_target || !m_selector)
        return;
    // A callback may remove this item or replace the scene; both must outlive the call.
    Ref<MenuItem> keepItem(this);
    Ref<Object> keepTarget(m_target);
    (m_target->*m_selector)(this);
}

void MenuItem::selected()
{
    m_selected = true;
}

void MenuItem::unselected()
{
    m_selected = false;
}

void MenuItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

} // namespace engine
