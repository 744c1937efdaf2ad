#pragma once

#include "Classes/phases/phase2/HintedTool.h"
#include "engine/core/Geometry.h"

/// The injection: a syringe of four pictures dragged from the bag until its needle meets the
/// pulsing target on the head, where it snaps in and the patient winces; pushing the plunger
/// down and to the right until it is home finishes the treatment. Three hidden pictures serve as
/// hit areas: the needle box that travels with the tip, the plunger zone a touch grabs the
/// plunger in, and the target.
class InjectionTool : public HintedTool
{
public:
    enum State
    {
        NeverUsed = 0,
        Dragging = 1,
        PlungerHeld = 2,
        PlungerHome = 3,
        Placed = 5,
        Idle = 10
    };

    InjectionTool(ToolContext& context, CleaningState& cleaning, BrainTopFaces& faces);

    void create() override;
    void takeOut(const ToolTouch& touch) override;
    void putAway() override { injectionHide(); }
    void touchBegan(const ToolTouch& touch) override;
    bool touchMoved(const ToolTouch& touch) override;
    void touchEnded(const ToolTouch& touch) override;

    /// Shows the syringe at its start by the bag, wobbling, and the target pulsing; dragging.
    void injectionAction();
    /// Puts the syringe away half a second later; with the plunger home, gives the reward.
    void injectionHide();
    /// The injection's bag entry and hint back.
    void injectionMenuHide(float dt);

    int state() const { return m_state; }

private:
    void followFinger(const ToolTouch& touch);
    void snapIn();
    void pushPlunger(engine::Vec2 previous, const ToolTouch& touch);
    void returnToBag();
    void reward();

    QelImage* m_part4 = nullptr;
    QelImage* m_liquid = nullptr;
    QelImage* m_plunger = nullptr;
    QelImage* m_part1 = nullptr;
    QelImage* m_needleBox = nullptr;
    QelImage* m_plungerZone = nullptr;
    QelImage* m_target = nullptr;
    int m_state = NeverUsed;
    /// Where the finger was at the last touch event, to tell which way a move went.
    engine::Vec2 m_lastTouch;
};
