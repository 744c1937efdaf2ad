#pragma once

#include "Classes/kit/QelButton.h"
#include "engine/core/Geometry.h"

#include <cstdarg>

namespace engine
{
class Array;
class Touch;
} // namespace engine

/// A menu inside something that scrolls sideways: like the standard menu (priority ahead of
/// layers, swallowing), but a release fires the item only when the finger has not been dragged
/// 15 points or more sideways (see shouldFire). Before firing after a sideways move it stores the
/// release point in getposX and getposY.
class QelScrollingMenu : public QelButton
{
public:
    static QelScrollingMenu* create();
    /// Holding `item` and the items after it up to a null; autoreleased.
    static QelScrollingMenu* create(engine::MenuItem* item, ...);
    static QelScrollingMenu* createWithItems(engine::MenuItem* item, va_list args);
    /// With the menu items of `array` (a QelArray, for instance); other objects are skipped.
    static QelScrollingMenu* createWithArray(engine::Array* array);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    /// The release rule on the x values of where the touch began (b), last moved (m; b when it did
    /// not move) and ended (e): fire if m > b and e - b < 15, or m < b and (e = b or b - e < 15),
    /// or m = b.
    static bool shouldFire(float began, float moved, float ended);

private:
    engine::Vec2 m_beganPoint;
    engine::Vec2 m_movedPoint;
    engine::Vec2 m_endedPoint;
};
