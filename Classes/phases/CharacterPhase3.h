#pragma once

#include "Classes/phases/phase3/WoundCareFaces.h"
#include "Classes/treatment/BrainTopView.h"
#include "Classes/treatment/TreatmentFrame.h"
#include "engine/scene/Layer.h"

class BandaidTool;
class CottonTool;
class DropperTool;
class XrayTool;

/// Phase 3, wound care: the head from above with the skull open, six holes, six wounds and four
/// blood stains on it, and four tools in the medical bag: the dropper (board entry 9), the bandaid
/// with its picker (10), the cotton (11) and the x-ray with the vessel repair (12). The whole head
/// is on the breathing layer and its hair flutters from the start.
///
/// Each tool is a class of its own (Classes/phases/phase3), a child of the scene layer; the scene
/// lays out the head, keeps the faces and hands every touch to the tools in bag order. Taking a
/// tool out puts the other three away, as its row says.
class CharacterPhase3 : public TreatmentFrame<engine::Layer>
{
public:
    static engine::Scene* scene();
    CharacterPhase3();
    bool init();

    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;
    /// Leaving mid-wipe silences the cotton's loop.
    void onExit() override;

    void CharacterCreate();
    void CharacterSelection();

    void ExpressionStart() { m_faces.ExpressionStart(); }
    void CottonExpression() { m_faces.CottonExpression(); }
    void ExpressionStop() { m_faces.ExpressionStop(); }
    BrainTopView& brainTop() { return m_view; }

    DropperTool* dropper() const { return m_dropper; }
    BandaidTool* bandaid() const { return m_bandaid; }
    CottonTool* cotton() const { return m_cotton; }
    XrayTool* xray() const { return m_xray; }

protected:
    void createSceneArt() override;
    void createContent() override;
    void happiestFace() override { m_view.showJoy(); }

private:
    void listTools();

    BrainTopView m_view;
    WoundCareFaces m_faces{m_view};
    DropperTool* m_dropper = nullptr;
    BandaidTool* m_bandaid = nullptr;
    CottonTool* m_cotton = nullptr;
    XrayTool* m_xray = nullptr;
};
