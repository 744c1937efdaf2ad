#pragma once

#include "Classes/treatment/TreatmentTool.h"

class BrainStars;
class CompletionGate;
class QelImage;

/// Six small germs on the brain that blink, wobble and pulse; a tap pops one in a burst of its
/// colour. The group is cleared shortly after the touch that follows the sixth pop.
class SmallGerms : public TreatmentTool
{
public:
    static constexpr int kCount = 6;
    enum State
    {
        Untouched = 0,
        Hit = 1,
        Popped = 3,
        Cleared = 10
    };

    SmallGerms(ToolContext& context, BrainStars& stars, CompletionGate& gate)
        : TreatmentTool(context), m_stars(stars), m_gate(gate)
    {
    }

    /// SmallGermsCreate: the germs with their three endless motions, and the burst picture.
    void create() override;
    /// SmallGermsAction: pops the first germ that was hit.
    void SmallGermsAction();
    /// The group is gone: stars, every germ cleared and off the window.
    void SmallGermsHide(float dt);

    void touchBegan(const ToolTouch& touch) override;
    void touchEnded(const ToolTouch& touch) override;

    /// Germ i (1 to 6) and its state.
    QelImage* germ(int i) const { return m_germs[i - 1]; }
    int state(int i) const { return m_state[i - 1]; }
    QelImage* blast() const { return m_blast; }
    bool cleared() const;

private:
    bool allInState(int state) const;

    BrainStars& m_stars;
    CompletionGate& m_gate;
    QelImage* m_germs[kCount] = {};
    QelImage* m_blast = nullptr;
    int m_state[kCount] = {};
    /// The germ hit by the latest touch that hit one (1 to 6; 0 before any).
    int m_lastHit = 0;
    /// Once the first germ has popped, every touch end tidies up after the pops.
    bool m_poppingStarted = false;
};
