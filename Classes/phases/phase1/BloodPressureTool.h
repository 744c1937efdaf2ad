#pragma once

#include "Classes/treatment/TreatmentTool.h"

class QelImage;

/// The blood pressure set (bag slot 3): three pictures that move together, the gauge (part one),
/// the cuff (part three, the piece the finger holds) and the stick (the pump bulb on its tube).
/// Dragged onto the marker on the arm, they snap in; the gauge's needle pumps for 6 s while the
/// cuff swells a little every 1.5 s and the stick tilts; then everything relaxes over 2 s and
/// board entry 3 is set.
class BloodPressureTool : public TreatmentTool
{
public:
    explicit BloodPressureTool(ToolContext& context) : TreatmentTool(context) {}

    void create() override;
    void takeOut(const ToolTouch& touch) override;
    /// Every part out of view, state idle. Put away by another tool: that tool keeps the menus
    /// hidden and the touches as they are.
    void putAway() override;
    bool touchMoved(const ToolTouch& touch) override;
    void touchEnded(const ToolTouch& touch) override;
    void sceneExit() override;

    // The automatic sequence, step by step.
    void bloodpressureAnimation(float dt);
    void bloodpressure_BeltAnimation(float dt);
    void bloodpressure_AnimationStop(float dt);
    void bloodpressureAnimation_Complete(float dt);
    void bloodpressureMenuHide(float dt);
    void bloodpressureHide(float) { putAway(); }

    /// 0 idle, 1 being dragged, 2 in place.
    int bloodpressure_state = 0;

private:
    /// The three moving parts glide back beside the bag and hide.
    void glidePartsHome(float delaySeconds, float seconds);

    QelImage* m_gauge = nullptr;
    QelImage* m_belt = nullptr;
    QelImage* m_stick = nullptr;
    QelImage* m_marker = nullptr;
    QelImage* m_point = nullptr;
    /// The looping pump sound while it sounds, else 0.
    unsigned int m_pumpSound = 0;
};
