#pragma once

#include "Classes/treatment/MedicalBagFrame.h"
#include "engine/scene/Layer.h"

/// Phase 3, wound care: the head from above with holes, wounds and blood, four tools in the
/// medical bag (dropper, bandaid, cotton, x-ray) and the injury board.
class CharacterPhase3 : public MedicalBagFrame<engine::Layer>
{
public:
    static engine::Scene* scene();
    CharacterPhase3();
    bool init();

    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;
};
