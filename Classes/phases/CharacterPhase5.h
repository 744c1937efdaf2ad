#pragma once

#include "Classes/kit/XTLayer.h"
#include "Classes/phases/phase5/CastState.h"
#include "Classes/treatment/TreatmentFrame.h"

namespace engine
{
class Sprite;
}
class CastColouringView;
class CastScissors;
class LivePatient;
class MedicineSpoon;

/// Phase 5, cast and medicine: the live patient wearing a plaster cast, and the injury board; no
/// medical bag. The chain ends here, so the panel has no next button. A touch on the cast opens
/// the colouring view (paint it, erase, cut it off with the scissors, put the painting on with
/// the tick); the medicine bottle gives the patient three sips for board entry 13. Touches come
/// through the gesture layer and go, in a fixed order, to the patient, the lamp and the tools.
///
/// The tools are classes of their own under phases/phase5, invisible nodes on the scene layer.
class CharacterPhase5 : public TreatmentFrame<XTLayer>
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
    void xtDoubleTapGesture(engine::Vec2 point) override;
    void onExit() override;

    LivePatient* livePatient() const { return m_patient; }

    // Read by tests.
    QelImage* patientCast() const { return m_cast.patientCast; }
    const CastState& castState() const { return m_cast; }
    CastColouringView* colouringView() const { return m_view; }
    CastScissors* castScissors() const { return m_scissors; }
    MedicineSpoon* medicine() const { return m_medicine; }

protected:
    void createSceneArt() override;
    void createContent() override;
    void startSceneTimers() override;

private:
    void createPatientCast();
    void placeByCharacter();
    void listTools();
    /// The settings button and panel stop reacting; lamp, light, medicine and board leave the
    /// window, so that nothing but the colouring view is within reach.
    void colourControlsAway();
    /// The reverse, when the view closes.
    void colourControlsBack();

    LivePatient* m_patient = nullptr;
    CastState m_cast;
    MedicineSpoon* m_medicine = nullptr;
    CastColouringView* m_view = nullptr;
    CastScissors* m_scissors = nullptr;
};
