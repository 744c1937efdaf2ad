#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

#include <vector>

namespace engine
{

class MenuItem;
class Touch;

/// A node that turns touches on its items (its MenuItem children) into presses.
///
/// It takes touches one at a time through the targeted handlers, ahead of layers
/// (DefaultTouchPriority) and swallowing what it claims. A touch is claimed only while the menu is
/// waiting, enabled, shown together with every ancestor, and the touch lands on an enabled,
/// visible item. The standard rule: began selects that item, moves carry the selection from item
/// to item (none when off every item), the end fires the item still under the finger, a cancel
/// only unselects. Subclasses change the rule by overriding the four handlers and the
/// registration, using the protected building blocks below.
///
/// Like any layer it ignores its anchor for positioning; by default it sits at the centre of the
/// window, so items at (0, 0) appear in the middle of the screen. Opacity and colour given to the
/// menu reach its items.
class Menu : public Layer
{
public:
    static constexpr int DefaultTouchPriority = -128;

    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    Menu();

    /// Adds `items` in order (null entries are skipped).
    void addItems(const std::vector<MenuItem*>& items);
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    bool isTracking() const { return m_tracking; }
    MenuItem* getSelectedItem() const { return m_selectedItem.get(); }

    /// Lay the items out in a row (or column) centred on the menu's origin, `padding` points
    /// apart, in child order; a column starts at the top.
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVerticallyWithPadding(float padding);

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color3B color) override;
    void onExit() override;

protected:
    /// Waiting, enabled and shown with every ancestor.
    bool canTakeTouch() const;
    bool isShownInTree() const;
    /// The topmost enabled, visible item under the touch, or null.
    MenuItem* itemForTouch(Touch* touch) const;
    /// Starts tracking a touch with `item` selected.
    void startTracking(MenuItem* item);
    /// Unselects the selected item and waits for the next touch.
    void stopTracking();
    /// Moves the selection to `item` (may be null), unselecting the old one.
    void selectItem(MenuItem* item);
    /// Fires `item` (may be null); the menu and the item outlive the callback.
    void activateItem(MenuItem* item);
    /// For moved, ended and cancelled: when no touch is tracked, reports `message` as a failed
    /// assertion, returns to waiting and answers false.
    bool checkTracking(const char* message);

private:
    std::vector<MenuItem*> items() const;

    bool m_enabled = true;
    bool m_tracking = false;
    Ref<MenuItem> m_selectedItem;
};

} // namespace engine
