#pragma once

#include "Classes/kit/XTLayer.h"
#include "Classes/treatment/LivePatient.h"
#include "Classes/treatment/MedicalBagFrame.h"

/// Phase 1, the check-up: the assembled patient, five tools in the medical bag (shock machine,
/// thermometer, heartbeat monitor, blood pressure, stethoscope) and the injury board. Touches
/// come through the gesture layer.
class CharacterPhase1 : public MedicalBagFrame<XTLayer>
{
public:
    static engine::Scene* scene();
    CharacterPhase1();
    bool init();

    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;
    void xtTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void xtTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void xtTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void xtDoubleTapGesture(engine::Vec2 point) override;

protected:
    void createContent() override;
    void startSceneTimers() override;

    /// The assembled patient with its faces; owned by the character layer.
    LivePatient* m_patient = nullptr;
};
