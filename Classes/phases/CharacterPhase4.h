#pragma once

#include "Classes/phases/phase4/BrainStars.h"
#include "Classes/phases/phase4/CompletionGate.h"
#include "Classes/phases/phase4/PestFaces.h"
#include "Classes/treatment/BrainTopView.h"
#include "Classes/treatment/TreatmentFrame.h"
#include "engine/scene/Layer.h"

class BlueGerms;
class Plaster;
class QelImage;
class QelParticle;
class SmallGerms;
class Thorns;

/// Phase 4, germs and thorns: the infested brain from above, cleared by hand. Small germs pop
/// when tapped, blue germs are pulled off and thorns pulled out into a dustbin, in any order;
/// then a plaster goes on the brain. There is no medical bag and no injury board: nothing here
/// ticks a treatment. Its next button leads on to the last scene.
///
/// One touch acts on every group of pests it hits, in the order of the tool table.
class CharacterPhase4 : public TreatmentFrame<engine::Layer>
{
public:
    static engine::Scene* scene();
    CharacterPhase4();
    bool init();

    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;

    void CharacterCreate();
    void CharacterSelection();

    const BrainTopView& brainTop() const { return m_brainTop; }
    SmallGerms* smallGerms() const { return m_smallGerms; }
    BlueGerms* blueGerms() const { return m_blueGerms; }
    Thorns* thorns() const { return m_thorns; }
    Plaster* plaster() const { return m_plaster; }
    QelImage* dustbin() const { return m_dustbin; }
    /// The stars of the latest burst, or null before the first.
    QelParticle* starsParticle() const { return m_stars.latest(); }

protected:
    void createSceneArt() override;
    void createContent() override;
    void happiestFace() override { m_brainTop.showJoy(); }
    void startSceneTimers() override;

private:
    void listTools();

    BrainTopView m_brainTop;
    PestFaces m_faces{m_brainTop};
    BrainStars m_stars{m_brainTop, this};
    CompletionGate m_gate;
    SmallGerms* m_smallGerms = nullptr;
    BlueGerms* m_blueGerms = nullptr;
    Thorns* m_thorns = nullptr;
    Plaster* m_plaster = nullptr;
    QelImage* m_dustbin = nullptr;
};
