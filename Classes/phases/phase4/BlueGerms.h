#pragma once

#include "Classes/treatment/TreatmentTool.h"
#include "engine/core/Geometry.h"

class PestFaces;
class BrainStars;
class CompletionGate;
class QelImage;

/// Six blue germs clinging to the brain in two clusters of three. A grabbed germ turns to the
/// finger and swells with the pull until it comes off; it then hangs from the finger and, let go,
/// flies into the dustbin. Let go before it came off, it shrinks back and idles again.
class BlueGerms : public TreatmentTool
{
public:
    static constexpr int kCount = 6;
    /// The animation selector's value that starts every germ's idle animation.
    static constexpr int kAllGerms = 10;
    enum State
    {
        Idle = 0,
        Grabbed = 1,
        PulledOff = 2,
        Binned = 3
    };
    enum DragPhase
    {
        NoDrag = 0,
        Stretching = 1,
        Carrying = 2
    };

    BlueGerms(ToolContext& context, PestFaces& faces, BrainStars& stars, CompletionGate& gate)
        : TreatmentTool(context), m_faces(faces), m_stars(stars), m_gate(gate)
    {
    }

    /// BigGermsCreate: the six germs in their places.
    void create() override;
    /// BigGermsAnimation: the idle animation of every germ (selector 10) or of germ `selector`.
    void BigGermsAnimation();
    /// The group is gone: stars, every germ off the window.
    void BigGermsHide(float dt);

    void touchBegan(const ToolTouch& touch) override;
    bool touchMoved(const ToolTouch& touch) override;
    void touchEnded(const ToolTouch& touch) override;

    /// Germ i (0 to 5) and its state.
    QelImage* germ(int i) const { return m_germs[i]; }
    int state(int i) const { return m_state[i]; }
    int dragPhase() const { return m_dragPhase; }
    bool cleared() const;

private:
    void startIdle(int i);
    void stretch(engine::Vec2 finger);
    void comeOff(engine::Vec2 finger);
    void carry(engine::Vec2 finger);
    float baseScale(int i) const;

    PestFaces& m_faces;
    BrainStars& m_stars;
    CompletionGate& m_gate;
    QelImage* m_germs[kCount] = {};
    int m_state[kCount] = {};
    int m_dragPhase = NoDrag;
    int m_grabbed = 0;
    engine::Vec2 m_startPoint[kCount];
    int m_selector = kAllGerms;
};
