#pragma once

#include "Classes/treatment/TreatmentTool.h"

class QelImage;

/// The stethoscope (bag slot 4): dragged from the bag onto a pulsing marker on the chest, it snaps
/// in; a heart beats beside it with a heartbeat for 6 s, turns healthy for 3 s, and board entry 4
/// is set.
class StethoscopeTool : public TreatmentTool
{
public:
    explicit StethoscopeTool(ToolContext& context) : TreatmentTool(context) {}

    void create() override;
    void takeOut(const ToolTouch& touch) override;
    /// Removes every stethoscope node from view and clears sthethoscope_active. Put away by
    /// another tool: that tool keeps the menus hidden and the touches as they are.
    void putAway() override;
    bool touchMoved(const ToolTouch& touch) override;
    void touchEnded(const ToolTouch& touch) override;
    void sceneExit() override;

    // The automatic sequence, step by step.
    void Heartbeat_Animation(float dt);
    void Heartbeat_Complete(float dt);
    void sthethoscope_Complete(float dt);
    void sthethoscopeMenuHide(float dt);
    void sthethoscopeHide(float) { putAway(); }

    /// 1 while the stethoscope may be dragged.
    int sthethoscope_active = 0;

private:
    void heartBeating(engine::Node* heart);

    QelImage* m_stethoscope = nullptr;
    QelImage* m_point = nullptr;
    QelImage* m_heart = nullptr;
    QelImage* m_marker = nullptr;
    /// The looping heartbeat while it sounds, else 0.
    unsigned int m_heartbeatSound = 0;
};
