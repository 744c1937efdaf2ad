#pragma once

#include "Classes/treatment/TreatmentTool.h"

class QelImage;

/// The shock machine (bag slot 0): it rises from below the window with a handle on each side;
/// each handle's paddle is dragged onto its side of the head; with both in place rays flash, the
/// patient shakes and crackles for 4 s, and board entry 0 is set.
class ShockMachineTool : public TreatmentTool
{
public:
    explicit ShockMachineTool(ToolContext& context) : TreatmentTool(context) {}

    void create() override;
    void takeOut(const ToolTouch& touch) override;
    /// The machine goes back down, every part below the window, the shock state cleared, and the
    /// patient's random faces restart.
    void putAway() override;
    /// A touch on a handle takes its paddle out.
    void touchBegan(const ToolTouch& touch) override;
    bool touchMoved(const ToolTouch& touch) override;
    void touchEnded(const ToolTouch& touch) override;

    // The automatic sequence, step by step.
    void shockRaysMovement(float dt);
    void shockStop(float dt);
    void shockHide(float) { putAway(); }

    int shock_active = 0;
    /// 0 in the handle, 1 being dragged, 2 placed.
    int left_paddle_state = 0;
    int right_paddle_state = 0;
    /// 1 once placed on the head.
    int left_placed = 0;
    int right_placed = 0;

private:
    /// One side's pictures: 0 left, 1 right.
    struct Side
    {
        QelImage* handle = nullptr;
        QelImage* paddle = nullptr;
        QelImage* target = nullptr;
        QelImage* paddlePoint = nullptr;
    };

    void clearState();
    void takePaddle(const Side& side, int& state, const ToolTouch& touch);
    void paddleDrop(int side);
    /// The paddle glides back to its rest and hides; its handle shows again as it arrives.
    void paddleHome(int side);

    QelImage* m_machine = nullptr;
    QelImage* m_indicator = nullptr;
    QelImage* m_rays = nullptr;
    Side m_sides[2];
    /// Where the character layer stood when the shaking began.
    engine::Vec2 m_shakeOrigin;
    /// The electric sound, to stop it.
    unsigned int m_electricSound = 0;
};
