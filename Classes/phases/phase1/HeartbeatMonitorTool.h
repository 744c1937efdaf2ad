#pragma once

#include "Classes/treatment/TreatmentTool.h"

class QelImage;

/// The heartbeat monitor (bag slot 2): the probe is dragged onto the second of two pulsing
/// markers, a monitor on a stand slides down and shows a beating trace for 6 s, slides away, and
/// board entry 2 is set.
class HeartbeatMonitorTool : public TreatmentTool
{
public:
    explicit HeartbeatMonitorTool(ToolContext& context) : TreatmentTool(context) {}

    void create() override;
    void takeOut(const ToolTouch& touch) override;
    /// Probe, markers and monitor out of view, state idle. Put away by another tool: that tool
    /// keeps the menus hidden and the touches as they are.
    void putAway() override;
    bool touchMoved(const ToolTouch& touch) override;
    void touchEnded(const ToolTouch& touch) override;

    // The automatic sequence, step by step.
    void heartbeatAnimation(float dt);
    void heartbeatAnimation_Complete(float dt);
    void heartbeatMenuHide(float dt);
    void heartbeatHide(float) { putAway(); }

    /// 0 idle, 1 probe being dragged, 2 probe in place.
    int heartbeat_state = 0;

private:
    QelImage* m_probe = nullptr;
    QelImage* m_screen = nullptr;
    QelImage* m_stand = nullptr;
    QelImage* m_markerA = nullptr;
    QelImage* m_markerB = nullptr;
    QelImage* m_point = nullptr;
};
