#pragma once

#include "Classes/treatment/TreatmentSetup.h"
#include "engine/scene/Node.h"

#include <vector>

class QelButton;
class QelButtonImage;
class QelImage;

/// The medical bag of a treatment scene: a bag button at the top left whose tool pictures fly out
/// into a column of slots and back. The bag opens by itself half a second after it is started.
/// Touching a tool picture starts its tool; that is the scene's tool table, which finds the
/// pictures through bagToolPicture(). The pictures are on the scene layer, owned by the scene
/// graph; the bag itself is an invisible node on that layer.
class MedicalBag : public engine::Node
{
public:
    /// A new bag on `layer`; `slots` lists its pictures from the top slot down. The layer owns it.
    static MedicalBag* add(engine::Node* layer, std::vector<BagSlot> slots);

    /// The bag opens half a second from now.
    void start();
    /// Opens a closed bag, closes an open one.
    void press_bagmenu(engine::Object* sender);
    void press_bagmenu(float dt);
    /// The bag button shows the closed bag again and shakes.
    void bagClose(float dt);
    /// Hides or shows the open bag (a closed bag stays as it is).
    void hideOpenBag(bool hide);

    /// The tool picture of slot k, or null.
    QelImage* bagToolPicture(int slot) const;
    /// A bag with slot pictures hides the tool picture; one without shows the empty-slot picture
    /// in its place.
    void showSlotEmpty(int slot);
    /// The reverse; a tool picture hidden over a slot picture comes back only while the bag is open.
    void showToolInSlot(int slot);

    /// 1 while the bag is closed.
    int bag_closed = 1;

private:
    struct BagPicture
    {
        QelImage* picture;
        int slot;
        bool isTool;
    };

    MedicalBag(engine::Node* layer, std::vector<BagSlot> slots) : m_layer(layer), m_slots(std::move(slots)) {}

    void build();
    void addBagPicture(const char* file, int slot, bool isTool, int z);
    /// The empty-slot picture under the tool picture of slot k (null when the bag has none).
    QelImage* bagSlotPicture(int slot) const;
    void openBag();
    void closeBag();

    engine::Node* m_layer;
    std::vector<BagSlot> m_slots;
    std::vector<BagPicture> m_pictures;
    QelButtonImage* m_bagItem = nullptr;
    QelButton* m_bagMenu = nullptr;
};
