#pragma once

#include "Classes/treatment/TreatmentTool.h"
#include "engine/core/Geometry.h"

class PestFaces;
class BrainStars;
class CompletionGate;
class QelImage;

/// Six thorns stuck in the head, each on a little bump of skin; one after another wiggles every
/// second. Pulled upwards, bump and thorn stretch until the thorn comes out; let go, it flies into
/// the dustbin. Let go before it came out, it springs back.
class Thorns : public TreatmentTool
{
public:
    static constexpr int kCount = 6;
    enum State
    {
        InPlace = 0,
        Grabbed = 1,
        PulledOut = 2,
        Binned = 3
    };
    enum DragPhase
    {
        NoDrag = 0,
        Pulling = 1,
        Out = 2
    };

    Thorns(ToolContext& context, PestFaces& faces, BrainStars& stars, CompletionGate& gate)
        : TreatmentTool(context), m_faces(faces), m_stars(stars), m_gate(gate)
    {
    }

    /// ThornsCreate: the skin bumps and the thorns in their places.
    void create() override;
    /// Starts the wiggle ticks, one a second for the life of the scene.
    void startWiggling();
    /// ThornsAnimation: one wiggle tick.
    void ThornsAnimation(float dt = 0);
    /// The group is gone: stars, thorns and bumps off the window.
    void ThornsHide(float dt);

    void touchBegan(const ToolTouch& touch) override;
    bool touchMoved(const ToolTouch& touch) override;
    void touchEnded(const ToolTouch& touch) override;

    /// Thorn i (1 to 6), its skin bump and its state.
    QelImage* thorn(int i) const { return m_thorns[i - 1]; }
    QelImage* bump(int i) const { return m_bumps[i - 1]; }
    int state(int i) const { return m_state[i - 1]; }
    int dragPhase() const { return m_dragPhase; }
    /// The thorn the next tick looks at first (1 to 6).
    int wiggleCursor() const { return m_wiggleCursor; }
    bool cleared() const;

private:
    void pull(engine::Vec2 finger);
    void comeOut(engine::Vec2 finger);
    void springBack();

    PestFaces& m_faces;
    BrainStars& m_stars;
    CompletionGate& m_gate;
    QelImage* m_thorns[kCount] = {};
    QelImage* m_bumps[kCount] = {};
    int m_state[kCount] = {};
    int m_dragPhase = NoDrag;
    /// Index (0 to 5) of the thorn the current drag acts on.
    int m_grabbed = 0;
    engine::Vec2 m_startPoint[kCount];
    /// y where the latest touch began, truncated: a pull acts only above it.
    int m_touchStartY = 0;
    int m_wiggleCursor = 1;
};
