#pragma once

#include "Classes/kit/XTLayer.h"
#include "Classes/treatment/InjuryBoardFrame.h"

/// Phase 5, cast and medicine: the assembled patient wearing a plaster cast, and the injury
/// board; no medical bag. The chain ends here, so the panel has no next button. Touches come
/// through the gesture layer.
class CharacterPhase5 : public InjuryBoardFrame<XTLayer>
{
public:
    static engine::Scene* scene();
    CharacterPhase5();
    bool init();

    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;
    void xtTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void xtTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void xtTouchesEnded(const std::vector<engine::Touch*>& touches) override;
};
