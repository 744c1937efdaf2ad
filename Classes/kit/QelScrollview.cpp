/*
 * Tells a tap from a sideways drag by holding the firing back until release. touchBegan records
 * the start and begins tracking, touchMoved updates the selection and the last moved point, and
 * touchEnded lets shouldFire judge the three x values.
 */
#include "Classes/kit/QelScrollview.h"

#include "Classes/state/GameState.h"
#include "engine/input/Touch.h"
#include "engine/ui/MenuItem.h"

QelScrollingMenu* QelScrollingMenu::create()
{
    return makeWithItem<QelScrollingMenu>(nullptr);
}

QelScrollingMenu* QelScrollingMenu::create(engine::MenuItem* item, ...)
{
    va_list args;
    va_start(args, item);
    QelScrollingMenu* menu = createWithItems(item, args);
    va_end(args);
    return menu;
}

QelScrollingMenu* QelScrollingMenu::createWithItems(engine::MenuItem* item, va_list args)
{
    return makeWithItems<QelScrollingMenu>(item, args);
}

QelScrollingMenu* QelScrollingMenu::createWithArray(engine::Array* array)
{
    return makeWithArray<QelScrollingMenu>(array);
}

// `m` only picks the side; the distance is measured at the release. With b = 100 and m = 80, e =
// 86 fires (14 points) and e = 85 does not (15).
bool QelScrollingMenu::shouldFire(float b, float m, float e)
{
    // Asymmetric on purpose: after a move to the right, any release left of the start still fires.
    if (m > b)
        return e - b < 15;
    if (m < b)
        return e == b || b - e < 15;
    return true;
}

bool QelScrollingMenu::touchBegan(engine::Touch* touch)
{
    if (!canTakeTouch())
        return false;
    engine::MenuItem* item = itemForTouch(touch);
    if (!item)
        return false;
    m_beganPoint = touch->getLocation();
    // Without this, a touch that never moves would be judged by the previous touch's last move.
    m_movedPoint = m_beganPoint;
    startTracking(item);
    return true;
}

void QelScrollingMenu::touchMoved(engine::Touch* touch)
{
    if (!checkTracking("QelScrollingMenu", "touchMoved"))
        return;
    selectItem(itemForTouch(touch));
    m_movedPoint = touch->getLocation();
}

void QelScrollingMenu::touchEnded(engine::Touch* touch)
{
    if (!checkTracking("QelScrollingMenu", "touchEnded"))
        return;
    m_endedPoint = touch->getLocation();
    // The item under the release point counts, even when the touch began on another.
    engine::Ref<engine::MenuItem> item(itemForTouch(touch));
    stopTracking();
    if (!shouldFire(m_beganPoint.x, m_movedPoint.x, m_endedPoint.x))
        return;
    if (m_movedPoint.x != m_beganPoint.x)
    {
        // Stored before the item fires, so that its callback can read them.
        getposX = m_endedPoint.x;
        getposY = m_endedPoint.y;
    }
    activateItem(item.get());
}

void QelScrollingMenu::touchCancelled(engine::Touch*)
{
    if (checkTracking("QelScrollingMenu", "touchCancelled"))
        stopTracking();
}
