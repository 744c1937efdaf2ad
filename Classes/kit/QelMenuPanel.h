#pragma once

#include "Classes/kit/QelButton.h"

#include <cstdarg>

namespace engine
{
class Array;
class Touch;
} // namespace engine

/// A panel of buttons swept by the finger: an item fires when the finger leaves it, when the finger
/// enters it, and on release over it (not when the touch begins). It takes touches at priority 0
/// and does not swallow them, so the scene's own handlers see the same touch.
class QelMenuPanel : public QelButton
{
public:
    static QelMenuPanel* create();
    /// Holding `item` and the items after it up to a null; autoreleased.
    static QelMenuPanel* create(engine::MenuItem* item, ...);
    static QelMenuPanel* createWithItems(engine::MenuItem* item, va_list args);
    /// With the menu items of `array` (a QelArray, for instance); other objects are skipped.
    static QelMenuPanel* createWithArray(engine::Array* array);
    /// Such a menu at (x, y), added to `parent`.
    static QelMenuPanel* btnAdd(engine::Node* parent, float x, float y, engine::MenuItem* item, ...);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;
};
