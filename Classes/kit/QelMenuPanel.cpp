#include "Classes/kit/QelMenuPanel.h"

#include "engine/ui/MenuItem.h"

QelMenuPanel* QelMenuPanel::create()
{
    return makeWithItem<QelMenuPanel>(nullptr);
}

QelMenuPanel* QelMenuPanel::create(engine::MenuItem* item, ...)
{
    va_list args;
    va_start(args, item);
    QelMenuPanel* menu = createWithItems(item, args);
    va_end(args);
    return menu;
}

QelMenuPanel* QelMenuPanel::createWithItems(engine::MenuItem* item, va_list args)
{
    return makeWithItems<QelMenuPanel>(item, args);
}

QelMenuPanel* QelMenuPanel::createWithArray(engine::Array* array)
{
    return makeWithArray<QelMenuPanel>(array);
}

QelMenuPanel* QelMenuPanel::btnAdd(engine::Node* parent, float x, float y, engine::MenuItem* item, ...)
{
    va_list args;
    va_start(args, item);
    QelMenuPanel* menu = createWithItems(item, args);
    va_end(args);
    attach(menu, parent, true, x, y);
    return menu;
}

bool QelMenuPanel::touchBegan(engine::Touch* touch)
{
    if (!canTakeTouch())
        return false;
    engine::MenuItem* item = itemForTouch(touch);
    if (!item)
        return false;
    startTracking(item);
    return true;
}

void QelMenuPanel::touchMoved(engine::Touch* touch)
{
    if (!checkTracking("QelMenuPanel", "touchMoved"))
        return;
    engine::MenuItem* item = itemForTouch(touch);
    engine::Ref<engine::MenuItem> left(getSelectedItem());
    if (left == item)
        return;
    selectItem(nullptr);
    activateItem(left.get());
    // The callback of the item left behind may have ended the touch (by removing the menu).
    if (!isTracking())
        return;
    selectItem(item);
    activateItem(item);
}

void QelMenuPanel::touchEnded(engine::Touch*)
{
    if (!checkTracking("QelMenuPanel", "touchEnded"))
        return;
    engine::Ref<engine::MenuItem> item(getSelectedItem());
    stopTracking();
    activateItem(item.get());
}

void QelMenuPanel::touchCancelled(engine::Touch*)
{
    if (checkTracking("QelMenuPanel", "touchCancelled"))
        stopTracking();
}

void QelMenuPanel::registerWithTouchDispatcher()
{
    registerWithoutSwallowing();
}
