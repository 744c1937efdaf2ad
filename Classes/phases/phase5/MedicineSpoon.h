#pragma once

#include "Classes/treatment/TreatmentTool.h"

class QelImage;

/// The medicine: a bottle on a plate at the lower right. A touch on the bottle puts a spoon of
/// syrup under the finger and opens the patient's mouth; while the syrup touches the patient's sip
/// target it drains in a second, and only while it is there. A spoon let go with the syrup drunk
/// (below a tenth of its size) counts one sip; the third ticks board entry 13 and sends plate and
/// bottle away for good. All its pictures are children of the scene layer.
class MedicineSpoon : public TreatmentTool
{
public:
    explicit MedicineSpoon(ToolContext& context) : TreatmentTool(context) {}

    /// Plate, spoon, syrup, sip target and bottle, in that order.
    void create() override;
    /// A touch on the bottle starts the spoon.
    void touchBegan(const ToolTouch& touch) override;
    bool touchMoved(const ToolTouch& touch) override;
    void touchEnded(const ToolTouch& touch) override;

    /// Places the sip target at the patient's mouth.
    void placeSipTarget();
    /// The colouring view takes plate and bottle off the window, and puts them back when it closes
    /// (not once the medicine has been given: they have left for good then).
    void standAside();
    void standBack();

    bool isComplete() const { return sip_count >= kSipsNeeded; }
    QelImage* bottle() const { return m_bottle; }
    QelImage* plate() const { return m_plate; }
    QelImage* spoon() const { return m_spoon; }
    QelImage* syrup() const { return m_medicine; }
    QelImage* sipTarget() const { return m_sipTarget; }

    /// 1 while the spoon follows the finger.
    std::uint8_t medicine_dragging = 0;
    /// 1 once the sip sound has played in the current drag.
    int sip_sound_played = 0;
    /// Full sips so far; 10 once the medicine has been given.
    int sip_count = 0;

    static constexpr int kSipsNeeded = 3;

private:
    void start(const ToolTouch& touch);
    void drag(const ToolTouch& touch);
    void release();
    void countSip();
    void complete();
    void placeSyrup(engine::Vec2 touchPoint);

    QelImage* m_plate = nullptr;
    QelImage* m_bottle = nullptr;
    QelImage* m_spoon = nullptr;
    QelImage* m_medicine = nullptr;
    QelImage* m_sipTarget = nullptr;
};
