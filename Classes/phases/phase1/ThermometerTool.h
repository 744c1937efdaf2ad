#pragma once

#include "Classes/treatment/TreatmentTool.h"

class QelImage;

/// The thermometer (bag slot 1): the mouth opens, the thermometer is dragged into it, a display
/// shows a red line growing in six one-second steps, and board entry 1 is set.
class ThermometerTool : public TreatmentTool
{
public:
    explicit ThermometerTool(ToolContext& context) : TreatmentTool(context) {}

    void create() override;
    void takeOut(const ToolTouch& touch) override;
    /// Every thermometer node out of view, state idle. Put away by another tool: that tool keeps
    /// the menus hidden and the touches as they are, but the mouth closes again.
    void putAway() override;
    bool touchMoved(const ToolTouch& touch) override;
    void touchEnded(const ToolTouch& touch) override;

    // The automatic sequence, step by step.
    void RedlineStart(float dt);
    void RedlineComplete(float dt);
    void thermometerMenuHide(float dt);
    void thermometerHide(float) { putAway(); }

    /// 0 idle, 1 being dragged, 2 in place and measuring.
    int thermometer_state = 0;
    /// Red line segments grown so far (0..5).
    int redline_count = 0;

private:
    QelImage* m_thermometer = nullptr;
    QelImage* m_marker = nullptr;
    QelImage* m_display = nullptr;
    QelImage* m_redline[6] = {};
    QelImage* m_tip = nullptr;
    QelImage* m_target = nullptr;
};
