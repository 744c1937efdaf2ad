#pragma once

#include "Classes/treatment/TreatmentTool.h"

class QelImage;
class WoundCareFaces;

/// The dropper, first tool of the wound-care bag: six holes on the head are filled in a fixed
/// order. A marker points at the next hole; the bulb dragged onto it snaps in place, a tap on the
/// bulb lets a drop fall and the hole closes 0.9 s later; the dropper then follows the finger to
/// the next marker. The sixth hole ticks board entry 9.
class DropperTool : public TreatmentTool
{
public:
    static constexpr int kSlot = 0;
    static constexpr int kHoles = 6;

    DropperTool(ToolContext& context, WoundCareFaces& faces, QelImage* hint)
        : TreatmentTool(context), m_faces(faces), m_hint(hint)
    {
    }

    /// The six holes on the head, made with the scene's art.
    void createHoles();
    /// The marker, tube, bulb and falling drop, parked.
    void droperCreate();
    /// Every hole still to do.
    void droperAction();
    void droperSelectAction();
    void dropMoveAction();
    void dropMoveComplete(float dt);
    void droperHide();
    void droperHide(float) { droperHide(); }
    void backInBag(float dt);

    void takeOut(const ToolTouch& touch) override;
    void putAway() override { droperHide(); }
    /// A tap on the bulb while it sits above a hole lets a drop fall.
    void touchBegan(const ToolTouch& touch) override;
    bool touchMoved(const ToolTouch& touch) override;
    void touchEnded(const ToolTouch& touch) override;

    /// 1 the dropper follows the finger, 2 it sits on the marker, 0 put away.
    int droper_state = 0;
    /// Per hole: 0 to do, 1 the dropper sits above it, 2 filled.
    int hole_state[kHoles] = {};

    QelImage* hole(int i) const { return m_holes[i]; }
    QelImage* marker() const { return m_marker; }
    QelImage* bulb() const { return m_bulb; }
    QelImage* liquid() const { return m_liquid; }
    QelImage* drop() const { return m_drop; }

private:
    /// Puts the marker over the next hole to do, if there is one.
    void pointAtNextHole();
    /// Bulb and tube glide back to the bag in `seconds`, wait as long and hide.
    void sendDropperHome(float seconds);
    void cancelDrop();
    bool allFilled() const;

    WoundCareFaces& m_faces;
    QelImage* m_hint;
    QelImage* m_holes[kHoles] = {};
    QelImage* m_marker = nullptr;
    QelImage* m_liquid = nullptr;
    QelImage* m_bulb = nullptr;
    QelImage* m_drop = nullptr;
};
