#pragma once

#include "Classes/kit/QelButton.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItem.h"

#include <cstdarg>

namespace engine
{
class Array;
class Touch;
} // namespace engine

/// What the menus that share their touches with the scene have in common: the creation of a menu
/// of type M (the class deriving from this one), registration at priority 0 without swallowing,
/// so that the scene's own handlers see the same touches, and the tracking of a touch that began
/// on an item. By default an item fires as soon as a touch begins on it and a move only selects;
/// a menu that fires otherwise overrides itemTouched, touchMoved and touchEnded.
template <typename M> class QelSharedTouchMenu : public QelButton
{
public:
    static M* create() { return makeWithItem<M>(nullptr); }
    /// Holding `item` and the items after it up to a null; autoreleased.
    static M* create(engine::MenuItem* item, ...)
    {
        va_list args;
        va_start(args, item);
        M* menu = createWithItems(item, args);
        va_end(args);
        return menu;
    }
    static M* createWithItems(engine::MenuItem* item, va_list args) { return makeWithItems<M>(item, args); }
    /// With the menu items of `array` (a QelArray, for instance); other objects are skipped.
    static M* createWithArray(engine::Array* array) { return makeWithArray<M>(array); }
    /// Such a menu at (x, y), added to `parent`.
    static M* btnAdd(engine::Node* parent, float x, float y, engine::MenuItem* item, ...)
    {
        va_list args;
        va_start(args, item);
        M* menu = createWithItems(item, args);
        va_end(args);
        attach(menu, parent, true, x, y);
        return menu;
    }

    bool touchBegan(engine::Touch* touch) override
    {
        if (!canTakeTouch())
            return false;
        engine::MenuItem* item = itemForTouch(touch);
        if (!item)
            return false;
        startTracking(item);
        itemTouched(item);
        return true;
    }
    void touchMoved(engine::Touch* touch) override
    {
        if (tracking("touchMoved"))
            selectItem(itemForTouch(touch));
    }
    void touchEnded(engine::Touch*) override
    {
        if (tracking("touchEnded"))
            stopTracking();
    }
    void touchCancelled(engine::Touch*) override
    {
        if (tracking("touchCancelled"))
            stopTracking();
    }
    void registerWithTouchDispatcher() override { registerWithoutSwallowing(); }

protected:
    /// A touch began on `item` and is now tracked: by default the item fires.
    virtual void itemTouched(engine::MenuItem* item) { activateItem(item); }
    /// Whether the menu tracks the touch of this event; the toolkit's assertion names the menu's
    /// class when it does not.
    bool tracking(const char* phase) { return checkTracking(engine::classNameOf(this).c_str(), phase); }
};
