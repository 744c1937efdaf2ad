#pragma once

#include "Classes/treatment/TreatmentTool.h"

class BandaidGlobalLayer;
class QelImage;
class WoundCareFaces;

/// The bandaid, second tool of the wound-care bag: six wounds on the head. A bandaid dragged onto
/// an open wound snaps on, and half a second later the bandaid picker opens for its design. Ten
/// seconds after its design is chosen the wound has healed: the bandaid comes off and the wound is
/// gone. The sixth bandaged wound ticks board entry 10, without waiting for the healing.
class BandaidTool : public TreatmentTool
{
public:
    static constexpr int kSlot = 1;
    static constexpr int kWounds = 6;

    BandaidTool(ToolContext& context, WoundCareFaces& faces, QelImage* hint)
        : TreatmentTool(context), m_faces(faces), m_hint(hint)
    {
    }

    /// The six wounds on the head, made with the scene's art.
    void createWounds();
    /// The applied bandaids over the wounds (hidden) and the loose bandaid the finger drags.
    void bandaidCreate();
    void bandaidAction();
    void baindaidHide();
    void baindaidHide(float) { baindaidHide(); }
    void CallingBandaidLayer(float dt);
    void CallBandaidSelection(float dt);
    void Bandaid_InjuryCompleted(float dt);

    void takeOut(const ToolTouch& touch) override;
    void putAway() override { baindaidHide(); }
    /// Putting a bandaid on ends the move for the tools after this one.
    bool touchMoved(const ToolTouch& touch) override;
    void touchEnded(const ToolTouch& touch) override;

    /// 1 the loose bandaid follows the finger, 2 it went on a wound, 0 put away.
    int bandaid_state = 0;
    /// Per wound: 0 open, 1 covered (design not chosen yet), 2 bandaged.
    int wound_state[kWounds] = {};

    QelImage* wound(int i) const { return m_wounds[i]; }
    QelImage* applied(int i) const { return m_applied[i]; }
    QelImage* looseBandaid() const { return m_loose; }
    /// The last picker opened, or null.
    BandaidGlobalLayer* picker() const { return m_picker; }

private:
    void putOn(int wound);
    void injuryRemoved(int wound);

    WoundCareFaces& m_faces;
    QelImage* m_hint;
    QelImage* m_wounds[kWounds] = {};
    QelImage* m_applied[kWounds] = {};
    QelImage* m_loose = nullptr;
    BandaidGlobalLayer* m_picker = nullptr;
};
