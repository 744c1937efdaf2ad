#pragma once

#include "Classes/kit/XTLayer.h"
#include "Classes/phases/phase5/CastState.h"
#include "Classes/phases/phase5/Phase5Host.h"
#include "Classes/treatment/InjuryBoardFrame.h"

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
/// The tools are classes of their own under phases/phase5, invisible nodes on the scene layer;
/// the methods the game names are kept here as forwards.
class CharacterPhase5 : public InjuryBoardFrame<XTLayer>, public Phase5Host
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

    // The colouring view, its tick and the scissors.
    void PlasterColor_ViewCreate();
    void Show_ColorMenu();
    void Hide_ColorMenu();
    void Color_MenuSelected(engine::Object* sender);
    void Earser_Selected(engine::Object* sender);
    void RightTick_Selected(engine::Object* sender);
    void maskedSpriteWithSprite(engine::Sprite* texture, engine::Sprite* mask, float dx, float dy);
    void Scissor_Selected(engine::Object* sender);

    // Phase5Host.
    void starsBurst(engine::Vec2 nodePoint) override;
    void button_Hide(bool hide) override { InjuryBoardFrame<XTLayer>::button_Hide(hide); }
    void colourControlsAway() override;
    void colourControlsBack() override;
    LivePatient* livePatient() override { return m_patient; }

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

    LivePatient* m_patient = nullptr;
    CastState m_cast;
    MedicineSpoon* m_medicine = nullptr;
    CastColouringView* m_view = nullptr;
    CastScissors* m_scissors = nullptr;
};
