#include "Classes/kit/QelMenuPanel.h"

void QelMenuPanel::touchMoved(engine::Touch* touch)
{
    if (!tracking("touchMoved"))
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
    if (!tracking("touchEnded"))
        return;
    engine::Ref<engine::MenuItem> item(getSelectedItem());
    stopTracking();
    activateItem(item.get());
}
