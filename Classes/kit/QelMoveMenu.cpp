#include "Classes/kit/QelMoveMenu.h"

#include "engine/ui/MenuItem.h"

QelMoveMenu* QelMoveMenu::create()
{
    return makeWithItem<QelMoveMenu>(nullptr);
}

QelMoveMenu* QelMoveMenu::create(engine::MenuItem* item, ...)
{
    va_list args;
    va_start(args, item);
    QelMoveMenu* menu = createWithItems(item, args);
    va_end(args);
    return menu;
}

QelMoveMenu* QelMoveMenu::createWithItems(engine::MenuItem* item, va_list args)
{
    return makeWithItems<QelMoveMenu>(item, args);
}

QelMoveMenu* QelMoveMenu::createWithArray(engine::Array* array)
{
    return makeWithArray<QelMoveMenu>(array);
}

QelMoveMenu* QelMoveMenu::btnAdd(engine::MenuItem* item, engine::Node* parent, double x, double y, ...)
{
    va_list args;
    va_start(args, y);
    QelMoveMenu* menu = createWithItems(item, args);
    va_end(args);
    attach(menu, parent, true, x, y);
    return menu;
}

bool QelMoveMenu::touchBegan(engine::Touch* touch)
{
    if (!canTakeTouch())
        return false;
    engine::MenuItem* item = itemForTouch(touch);
    if (!item)
        return false;
    startTracking(item);
    activateItem(item);
    return true;
}

void QelMoveMenu::touchMoved(engine::Touch* touch)
{
    if (checkTracking("QelMoveMenu", "touchMoved"))
        selectItem(itemForTouch(touch));
}

void QelMoveMenu::touchEnded(engine::Touch*)
{
    if (checkTracking("QelMoveMenu", "touchEnded"))
        stopTracking();
}

void QelMoveMenu::touchCancelled(engine::Touch*)
{
    if (checkTracking("QelMoveMenu", "touchCancelled"))
        stopTracking();
}

void QelMoveMenu::registerWithTouchDispatcher()
{
    registerWithoutSwallowing();
}
