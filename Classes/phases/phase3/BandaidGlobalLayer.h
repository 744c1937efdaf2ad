#pragma once

#include "engine/scene/Layer.h"

class QelButton;
class QelButtonImage;
class QelImage;

/// The bandaid picker: a full-window overlay with a plate of ten bandaid designs. A design or the
/// close button shrinks the plate away; half a second later the layer hides itself and sets
/// bandaidSelectionCheck, and the scene reads the chosen design (0 when closed without a choice).
/// While shown, its full-window background button takes every touch the plate's buttons do not,
/// so nothing behind it reacts. A closed picker stays in the scene, invisible.
class BandaidGlobalLayer : public engine::Layer
{
public:
    static constexpr int kDesigns = 10;

    static BandaidGlobalLayer* create();
    bool init();

    void bandaidSelection(engine::Object* item);
    void PlateClose(engine::Object* sender);
    void PlateClose();
    void hidePlate(float dt);
    void bg_menu(engine::Object* sender);

    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;

    /// The tapped design, 0 to 9.
    int chosen_design = 0;
    int tag_counter = 0;
    engine::Vec2 touch_point;

private:
    void addBackground();
    void addDesigns();
    void storePoint(const std::vector<engine::Touch*>& touches);

    QelButtonImage* m_backgroundItem = nullptr;
    QelImage* m_plate = nullptr;
    QelButtonImage* m_closeItem = nullptr;
    QelButtonImage* m_designItems[kDesigns] = {};
    QelButton* m_designMenus[kDesigns] = {};
};
