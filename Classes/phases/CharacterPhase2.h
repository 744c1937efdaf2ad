#pragma once

#include "Classes/treatment/MedicalBagFrame.h"
#include "engine/scene/Layer.h"

/// Phase 2, brain cleaning: the head seen from above with the skull open, four tools in the
/// medical bag (injection, water spray, dryer, vacuum) and the injury board.
class CharacterPhase2 : public MedicalBagFrame<engine::Layer>
{
public:
    static engine::Scene* scene();
    CharacterPhase2();
    bool init();

    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;
};
