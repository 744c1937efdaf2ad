/*
 * Turns one touch at a time into the press of an item, moving between two states, waiting and
 * tracking. touchBegan starts tracking when the touch lands on an item that can be pressed; moves
 * then shift the selection, and an end or a cancel returns the menu to waiting. The hit test runs
 * afresh on the child list at each of these steps except a cancel, so an item hidden or disabled
 * during the touch is no longer hit. An item fires only after the menu is back to waiting.
 */
#include "engine/ui/Menu.h"

#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItem.h"

namespace engine
{

Menu* Menu::create()
{
    return autoreleased(new Menu());
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items)
{
    Menu* menu = create();
    menu->addItems(items);
    return menu;
}

Menu::Menu()
{
    Size win = Director::getInstance().getWinSize();
    m_position = Vec2(win.width / 2, win.height / 2);
    m_touchEnabled = true;
    m_touchMode = TouchMode::OneByOne;
    m_touchPriority = DefaultTouchPriority;
    m_swallowsTouches = true;
}

void Menu::addItems(const std::vector<MenuItem*>& items)
{
    for (MenuItem* item : items)
        if (item)
            addChild(item);
}

std::vector<MenuItem*> Menu::items() const
{
    // Built anew on each call from the children, so there is no second list to keep in step with
    // addChild and removeChild; children of other types are left out.
    std::vector<MenuItem*> result;
    for (Node* child : getChildren())
        if (auto* item = dynamic_cast<MenuItem*>(child))
            result.push_back(item);
    return result;
}

bool Menu::isShownInTree() const
{
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

bool Menu::canTakeTouch() const
{
    // A touch that begins while another is being tracked is refused here, so one finger at a time
    // drives the selection.
    return !m_tracking && m_enabled && isShownInTree();
}

MenuItem* Menu::itemForTouch(Touch* touch) const
{
    // Item rectangles are in the menu's space, so the touch has to be brought there before the
    // test.
    Vec2 local = convertToNodeSpace(touch->getLocation());
    std::vector<MenuItem*> all = items();
    // Children are kept in drawing order, so the last hit is the one drawn on top.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->isVisible() && (*it)->isEnabled() && (*it)->rect().containsPoint(local))
            return *it;
    return nullptr;
}

void Menu::startTracking(MenuItem* item)
{
    m_tracking = true;
    selectItem(item);
}

void Menu::stopTracking()
{
    selectItem(nullptr);
    m_tracking = false;
}

void Menu::selectItem(MenuItem* item)
{
    // Without this, a finger resting on one item would unselect and select it again at every move.
    if (m_selectedItem == item)
        return;
    if (m_selectedItem)
        m_selectedItem->unselected();
    m_selectedItem = item;
    if (item)
        item->selected();
}

void Menu::activateItem(MenuItem* item)
{
    if (!item)
        return;
    Ref<Menu> keep(this);
    item->activate();
}

bool Menu::checkTracking(const char* message)
{
    if (m_tracking)
        return true;
    ENGINE_ASSERT(false, message);
    // If execution goes on past the assertion, this clears any leftover selection.
    stopTracking();
    return false;
}

bool Menu::touchBegan(Touch* touch)
{
    if (!canTakeTouch())
        return false;
    MenuItem* item = itemForTouch(touch);
    if (!item)
        return false;
    startTracking(item);
    return true;
}

void Menu::touchMoved(Touch* touch)
{
    if (checkTracking("[Menu touchMoved] -- invalid state"))
        selectItem(itemForTouch(touch));
}

void Menu::touchEnded(Touch* touch)
{
    if (!checkTracking("[Menu touchEnded] -- invalid state"))
        return;
    // The Ref keeps the item alive once stopTracking has dropped the menu's own reference.
    // Tracking ends before the item fires, so a callback finds the menu waiting.
    Ref<MenuItem> item(itemForTouch(touch));
    stopTracking();
    activateItem(item.get());
}

void Menu::touchCancelled(Touch*)
{
    if (checkTracking("[Menu touchCancelled] -- invalid state"))
        stopTracking();
}

void Menu::setOpacity(std::uint8_t opacity)
{
    Layer::setOpacity(opacity);
    for (MenuItem* item : items())
        item->setOpacity(opacity);
}

void Menu::setColor(Color3B color)
{
    Layer::setColor(color);
    for (MenuItem* item : items())
        item->setColor(color);
}

void Menu::onExit()
{
    // A menu taken out of the scene mid-touch never hears the end of that touch.
    stopTracking();
    Layer::onExit();
}

void Menu::alignItemsHorizontallyWithPadding(float padding)
{
    std::vector<MenuItem*> all = items();
    float total = all.empty() ? 0 : padding * static_cast<float>(all.size() - 1);
    for (MenuItem* item : all)
        total += item->getContentSize().width * item->getScaleX();
    // Two items 100 and 50 wide with padding 10 make a total of 160: x starts at -80, the centres
    // land at -30 and 55, and the row ends at 80.
    float x = -total / 2;
    for (MenuItem* item : all)
    {
        float width = item->getContentSize().width * item->getScaleX();
        item->setPosition(x + width / 2, 0);
        x += width + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding)
{
    std::vector<MenuItem*> all = items();
    float total = all.empty() ? 0 : padding * static_cast<float>(all.size() - 1);
    for (MenuItem* item : all)
        total += item->getContentSize().height * item->getScaleY();
    float y = total / 2;
    for (MenuItem* item : all)
    {
        float height = item->getContentSize().height * item->getScaleY();
        // Heights 40 and 20 with padding 10 total 70: y starts at 35, the centres land at 15 and
        // -25, and the column ends at -35.
        item->setPosition(0, y - height / 2);
        y -= height + padding;
    }
}

} // namespace engine
