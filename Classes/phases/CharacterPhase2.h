#pragma once

#include "Classes/phases/phase2/BrainTopFaces.h"
#include "Classes/phases/phase2/CleaningState.h"
#include "Classes/treatment/BrainTopView.h"
#include "Classes/treatment/TreatmentFrame.h"
#include "engine/scene/Layer.h"

class DryerTool;
class InjectionTool;
class VacuumTool;
class WaterSprayTool;

/// Phase 2, brain cleaning: the head seen from above with the skull open, four tools in the
/// medical bag (injection, water spray, dryer, vacuum) and the injury board. The tools work on
/// the cleaning state the scene owns and make the head's faces; the scene's touch handlers hand
/// each touch to them in the bag's order.
class CharacterPhase2 : public TreatmentFrame<engine::Layer>
{
public:
    static engine::Scene* scene();
    CharacterPhase2();
    bool init();

    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onExit() override;

    /// The head: its nine pictures, then their places by the selected character.
    void CharacterCreate();
    void CharacterSelection();

    InjectionTool* injection() const { return m_injection; }
    WaterSprayTool* spray() const { return m_spray; }
    DryerTool* dryer() const { return m_dryer; }
    VacuumTool* vacuum() const { return m_vacuum; }
    CleaningState& cleaning() { return m_cleaning; }
    const BrainTopView& view() const { return m_view; }

protected:
    void createSceneArt() override;
    void createContent() override;
    void happiestFace() override { m_view.showJoy(); }

private:
    void listTools();

    BrainTopView m_view;
    BrainTopFaces m_faces{m_view};
    CleaningState m_cleaning;
    InjectionTool* m_injection = nullptr;
    WaterSprayTool* m_spray = nullptr;
    DryerTool* m_dryer = nullptr;
    VacuumTool* m_vacuum = nullptr;
};
