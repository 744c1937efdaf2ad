#pragma once

#include "Classes/kit/QelButton.h"

#include <cstdarg>

namespace engine
{
class Array;
class Touch;
} // namespace engine

/// A menu that fires an item as soon as a touch begins on it. It takes touches at priority 0
/// and does not swallow them, so the scene's own handlers see the same touch.
class QelBeganMenu : public QelButton
{
public:
    static QelBeganMenu* create();
    /// Holding `item` and the items after it up to a null; autoreleased.
    static QelBeganMenu* create(engine::MenuItem* item, ...);
    static QelBeganMenu* createWithItems(engine::MenuItem* item, va_list args);
    /// With the menu items of `array` (a QelArray, for instance); other objects are skipped.
    static QelBeganMenu* createWithArray(engine::Array* array);
    /// Such a menu at (x, y), added to `parent`.
    static QelBeganMenu* btnAdd(engine::Node* parent, float x, float y, engine::MenuItem* item, ...);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;
};
