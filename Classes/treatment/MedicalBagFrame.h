#pragma once

#include "Classes/treatment/InjuryBoardFrame.h"

#include <vector>

/// A treatment frame with the injury board and the medical bag: a bag button at the top left
/// whose tool pictures fly out into a column of slots and back. The bag opens by itself half a
/// second after the scene is built. Touching a tool picture starts its tool; that is the
/// scene's touch handling, which finds the pictures through bagToolPicture().
template <typename Base> class MedicalBagFrame : public InjuryBoardFrame<Base>
{
public:
    /// Opens a closed bag, closes an open one.
    void press_bagmenu(engine::Object* sender);
    void press_bagmenu(float dt);
    /// The bag button shows the closed bag again and shakes.
    void bagClose(float dt);
    void button_Hide(bool hide) override;

    QelImage* bagToolPicture(int slot) const override;
    /// A scene with slot pictures hides the tool picture; one without shows the empty-slot picture
    /// in its place.
    void showSlotEmpty(int slot) override;
    /// The reverse; a tool picture hidden over a slot picture comes back only while the bag is open.
    void showToolInSlot(int slot) override;
    void putToolBack(int slot) override;

    /// 1 while the bag is closed.
    int bag_closed = 1;

protected:
    /// `slots` lists the bag's pictures from the top slot down.
    MedicalBagFrame(const TreatmentSetup& setup, std::vector<BagSlot> slots)
        : InjuryBoardFrame<Base>(setup), m_slots(std::move(slots))
    {
    }

    void createBag() override;
    void startBag() override;

    /// The empty-slot picture under the tool picture of slot k (null when the scene has none).
    QelImage* bagSlotPicture(int slot) const;

    QelButtonImage* m_bagItem = nullptr;
    QelButton* m_bagMenu = nullptr;

private:
    struct BagPicture
    {
        QelImage* picture;
        int slot;
        bool isTool;
    };
    void addBagPicture(const char* file, int slot, bool isTool, int z);
    void openBag();
    void closeBag();

    std::vector<BagSlot> m_slots;
    std::vector<BagPicture> m_pictures;
};
