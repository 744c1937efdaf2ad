#pragma once

#include "Classes/treatment/TreatmentTool.h"

class QelImage;
class WoundCareFaces;

/// The x-ray, fourth tool of the wound-care bag: the machine slides down over the head and two
/// seconds later shows the brain with two torn vessels, red and blue, each in two loose parts that
/// drip blood. Dragging across a part (the upper ones to the right, the lower ones to the left of
/// where the touch began) stretches it towards the other; stretched far enough, the vessel is
/// repaired. Both repaired, the touch's end ticks board entry 12 and the x-ray leaves 2 s later.
class XrayTool : public TreatmentTool
{
public:
    static constexpr int kSlot = 3;
    static constexpr int kDrops = 16;
    enum Part
    {
        RedUpper,
        RedLower,
        BlueUpper,
        BlueLower,
        PartCount
    };

    XrayTool(ToolContext& context, WoundCareFaces& faces, QelImage* hint)
        : TreatmentTool(context), m_faces(faces), m_hint(hint)
    {
    }

    void xrayCreate();
    void xrayAction();
    void xrayBrainDisplay(float dt);
    void xrayHide();
    void xrayHide(float) { xrayHide(); }
    /// Another tool came out: the brain view hides, and a pending display shows nothing.
    void cancelView();

    void takeOut(const ToolTouch& touch) override;
    void putAway() override { xrayHide(); }
    /// The x of every touch's start, which the stretching direction is judged against.
    void touchBegan(const ToolTouch& touch) override;
    bool touchMoved(const ToolTouch& touch) override;
    /// The completion test.
    void touchEnded(const ToolTouch& touch) override;
    /// Both vessels mended: the buttons come back, the board is ticked (once a visit) and the
    /// x-ray leaves 2 s later.
    void finish();

    /// 1 while the x-ray is out, 2 after the reward, 0 put away.
    int xray_state = 0;
    /// Red upper, red lower, blue upper, blue lower; both of a vessel 1 once it is repaired.
    int vessel_flag[PartCount] = {};
    int xray_view_cancel = 0;
    bool xray_reward_armed = true;
    int touch_start_x = 0;

    QelImage* brainView() const { return m_view; }
    QelImage* machine() const { return m_machine; }
    QelImage* part(Part which) const { return m_parts[which]; }
    QelImage* repaired(int vessel) const { return m_repaired[vessel]; }
    QelImage* bloodDrop(int i) const { return m_drops[i]; }

private:
    /// The first part the move stretches, or PartCount.
    Part partUnderMove(engine::Vec2 touch) const;
    void stretch(Part which);
    void repair(int vessel);
    bool vesselRepaired(int vessel) const { return vessel_flag[2 * vessel] == 1 || vessel_flag[2 * vessel + 1] == 1; }
    void placeLooseParts(int vessel);
    void startDripping();

    WoundCareFaces& m_faces;
    QelImage* m_hint;
    QelImage* m_view = nullptr;
    QelImage* m_backgrounds[2] = {};
    QelImage* m_parts[PartCount] = {};
    /// Red, blue.
    QelImage* m_repaired[2] = {};
    QelImage* m_machine = nullptr;
    QelImage* m_drops[kDrops] = {};
};
