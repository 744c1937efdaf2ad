#pragma once

#include "Classes/kit/QelButton.h"

#include <cstdarg>

namespace engine
{
class Array;
class Touch;
} // namespace engine

/// A menu that behaves exactly like QelBeganMenu: it fires an item as soon as a touch begins on
/// it, at priority 0, without swallowing. Note the argument order of its btnAdd.
class QelMoveMenu : public QelButton
{
public:
    static QelMoveMenu* create();
    /// Holding `item` and the items after it up to a null; autoreleased.
    static QelMoveMenu* create(engine::MenuItem* item, ...);
    static QelMoveMenu* createWithItems(engine::MenuItem* item, va_list args);
    /// With the menu items of `array` (a QelArray, for instance); other objects are skipped.
    static QelMoveMenu* createWithArray(engine::Array* array);
    /// Such a menu at (x, y), added to `parent` (double for the same reason as QelButton::btnAdd).
    static QelMoveMenu* btnAdd(engine::MenuItem* item, engine::Node* parent, double x, double y, ...);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;
};
