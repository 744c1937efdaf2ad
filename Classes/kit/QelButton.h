#pragma once

#include "Classes/kit/QelNodeFamily.h"
#include "engine/ui/Menu.h"

#include <cstdarg>

namespace engine
{
class Array;
class MenuItem;
} // namespace engine

/// The engine's standard menu with the toolkit's vocabulary, no fields of its own. Nearly every
/// button of the game sits alone in one of these, so that it can be moved, hidden or disabled on
/// its own. It fires an item on release, only while the finger is still on it, and swallows the
/// touches it takes. Item lists end with a null.
class QelButton : public QelPictureFamily<engine::Menu>
{
public:
    /// A menu at (x, y) holding `item` and the items after it, added to `parent`. (The position is
    /// taken as double because a float cannot be the last named argument of a variadic function.)
    static QelButton* btnAdd(engine::MenuItem* item, engine::Node* parent, double x, double y, ...);
    /// The same at the engine's default menu position (the centre of the window).
    static QelButton* btnAdd(engine::MenuItem* item, engine::Node* parent, ...);
    static QelButton* btnAdd(engine::Node* parent, engine::MenuItem* item, ...);
    /// A menu with the items of `array` (other objects in it are skipped), not added anywhere.
    static QelButton* btnAddWithArray(engine::Array* array);

    void applyRotation(float degreesClockwise) { setRotation(degreesClockwise); }
    float fetchRotation() const { return getRotation(); }
    /// A disabled menu ignores touches.
    void applyEnabled(bool flag) { setEnabled(flag); }
    bool fetchEnable() const { return isEnabled(); }
    /// Whether the menu is registered for touches at all.
    void applyTouchEnabled(bool flag) { setTouchEnabled(flag); }
    bool fetchTouchEnable() const { return isTouchEnabled(); }
    /// A row (column) centred on the menu's origin with 5 points between items.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }
    void alignItemsVertically() { alignItemsVerticallyWithPadding(5); }

protected:
    /// Adds `first` and then the items of `rest` up to a null.
    void addItemList(engine::MenuItem* first, va_list rest);
    /// Places the menu at (x, y) when `placed`, adds it to `parent` and returns it.
    static QelButton* attach(QelButton* menu, engine::Node* parent, bool placed, double x, double y);
    /// A new autoreleased menu of type M holding `first` (may be null) and the items of `rest`.
    template <typename M> static M* makeWithItems(engine::MenuItem* first, va_list rest)
    {
        auto* menu = engine::autoreleased(new M());
        menu->addItemList(first, rest);
        return menu;
    }
    /// A new autoreleased menu of type M with the menu items of `array` (may be null).
    template <typename M> static M* makeWithArray(engine::Array* array)
    {
        auto* menu = engine::autoreleased(new M());
        menu->addItemArray(array);
        return menu;
    }
    void addItemArray(engine::Array* array);
    /// A menu of type M holding just `first` (may be null).
    template <typename M> static M* makeWithItem(engine::MenuItem* first)
    {
        auto* menu = engine::autoreleased(new M());
        if (first)
            menu->addChild(first);
        return menu;
    }
    /// Fails the toolkit's assertion for an event of a touch the menu does not track, unselects
    /// and returns to waiting; answers false then.
    bool checkTracking(const char* menuName, const char* phase);
    /// Registers for targeted touches at priority 0 without swallowing, so that the scene's own
    /// handlers see the same touches (the began, move and panel menus).
    void registerWithoutSwallowing();

private:
    static QelButton* makeMenu(engine::MenuItem* first, va_list rest);
};
