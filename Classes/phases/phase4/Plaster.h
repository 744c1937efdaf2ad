#pragma once

#include "Classes/treatment/TreatmentTool.h"

class BrainStars;
class QelImage;

/// The last step of the germs-and-thorns scene: once every pest is gone the dustbin leaves and a
/// plate with a plaster slides in; the plaster dragged onto the brain sticks there.
class Plaster : public TreatmentTool
{
public:
    enum DragState
    {
        Idle = 0,
        Dragging = 1,
        Placed = 2
    };

    /// `dustbin` is the scene's bin, which makes way for the plate.
    Plaster(ToolContext& context, BrainStars& stars, QelImage* dustbin)
        : TreatmentTool(context), m_stars(stars), m_dustbin(dustbin)
    {
    }

    /// The plate, the plaster and the applied plaster, all off the window.
    void create() override;
    /// PlasterAction, 2.0 s after the last group of pests is gone.
    void schedulePlasterAction();
    /// PlasterAction: the bin goes, the plate with the plaster comes.
    void PlasterAction(float dt = 0);

    void touchBegan(const ToolTouch& touch) override;
    bool touchMoved(const ToolTouch& touch) override;
    void touchEnded(const ToolTouch& touch) override;

    QelImage* plate() const { return m_plate; }
    QelImage* plaster() const { return m_plaster; }
    QelImage* appliedPlaster() const { return m_applied; }
    int dragState() const { return m_dragState; }

private:
    void stick();

    BrainStars& m_stars;
    QelImage* m_dustbin;
    QelImage* m_plate = nullptr;
    QelImage* m_plaster = nullptr;
    QelImage* m_applied = nullptr;
    int m_dragState = Idle;
};
