/*
 * Runs the medical bag: a button that sends a column of tool pictures flying out to their slots
 * and back in again. build makes the pictures hidden inside the bag, and each press then stops
 * whatever is still moving and starts the opposite flight, chosen by bag_closed. That flag flips
 * at the press and not when the flight ends, so a quick second press turns the pictures round. The
 * remaining methods look pictures up by slot, to hide the open bag or to show a tool as taken or
 * returned.
 */
#include "Classes/treatment/MedicalBag.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelButton.h"
#include "Classes/kit/QelButtonImage.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/treatment/FrameParts.h"

namespace
{

const engine::Vec2 kBagAt{82, 860};
/// Where the pictures wait inside the closed bag, and where they slip back to when it closes.
const engine::Vec2 kInsideBag{80, 890};
const engine::Vec2 kBagMouth{80, 845};
/// Slots from the top down.
const float kSlotY[5] = {744, 591, 425, 258, 91};
/// The open-bag picture stays this long after each press, opening or closing.
constexpr float kOpenPictureSeconds = 1.38f;

// Staggers the flights from the top down: slot 0 waits 0.2 s and slot 4 waits 0.6 s.
engine::DelayTime* slotDelay(int slot)
{
    return QelDelayTime::applyDelayTime(0.2f + 0.1f * static_cast<float>(slot));
}

} // namespace

MedicalBag* MedicalBag::add(engine::Node* layer, std::vector<BagSlot> slots)
{
    auto* bag = engine::autoreleased(new MedicalBag(layer, std::move(slots)));
    layer->addChild(bag);
    bag->build();
    return bag;
}

void MedicalBag::build()
{
    m_bagItem = QelButtonImage::imageAdd("setting_close.png", "setting_close.png", this,
                                         engine::menuSelector<MedicalBag>(&MedicalBag::press_bagmenu));
    scaleToWindow(m_bagItem);
    m_bagMenu = frameMenu(m_layer, m_bagItem, kBagAt, 2);
    for (std::size_t k = 0; k < m_slots.size(); ++k)
    {
        int slot = static_cast<int>(k);
        const BagSlot& entry = m_slots[k];
        if (entry.slotPicture)
            addBagPicture(entry.slotPicture, slot, false, 2);
        // Where a slot has both pictures, the tool lies one step above, so hiding it uncovers the
        // slot picture. A tool without a slot picture takes z 2 itself.
        if (entry.toolPicture)
            addBagPicture(entry.toolPicture, slot, true, entry.slotPicture ? 3 : 2);
    }
}

void MedicalBag::addBagPicture(const char* file, int slot, bool isTool, int z)
{
    QelImage* picture = unscaledPicture(m_layer, file, kInsideBag, z);
    scaleToWindow(picture);
    picture->setVisible(false);
    m_pictures.push_back({picture, slot, isTool});
}

// Opens or closes the bag by itself after half a second, through the same handler as a press. Both
// handlers share one name, so the template argument and the selector kind pick the overload.
void MedicalBag::start()
{
    scheduleOnce(engine::scheduleSelector<MedicalBag>(&MedicalBag::press_bagmenu), 0.5f);
}

void MedicalBag::press_bagmenu(float)
{
    press_bagmenu(static_cast<engine::Object*>(nullptr));
}

void MedicalBag::press_bagmenu(engine::Object*)
{
    QelSound::playEffect("Medical Box.m4a");
    // Needed before new flights start: an old sequence left running would pull a picture the other
    // way, or hide it after the bag has opened.
    m_bagMenu->stopAllActions();
    for (const BagPicture& entry : m_pictures)
        entry.picture->stopAllActions();
    m_bagItem->changeNormalImage("setting_open.png");
    m_bagItem->changeSelectedImage("setting_open.png");
    if (bag_closed == 1)
        openBag();
    else
        closeBag();
    // Only the last press's bagClose runs: the open-bag picture shows 1.38 s after it.
    auto close = engine::scheduleSelector(&MedicalBag::bagClose);
    scheduleOnce(close, kOpenPictureSeconds);
}

void MedicalBag::openBag()
{
    for (const BagPicture& entry : m_pictures)
    {
        // Slot 2 waits 0.4 s, appears, and reaches (80, 425) at 0.9 s. The remainder keeps the
        // index inside kSlotY, so a sixth slot would share the first one's place.
        auto* fly = QelEaseBackOut::applyAction(moveToDesign(0.5f, {kInsideBag.x, kSlotY[entry.slot % 5]}));
        entry.picture->runAction(QelSequence::applySequence(slotDelay(entry.slot), QelShow::create(), fly, nullptr));
    }
    bag_closed = 0;
}

void MedicalBag::closeBag()
{
    for (const BagPicture& entry : m_pictures)
    {
        auto* back = QelEaseBackIn::applyAction(moveToDesign(0.5f, kBagMouth));
        // Hidden only after the flight, so the picture is seen slipping in. The last of five slots
        // finishes at 0.6 + 0.5 = 1.1 s, before the bag picture changes at 1.38 s.
        entry.picture->runAction(QelSequence::applySequence(slotDelay(entry.slot), back, QelHide::create(), nullptr));
    }
    bag_closed = 1;
}

// Changes only the button's picture and shakes it. It runs after an opening too, so the bag can
// look closed while bag_closed is 0 and its tools are out.
void MedicalBag::bagClose(float)
{
    m_bagItem->changeNormalImage("setting_close.png");
    m_bagItem->changeSelectedImage("setting_close.png");
    QelActionEffects::QelEntryAction(m_bagItem, Shake);
}

void MedicalBag::hideOpenBag(bool hide)
{
    // With the bag closed its pictures are already hidden, and un-hiding them here would show them
    // outside a closed bag.
    if (bag_closed != 0)
        return;
    m_bagMenu->applyHidden(hide);
    for (const BagPicture& entry : m_pictures)
        entry.picture->applyHidden(hide);
}

// Returns null when the slot has no tool picture or does not exist; callers have to check.
QelImage* MedicalBag::bagToolPicture(int slot) const
{
    for (const BagPicture& entry : m_pictures)
        if (entry.slot == slot && entry.isTool)
            return entry.picture;
    return nullptr;
}

QelImage* MedicalBag::bagSlotPicture(int slot) const
{
    for (const BagPicture& entry : m_pictures)
        if (entry.slot == slot && !entry.isTool)
            return entry.picture;
    return nullptr;
}

// An empty slot is shown in one of two ways: a slot with its own picture just loses the tool on
// top, while a lone tool picture is swapped for the empty-slot image and stays visible.
void MedicalBag::showSlotEmpty(int slot)
{
    QelImage* picture = bagToolPicture(slot);
    if (!picture)
        return;
    if (bagSlotPicture(slot))
        picture->setVisible(false);
    else
        picture->imageChange("playarea_button_0.png");
}

void MedicalBag::showToolInSlot(int slot)
{
    QelImage* picture = bagToolPicture(slot);
    if (!picture || slot < 0 || slot >= static_cast<int>(m_slots.size()))
        return;
    // Becomes visible only while the bag is open; in a closed bag it stays hidden until openBag
    // shows it. The other branch restores the tool's own file, which cannot be null here because
    // build makes a tool picture only for a non-null name.
    if (bagSlotPicture(slot))
        picture->setVisible(bag_closed == 0);
    else
        picture->imageChange(m_slots[static_cast<std::size_t>(slot)].toolPicture);
}
