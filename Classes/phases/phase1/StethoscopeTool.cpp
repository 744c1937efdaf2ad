/*
 * Handles the stethoscope's drag and then a heartbeat sequence driven by timers.
 * sthethoscope_active is 1 just while dragging is allowed; the snap-in, a release on the picture
 * and putAway all clear it. After the snap-in, Heartbeat_Animation, Heartbeat_Complete and
 * sthethoscope_Complete each schedule the next step, the last one ending with sthethoscopeMenuHide
 * and sthethoscopeHide. The looping sound runs across these steps, so it is stopped both at the
 * end of the sequence and in sceneExit.
 */
#include "Classes/phases/phase1/StethoscopeTool.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/scene/Layer.h"

namespace
{

constexpr int kSlot = 4;
constexpr int kBoardEntry = 4;
const engine::Vec2 kMarkerAt{467, 240};
const engine::Vec2 kHeartAt{239, 160};
// With the chest piece offset the contact lands at 450 + 18 = 468 and 120 + 105 = 225, close to
// the marker at (467, 240).
const engine::Vec2 kInPlace{450, 120};
const engine::Vec2 kBagSlot{80, 91};
const engine::Vec2 kBackToBag{100, 91};
/// The chest piece, where the contact point sits, from the finger.
const engine::Vec2 kChestPiece{18, 105};
/// Right of this x (on a 1024-high window) the stethoscope would leave the patient.
constexpr float kDragLimit = 633;

const char* const kHeartSick = "playarea_stethoscope_heart_1.png";
const char* const kHeartHealthy = "playarea_stethoscope_heart_2.png";

// One round is two beats and a pause, 4 x 0.2 + 0.6 = 1.4 s. The scale targets are absolute, hence
// the factor s. With low = 0.95 the heart dips under its normal size between beats; with 1.0 it
// returns exactly to it.
engine::Action* beating(float low)
{
    float s = layoutScale();
    return QelRepeatForever::applyRepeatForever(
        QelSequence::applySequence(QelScaleTo::applyScale(0.2f, s * 1.2f), QelScaleTo::applyScale(0.2f, s * low),
                                   QelScaleTo::applyScale(0.2f, s * 1.2f), QelScaleTo::applyScale(0.2f, s * low),
                                   QelDelayTime::applyDelayTime(0.6f), nullptr));
}

} // namespace

void StethoscopeTool::create()
{
    engine::Node* layer = m_context.toolLayer();
    m_stethoscope = designScaledPicture(layer, "playarea_stethoscope_move.png", {1000, 10000}, 4);
    m_stethoscope->setAnchorPoint(engine::Vec2(0.9f, 0.2f));
    m_stethoscope->setName("stethoscope");
    m_point = hitBox(layer, "intersect_point.png", kToolParked, 4, 0.7f);
    m_point->setName("stethoscope point");
    m_heart = designScaledPicture(layer, kHeartSick, kToolParked, 4);
    m_heart->setName("heart");
    m_marker = windowScaledPicture(layer, "playarea_indicate.png", kToolParked, 3);
    m_marker->setName("stethoscope marker");
}

void StethoscopeTool::takeOut(const ToolTouch&)
{
    m_context.menuHidden(true);
    sthethoscope_active = 1;
    // Taken again before an earlier use has finished putting it away: that put-away is over.
    unschedule(engine::scheduleSelector(&StethoscopeTool::sthethoscopeMenuHide));
    // sthethoscopeHide calls putAway, which would park the stethoscope during the new drag.
    unschedule(engine::scheduleSelector(&StethoscopeTool::sthethoscopeHide));
    m_context.showSlotEmpty(kSlot);

    m_marker->stopAllActions();
    m_marker->setVisible(true);
    placeAt(m_marker, kMarkerAt);
    m_marker->runAction(markerPulse());
    placeAt(m_heart, kHeartAt);
    // The heart is already in its place but has no size; Heartbeat_Animation makes it appear by
    // growing it.
    m_heart->setScale(0);

    m_stethoscope->setVisible(true);
    placeAt(m_stethoscope, kBagSlot);
    m_stethoscope->stopAllActions();
    m_stethoscope->runAction(toolHop(0.1f));
    m_context.moveBoardAway();
}

bool StethoscopeTool::touchMoved(const ToolTouch& finger)
{
    if (sthethoscope_active != 1)
        return false;
    // The limit scales with the window height, as it always has.
    if (static_cast<float>(finger.x) >= kDragLimit * layoutFy())
        return false;
    // The picture jumps to the finger wherever the touch is, so a stethoscope left lying after a
    // release elsewhere can be fetched by a drag from any point left of the limit.
    engine::Vec2 touch = finger.point;
    m_stethoscope->setPosition(touch);
    m_point->setPosition(touch + designOffset(kChestPiece.x, kChestPiece.y));
    if (!boxesMeet(m_point, m_marker))
        return false;
    m_marker->setVisible(false);
    placeAt(m_stethoscope, kInPlace);
    m_context.setToolTouches(false);
    scheduleOnce(engine::scheduleSelector(&StethoscopeTool::Heartbeat_Animation), 0);
    // Ends the drag: later moves return at the top, and the release that follows does not send the
    // stethoscope home.
    sthethoscope_active = 0;
    return false;
}

void StethoscopeTool::touchEnded(const ToolTouch& touch)
{
    // Only a release on the stethoscope itself sends it back; elsewhere it stays where it is.
    if (sthethoscope_active != 1 || !m_stethoscope->boundingBox().containsPoint(touch.point))
        return;
    m_stethoscope->stopAllActions();
    m_stethoscope->runAction(glideHomeAndHide(0, 0.4f, kBackToBag));
    // Same 0.4 s as the glide, so the tool is put back as the picture reaches the bag.
    scheduleOnce(engine::scheduleSelector(&StethoscopeTool::sthethoscopeMenuHide), 0.4f);
    m_marker->setVisible(false);
    m_context.placeBoardBack();
    sthethoscope_active = 0;
}

void StethoscopeTool::sceneExit()
{
    // Covers leaving the scene before sthethoscope_Complete has stopped the loop.
    stopLoop(m_heartbeatSound);
}

void StethoscopeTool::Heartbeat_Animation(float)
{
    m_heartbeatSound = QelSound::playEffect("Heartbeat.m4a", true);
    m_heart->stopAllActions();
    // An endless action cannot be a step of a sequence, so the sequence ends with a callback that
    // starts the beating as a separate action on the same node.
    m_heart->runAction(QelSequence::applySequence(
        QelScaleTo::applyScale(0.2f, layoutScale()),
        QelCallFuncN::create(this, engine::nodeSelector(&StethoscopeTool::heartBeating)), nullptr));
    scheduleOnce(engine::scheduleSelector(&StethoscopeTool::Heartbeat_Complete), 6.0f);
}

void StethoscopeTool::heartBeating(engine::Node* heart)
{
    heart->runAction(beating(0.95f));
}

void StethoscopeTool::Heartbeat_Complete(float)
{
    m_heart->stopAllActions();
    m_heart->imageChange(kHeartHealthy);
    // The stop can catch the heart anywhere between 0.95 and 1.2 times its size, so the healthy
    // beat starts from a known scale.
    m_heart->setScale(layoutScale());
    m_heart->runAction(beating(1.0f));
    scheduleOnce(engine::scheduleSelector(&StethoscopeTool::sthethoscope_Complete), 3.0f);
}

void StethoscopeTool::sthethoscope_Complete(float)
{
    // The heartbeat loops until every effect is stopped.
    QelSound::stopAllEffects();
    // Keeps the field's rule that it is 0 when no heartbeat sounds, so sceneExit has no old sound
    // number to act on.
    m_heartbeatSound = 0;
    m_heart->stopAllActions();
    m_heart->runAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(0.5f), QelScaleTo::applyScale(0.5f, 0), nullptr));
    toolBurst(m_context.toolLayer(), "Heart_Beat_Check_Particals.plist", m_heart->getPosition(), 500);
    m_stethoscope->stopAllActions();
    m_stethoscope->runAction(glideHomeAndHide(1.0f, 0.4f, kBackToBag));
    m_context.placeBoardBack();

    m_context.completeTreatment(kBoardEntry, 1.2f);
    scheduleOnce(engine::scheduleSelector(&StethoscopeTool::sthethoscopeMenuHide), 1.45f);
    // Order of the ending: the heart is gone at 0.5 + 0.5 = 1.0 s, the stethoscope is home at 1.0
    // + 0.4 = 1.4 s, the tool is put back at 1.45 s and putAway runs at 2.0 s. An earlier putAway
    // would cut off the glide and cancel the put-back.
    scheduleOnce(engine::scheduleSelector(&StethoscopeTool::sthethoscopeHide), 2.0f);
}

void StethoscopeTool::sthethoscopeMenuHide(float)
{
    m_context.putToolBack(kSlot);
}

void StethoscopeTool::putAway()
{
    // Keeps a put-back still waiting from reaching slot 4 while another tool is in use.
    unschedule(engine::scheduleSelector(&StethoscopeTool::sthethoscopeMenuHide));
    m_heart->stopAllActions();
    m_stethoscope->setVisible(true);
    placeAt(m_stethoscope, kToolParked);
    placeAt(m_point, kToolParked);
    placeAt(m_heart, kToolParked);
    placeAt(m_marker, kToolParked);
    // Heartbeat_Complete switched to the healthy picture; the next use has to begin with the sick
    // one.
    m_heart->imageChange(kHeartSick);
    // Put away by another tool while it was out, its picture goes back into the bag all the same.
    m_context.showToolInSlot(kSlot);
    sthethoscope_active = 0;
}
