#pragma once

#include "Classes/phases/phase2/HintedTool.h"

class QelParticle;
struct WaterPatch;

/// The dryer: it blows warm air from under the finger; whatever water patch the air reaches dries
/// a little at every move, and drips it reaches stop. The drying is done the moment the last
/// patch is dry, finger down or not.
class DryerTool : public HintedTool
{
public:
    DryerTool(ToolContext& context, CleaningState& cleaning, BrainTopFaces& faces);

    /// Makes the dust, the dryer, its air box and its air.
    void create() override { dryerCreate(); }
    void takeOut(const ToolTouch& touch) override;
    void putAway() override { dryerHide(); }
    bool touchMoved(const ToolTouch& touch) override;
    void touchEnded(const ToolTouch& touch) override;
    void sceneExit() override;

    void dryerCreate();
    void dryerAction();
    /// The dryer and its air parked and the injection's bag entry back (the active flag stays).
    void dryerHide();
    /// The dryer's bag entry and hint back.
    void dryerMenuHide(float dt);

    bool active() const { return m_active == 1; }

private:
    void dry(const ToolTouch& touch);
    void dryingDone(WaterPatch& last);
    void flyBack();

    QelImage* m_dryer = nullptr;
    QelImage* m_airBox = nullptr;
    QelParticle* m_air = nullptr;
    int m_active = 0;
    unsigned int m_dryerSound = 0;
};
