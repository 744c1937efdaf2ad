/*
 * Fills a row of holes one at a time, steered by two linked states. droper_state tells whether the
 * dropper follows the finger, and hole_state records how far the row has got. touchMoved snaps the
 * bulb onto the marker and sets its hole to 1, touchBegan turns a tap into a falling drop, and the
 * scheduled dropMoveComplete sets the hole to 2 and gives the dropper back to the finger. Holes
 * are filled in index order, so at most one stands at 1 and those before it are at 2. createHoles
 * and droperCreate have to run before the touch methods, which use their pictures directly.
 */
#include "Classes/phases/phase3/DropperTool.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/phase3/WoundCareFaces.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/HintCard.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/scene/Layer.h"

namespace
{

// The index order here is the order of filling, and kMarkerAt must list the same holes in the same
// order.
const engine::Vec2 kHoleAt[DropperTool::kHoles] = {{449, 680}, {328, 687}, {272, 615},
                                                   {420, 610}, {312, 520}, {460, 535}};
/// The marker stands 155 above the hole it points at.
const engine::Vec2 kMarkerAt[DropperTool::kHoles] = {{449, 835}, {328, 842}, {272, 770},
                                                     {420, 765}, {312, 675}, {460, 690}};
/// Where the bulb and the tube come out of the bag and go back to.
const engine::Vec2 kBulbHome{92, 794};
// It lies 120 below kBulbHome, the distance touchMoved keeps between tube and bulb, so the two
// don't shift against each other when a drag begins.
const engine::Vec2 kLiquidHome{92, 674};
/// A drop closes its hole this long after the tap.
constexpr float kDropSeconds = 0.9f;

} // namespace

void DropperTool::createHoles()
{
    for (int i = 0; i < kHoles; ++i)
    {
        m_holes[i] = unscaledPicture(m_context.patientLayer(), "playarea_hole.png", kHoleAt[i], 5);
        m_holes[i]->setScale(1.2f * layoutScale());
    }
}

void DropperTool::droperCreate()
{
    engine::Node* layer = m_context.toolLayer();
    m_marker = windowScaledPicture(layer, "Dropper_Hint.png", kToolParked, 3);
    m_marker->setAnchorPoint(engine::Vec2(0.5f, 0.9f));
    m_liquid = windowScaledPicture(layer, "Dropper_liquid.png", kToolParked, 3);
    m_liquid->setAnchorPoint(engine::Vec2(0.5f, 0.1f));
    m_bulb = windowScaledPicture(layer, "Dropper_btn.png", kToolParked, 3);
    // The bulb shares the marker's anchor, so giving it the marker's position in touchMoved brings
    // the same relative point of both pictures together.
    m_bulb->setAnchorPoint(engine::Vec2(0.5f, 0.9f));
    m_drop = windowScaledPicture(layer, "Dropper_drop_move.png", kToolParked, 3);
}

void DropperTool::droperAction()
{
    for (int& state : hole_state)
        state = 0;
}

void DropperTool::takeOut(const ToolTouch&)
{
    // Taken again before an earlier use has finished going back: that going back is over.
    unschedule(engine::scheduleSelector<DropperTool>(&DropperTool::droperHide));
    unschedule(engine::scheduleSelector(&DropperTool::backInBag));
    m_context.menuHidden(true);
    m_context.showSlotEmpty(kSlot);
    droperSelectAction();
    slideHint(m_hint, true);
}

void DropperTool::droperSelectAction()
{
    putOthersAway();

    droper_state = 1;
    m_liquid->setVisible(true);
    m_bulb->setVisible(true);
    placeAt(m_liquid, kLiquidHome);
    placeAt(m_bulb, kBulbHome);
    m_drop->setVisible(false);
    pointAtNextHole();
}

void DropperTool::pointAtNextHole()
{
    // A hole the dropper was left sitting above counts as still to do, the last one included.
    if (allFilled())
        return;
    // A glide begun by dropMoveComplete may still be running and would pull the marker away from
    // where it is placed below.
    m_marker->stopAllActions();
    // The next hole is the first one whose predecessor is filled while it is not. With states 2,
    // 2, 1, 0, 0, 0 that is k = 2: it goes back to 0, so touchMoved can snap to it again, and the
    // marker stands at 272, 770. Hole 0 has no predecessor and is handled after the loop.
    for (int k = 1; k < kHoles; ++k)
        if (hole_state[k - 1] == 2 && hole_state[k] != 2)
        {
            hole_state[k] = 0;
            placeAt(m_marker, kMarkerAt[k]);
            return;
        }
    if (hole_state[0] != 2)
    {
        hole_state[0] = 0;
        placeAt(m_marker, kMarkerAt[0]);
    }
}

bool DropperTool::touchMoved(const ToolTouch& touch)
{
    if (droper_state != 1)
        return false;
    m_bulb->setPosition(touch.point);
    m_liquid->setPosition(m_bulb->getPosition() - designOffset(0, 120));
    if (!boxesMeet(m_bulb, m_marker))
        return false;
    // The first hole at 0 is the one the marker points at, because the holes before it are already
    // at 2.
    for (int i = 0; i < kHoles; ++i)
        if (hole_state[i] == 0)
        {
            m_bulb->setPosition(m_marker->getPosition());
            m_liquid->setPosition(m_bulb->getPosition() - designOffset(0, 120));
            m_drop->setPosition(m_bulb->getPosition() - designOffset(0, 100));
            placeAt(m_marker, kToolParked);
            // State 2 makes later moves leave the dropper where it is, so it stays over the hole
            // until a drop has landed.
            droper_state = 2;
            hole_state[i] = 1;
            break;
        }
    return false;
}

void DropperTool::touchEnded(const ToolTouch&)
{
    // Let go on the marker (or sitting on it), the dropper stays.
    if (droper_state != 1 || boxesMeet(m_bulb, m_marker))
        return;
    sendDropperHome(0.2f);
    scheduleOnce(engine::scheduleSelector(&DropperTool::backInBag), 0.3f);
    slideHint(m_hint, false);
    bagJelly(m_context.bagToolPicture(kSlot));
    m_context.menuHidden(false);
    droper_state = 0;
    // droperHide comes just as the 0.2 s glide ends. It stops what is left of the sequence and
    // parks the pictures.
    scheduleOnce(engine::scheduleSelector<DropperTool>(&DropperTool::droperHide), 0.2f);
}

void DropperTool::touchBegan(const ToolTouch& touch)
{
    if (!m_bulb->boundingBox().containsPoint(touch.point))
        return;
    // No more than one hole is at 1, so a tap lets at most one drop fall. With none at 1, a touch
    // on the bulb does nothing here.
    for (int state : hole_state)
        if (state == 1)
            dropMoveAction();
}

void DropperTool::dropMoveAction()
{
    m_drop->setVisible(true);
    QelSound::playEffect("drop_sound.mp3");
    m_bulb->imageChange("Dropper_btn_pressed.png");

    engine::Vec2 bulb = m_bulb->getPosition();
    float s = layoutScale();
    m_drop->setPosition(bulb - designOffset(0, 100));
    // The drop sinks, swells to 1.2, sinks a little more and shrinks to almost nothing, then jumps
    // back up unseen. The steps add up to about 0.9 s, which matches kDropSeconds.
    m_drop->runAction(QelSequence::applySequence(
        QelMoveTo::applyMove(0.3f, bulb - designOffset(0, 140)), QelScaleTo::applyScale(0.001f, 1.2f * s),
        QelMoveTo::applyMove(0.3f, bulb - designOffset(0, 155)), QelScaleTo::applyScale(0.3f, 1e-08f * s),
        QelMoveTo::applyMove(0.001f, bulb - designOffset(0, 140)), nullptr));
    // The tube empties a little with every drop and is never refilled.
    m_liquid->runAction(QelScaleTo::applyScale(0.5f, layoutFx(), m_liquid->getScaleY() - 0.04f * s));

    // The end of the fall is a scheduled call and not a step of the drop's sequence, so cancelDrop
    // can find it and call it off.
    scheduleOnce(engine::scheduleSelector(&DropperTool::dropMoveComplete), kDropSeconds);
    m_faces.ExpressionStart();
}

void DropperTool::dropMoveComplete(float)
{
    m_bulb->imageChange("Dropper_btn.png");
    m_faces.ExpressionStop();
    engine::Node* layer = m_context.toolLayer();
    for (int i = 0; i < kHoles; ++i)
    {
        if (hole_state[i] != 1)
            continue;
        // The dropper follows the finger again without a new takeOut. After the last hole this is
        // overwritten with 0 further down.
        droper_state = 1;
        hole_state[i] = 2;
        toolBurst(layer, "DropComplete_Particles.plist", m_holes[i]->getPosition(), 4);
        m_holes[i]->runAction(QelFadeOut::applyFadeOut(i == kHoles - 1 ? 0.5f : 0.6f));
        // Only a hole with a successor moves the marker: filling hole 2 sends it to kMarkerAt[3],
        // at 420, 765.
        if (i < kHoles - 1)
        {
            m_marker->stopAllActions();
            m_marker->runAction(moveToDesign(0.4f, kMarkerAt[i + 1]));
        }
    }
    if (!allFilled())
        return;
    m_bulb->stopAllActions();
    m_liquid->stopAllActions();
    sendDropperHome(0.5f);
    scheduleOnce(engine::scheduleSelector(&DropperTool::backInBag), 0.7f);
    slideHint(m_hint, false);
    // With all holes at 2 no tap can start another drop, so taking the dropper out again doesn't
    // tick the board a second time.
    m_context.completeTreatment(9, 1.0f);
    droper_state = 0;
    scheduleOnce(engine::scheduleSelector<DropperTool>(&DropperTool::droperHide), 0.2f);
}

void DropperTool::sendDropperHome(float seconds)
{
    auto home = [seconds](engine::Vec2 design)
    {
        return QelSequence::applySequence(moveToDesign(seconds, design), QelDelayTime::applyDelayTime(seconds),
                                          QelHide::create(), nullptr);
    };
    m_bulb->runAction(home(kBulbHome));
    m_liquid->runAction(home(kLiquidHome));
}

void DropperTool::backInBag(float)
{
    m_context.showToolInSlot(kSlot);
}

void DropperTool::droperHide()
{
    // This must come first, while the pending drop can still be recognised. Holes already filled
    // keep their state, so the next takeOut carries on from there.
    cancelDrop();
    for (QelImage* picture : {m_bulb, m_liquid, m_marker, m_drop})
    {
        picture->stopAllActions();
        placeAt(picture, kToolParked);
    }
    m_context.showToolInSlot(kSlot);
    m_hint->runAction(moveToDesign(1.3f, kHintAway));
    droper_state = 0;
}

void DropperTool::cancelDrop()
{
    // Put away while a drop falls (another tool taken): the drop is lost and its hole still to do,
    // or its end would take the dropper up again under the other tool's finger.
    auto complete = engine::scheduleSelector(&DropperTool::dropMoveComplete);
    // The early return matters because droperHide also runs when no drop is falling. Without it,
    // each putting away would reset the patient's face, even one set for another tool.
    if (!isScheduled(complete))
        return;
    unschedule(complete);
    for (int& state : hole_state)
        if (state == 1)
            state = 0;
    m_bulb->imageChange("Dropper_btn.png");
    m_faces.ExpressionStop();
}

bool DropperTool::allFilled() const
{
    for (int state : hole_state)
        if (state != 2)
            return false;
    return true;
}
