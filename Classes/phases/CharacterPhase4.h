#pragma once

#include "Classes/treatment/TreatmentFrame.h"
#include "engine/scene/Layer.h"

/// Phase 4, germs and thorns: the infested brain from above, cleared by hand; no medical bag
/// and no injury board. Its next button leads on to the last scene.
class CharacterPhase4 : public TreatmentFrame<engine::Layer>
{
public:
    static engine::Scene* scene();
    CharacterPhase4();
    bool init();

    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;
};
