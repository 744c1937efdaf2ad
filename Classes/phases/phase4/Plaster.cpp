/*
 * Runs the plaster step as a chain: create parks three pictures beyond the window,
 * schedulePlasterAction waits, and PlasterAction swaps the bin for the plate. From then on the
 * touch methods share m_dragState: a touch on the plaster starts the drag, moves carry it along,
 * and stick ends it. create must run first, because the other methods use its pictures directly.
 */
#include "Classes/phases/phase4/Plaster.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/phase4/BrainStars.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/scene/Layer.h"

namespace
{

constexpr int kPlateZ = 300;
constexpr int kAppliedZ = 98;
const engine::Vec2 kDustbinGone{208, -500};
const engine::Vec2 kPlateIn{580, 116};
const engine::Vec2 kPlateGone{1200, 116};
const engine::Vec2 kOnThePlate{543, 182};
/// A plaster let go away from the brain waits beside the head, at the height of the brain.
const engine::Vec2 kBesideTheHead{543, 658};
const engine::Vec2 kOnTheBrain{378, 658};

engine::FiniteTimeAction* slide(float delaySeconds, engine::Vec2 to)
{
    return QelSequence::applySequence(QelDelayTime::applyDelayTime(delaySeconds), moveToDesign(0.5f, to), nullptr);
}

/// The plaster sticks once the finger is inside this design rectangle, edges excluded.
bool inDropZone(engine::Vec2 finger)
{
    // The bounds are design units scaled to the window: with fx and fy both 2, the finger must be
    // between 600 and 800 across and between 1200 and 1400 up.
    float fx = layoutFx();
    float fy = layoutFy();
    return finger.x > 300 * fx && finger.x < 400 * fx && finger.y > 600 * fy && finger.y < 700 * fy;
}

} // namespace

void Plaster::create()
{
    engine::Layer* scene = m_context.toolLayer();
    m_plate = windowScaledPicture(scene, "plate.png", {10000, 116}, kPlateZ);
    m_plaster = windowScaledPicture(scene, "playarea_plaster_btn.png", {10000, 182}, kPlateZ);
    m_applied = windowScaledPicture(scene, "brain_top_char_1_plaster.png", {10000, 658}, kAppliedZ);
}

void Plaster::schedulePlasterAction()
{
    scheduleOnce(engine::scheduleSelector<Plaster>(&Plaster::PlasterAction), 2.0f);
}

void Plaster::PlasterAction(float)
{
    m_dustbin->stopAllActions();
    m_dustbin->runAction(moveToDesign(0.5f, kDustbinGone));
    m_plate->stopAllActions();
    // The 0.6 s delay lets the bin's 0.5 s exit finish first; plate and plaster then arrive
    // together after 1.1 s.
    m_plate->runAction(slide(0.6f, kPlateIn));
    m_plaster->stopAllActions();
    m_plaster->runAction(slide(0.6f, kOnThePlate));
}

void Plaster::touchBegan(const ToolTouch& touch)
{
    if (m_plaster->boundingBox().containsPoint(touch.point))
        m_dragState = Dragging;
}

bool Plaster::touchMoved(const ToolTouch& touch)
{
    if (m_dragState != Dragging)
        return false;
    engine::Vec2 finger = touch.point;
    m_plaster->setPosition(finger);
    // It sticks as the finger gets there; the finger need not lift.
    if (inDropZone(finger))
        stick();
    return false;
}

void Plaster::stick()
{
    QelSound::playEffect("plaster on.mp3");
    QelSound::playEffect("5_plaster_voice.mp3");
    placeAt(m_applied, kOnTheBrain);
    placeAt(m_plaster, kToolParked);
    // Leaving Dragging makes later moves of the same touch return early, so the parked plaster no
    // longer follows the finger.
    m_dragState = Placed;
    m_plate->stopAllActions();
    m_plate->runAction(slide(0.9f, kPlateGone));
    m_stars.starsBurst();
    m_context.celebrateSceneDone(); // the plaster is the scene's last treatment
}

void Plaster::touchEnded(const ToolTouch&)
{
    // After a successful drop the state is Placed, so returning here keeps the sounds started in
    // stick from being cut off below.
    if (m_dragState != Dragging)
        return;
    QelSound::stopAllEffects();
    m_dragState = Idle;
    m_plaster->stopAllActions();
    m_plaster->runAction(moveToDesign(0.5f, kBesideTheHead));
}
