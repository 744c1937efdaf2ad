/*
 * Implements a menu that fires on touch down instead of on release. The factories build it through
 * the templates inherited from QelButton; touchBegan does the activation, and the later touch
 * handlers only follow the finger and reset the state.
 */
#include "Classes/kit/QelBeganMenu.h"

#include "engine/ui/MenuItem.h"

QelBeganMenu* QelBeganMenu::create()
{
    return makeWithItem<QelBeganMenu>(nullptr);
}

QelBeganMenu* QelBeganMenu::create(engine::MenuItem* item, ...)
{
    va_list args;
    va_start(args, item);
    QelBeganMenu* menu = createWithItems(item, args);
    va_end(args);
    return menu;
}

QelBeganMenu* QelBeganMenu::createWithItems(engine::MenuItem* item, va_list args)
{
    return makeWithItems<QelBeganMenu>(item, args);
}

QelBeganMenu* QelBeganMenu::createWithArray(engine::Array* array)
{
    return makeWithArray<QelBeganMenu>(array);
}

QelBeganMenu* QelBeganMenu::btnAdd(engine::Node* parent, float x, float y, engine::MenuItem* item, ...)
{
    va_list args;
    va_start(args, item);
    QelBeganMenu* menu = createWithItems(item, args);
    va_end(args);
    attach(menu, parent, true, x, y);
    return menu;
}

bool QelBeganMenu::touchBegan(engine::Touch* touch)
{
    // Returning false leaves the touch unclaimed, so no move or end of it comes to this menu.
    if (!canTakeTouch())
        return false;
    engine::MenuItem* item = itemForTouch(touch);
    if (!item)
        return false;
    // Tracking starts before the item fires, so the menu is already in its tracking state while
    // the item's callback runs.
    startTracking(item);
    activateItem(item);
    return true;
}

void QelBeganMenu::touchMoved(engine::Touch* touch)
{
    if (checkTracking("QelBeganMenu", "touchMoved"))
        selectItem(itemForTouch(touch));
}

void QelBeganMenu::touchEnded(engine::Touch*)
{
    if (checkTracking("QelBeganMenu", "touchEnded"))
        stopTracking();
}

void QelBeganMenu::touchCancelled(engine::Touch*)
{
    if (checkTracking("QelBeganMenu", "touchCancelled"))
        stopTracking();
}

void QelBeganMenu::registerWithTouchDispatcher()
{
    registerWithoutSwallowing();
}
