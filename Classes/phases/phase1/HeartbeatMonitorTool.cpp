/*
 * Runs the heartbeat check as a small state machine on heartbeat_state: takeOut sets 1, a drag
 * that reaches marker B sets 2, and a release in state 1 or putAway sets 0 again. From state 2 on,
 * timers carry the sequence: heartbeatAnimation schedules heartbeatAnimation_Complete, which
 * schedules heartbeatMenuHide and heartbeatHide. Their delays are matched to the slides and glides
 * running meanwhile, so a change to one duration means checking the others. The pictures are made
 * once in create and then shown, moved and parked, so takeOut has to undo whatever the last use
 * left behind.
 */
#include "Classes/phases/phase1/HeartbeatMonitorTool.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelArray.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/PictureNames.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/scene/Layer.h"

namespace
{

constexpr int kSlot = 2;
constexpr int kBoardEntry = 2;
const engine::Vec2 kMarkerA{284, 240};
const engine::Vec2 kMarkerB{475, 247};
const engine::Vec2 kProbeStart{100, 425};
// Leaves the contact point almost on marker B: 244 + 235 = 479 and 160 + 90 = 250, against the
// marker's 475 and 247.
const engine::Vec2 kProbeInPlace{244, 160};
/// Where the probe's contact point sits from the finger.
const engine::Vec2 kProbeContact{235, 90};
const engine::Vec2 kScreenAbove{616, 2000};
const engine::Vec2 kStandAbove{608, 2000};
/// Right of this x the probe would leave the patient.
constexpr int kDragLimit = 390;
/// Tag of the trace loop on the screen, so that starting it again replaces it.
constexpr int kTraceTag = 31;

engine::Vec2 screenShown()
{
    return {616, 143 + static_cast<float>(I5_Heigt)};
}

// Adds the same I5_Heigt as screenShown, so the two places stay 604 - 143 = 461 design units apart
// in height whatever its value.
engine::Vec2 standShown()
{
    return {608, 604 + static_cast<float>(I5_Heigt)};
}

engine::Action* traceLoop()
{
    QelArray* frames = pictureNames({"playarea_heartbeat_animation_1.png", "playarea_heartbeat_animation_2.png",
                                     "playarea_heartbeat_animation_3.png"});
    engine::Action* loop = QelRepeatForever::applyRepeatForever(QelFrameAnimation::applyFrame(0.3f, frames));
    // The slide that brings the screen down carries no such tag, so stopping by tag ends an old
    // trace and leaves the slide running.
    loop->setTag(kTraceTag);
    return loop;
}

engine::FiniteTimeAction* slide(float delaySeconds, engine::ActionInterval* move)
{
    return QelSequence::applySequence(QelDelayTime::applyDelayTime(delaySeconds), move, nullptr);
}

} // namespace

void HeartbeatMonitorTool::create()
{
    engine::Node* layer = m_context.toolLayer();
    m_probe = designScaledPicture(layer, "playarea_heartbeat_move1.png", kToolParked, 4);
    // Positions given to the probe place this spot of the picture, not its centre, so it is also
    // the spot that follows the finger.
    m_probe->setAnchorPoint(engine::Vec2(0.7f, 0.2f));
    m_probe->setName("probe");
    m_screen = windowScaledPicture(layer, "playarea_heartbeat_animation_1.png", kScreenAbove, 10);
    m_screen->setName("monitor screen");
    m_stand = windowScaledPicture(layer, "playarea_heartbeat_stick.png", kStandAbove, 4);
    m_stand->setName("monitor stand");
    m_markerA = windowScaledPicture(layer, "playarea_indicate.png", kToolParked, 4);
    m_markerA->setName("probe marker A");
    m_markerB = windowScaledPicture(layer, "playarea_indicate.png", kToolParked, 4);
    m_markerB->setName("probe marker B");
    m_point = hitBox(layer, "playarea_indicate.png", {335, 500}, 4, 0.7f);
    m_point->setName("probe point");
}

void HeartbeatMonitorTool::takeOut(const ToolTouch&)
{
    m_context.menuHidden(true);
    // Taken again before an earlier use has finished putting it away: that put-away is over.
    unschedule(engine::scheduleSelector(&HeartbeatMonitorTool::heartbeatMenuHide));
    // heartbeatHide calls putAway; left pending, it would park the probe in the middle of the new
    // drag and set the state to 0.
    unschedule(engine::scheduleSelector(&HeartbeatMonitorTool::heartbeatHide));
    m_context.showSlotEmpty(kSlot);
    heartbeat_state = 1;

    m_probe->setVisible(true);
    placeAt(m_probe, kProbeStart);
    // A glide home from a release may still be running, and its last step hides the probe;
    // stopping it keeps the probe visible.
    m_probe->stopAllActions();
    m_probe->runAction(toolHop(0.1f));
    for (QelImage* marker : {m_markerA, m_markerB})
    {
        placeAt(marker, marker == m_markerA ? kMarkerA : kMarkerB);
        marker->stopAllActions();
        marker->setVisible(true);
        marker->runAction(markerPulse());
    }
    m_context.moveBoardAway();
}

bool HeartbeatMonitorTool::touchMoved(const ToolTouch& finger)
{
    // At x = 389 the probe still follows; from 390 on it waits at its last position and the marker
    // test is skipped.
    if (heartbeat_state != 1 || finger.x >= kDragLimit)
        return false;
    engine::Vec2 touch = finger.point;
    m_probe->setPosition(touch);
    m_point->setPosition(touch + designOffset(kProbeContact.x, kProbeContact.y));
    // Marker A only shows where the probe goes; marker B takes it.
    if (!boxesMeet(m_point, m_markerB))
        return false;
    m_context.setToolTouches(false);
    for (QelImage* marker : {m_markerA, m_markerB})
    {
        marker->stopAllActions();
        placeAt(marker, kToolParked);
    }
    placeAt(m_probe, kProbeInPlace);
    m_probe->stopAllActions();
    m_probe->runAction(toolHop(0.2f));
    m_screen->stopAllActions();
    m_screen->runAction(slide(0.6f, moveToDesign(1.0f, screenShown())));
    m_stand->stopAllActions();
    m_stand->runAction(slide(0.6f, moveToDesign(1.0f, standShown())));
    // The finger is usually still down at this point. State 2 makes the release that follows
    // return early in touchEnded instead of sending the probe home.
    heartbeat_state = 2;
    // The slides end at 0.6 + 1.0 = 1.6 s, so the trace starts 0.1 s before that.
    scheduleOnce(engine::scheduleSelector(&HeartbeatMonitorTool::heartbeatAnimation), 1.5f);
    return false;
}

void HeartbeatMonitorTool::touchEnded(const ToolTouch&)
{
    if (heartbeat_state != 1)
        return;
    m_probe->stopAllActions();
    m_probe->runAction(glideHomeAndHide(0, 0.3f, kProbeStart));
    m_markerA->setVisible(false);
    m_markerB->setVisible(false);
    m_context.placeBoardBack();
    heartbeat_state = 0;
    // Same 0.3 s as the glide, so the tool is put back as the probe arrives. This path schedules
    // no heartbeatHide, which is why the state and the markers are reset here.
    scheduleOnce(engine::scheduleSelector(&HeartbeatMonitorTool::heartbeatMenuHide), 0.3f);
}

void HeartbeatMonitorTool::heartbeatAnimation(float)
{
    // The trace starts a little before the screen has come all the way down; the slide finishes.
    m_screen->stopActionByTag(kTraceTag);
    QelSound::playEffect("xray sound effect.mp3");
    m_screen->runAction(traceLoop());
    scheduleOnce(engine::scheduleSelector(&HeartbeatMonitorTool::heartbeatAnimation_Complete), 6.0f);
}

void HeartbeatMonitorTool::heartbeatAnimation_Complete(float)
{
    QelSound::stopAllEffects();
    toolBurst(m_context.toolLayer(), "starsExplosion.plist", m_screen->getPosition(), 300);
    m_screen->stopAllActions();
    // Screen and stand use the same delay and duration, so they leave together at 0.5 s and are
    // gone at 1.5 s.
    m_screen->runAction(slide(0.5f, QelEaseBackOut::applyAction(moveToDesign(1.0f, kScreenAbove))));
    m_stand->stopAllActions();
    m_stand->runAction(slide(0.5f, QelEaseBackOut::applyAction(moveToDesign(1.0f, kStandAbove))));
    m_probe->stopAllActions();
    m_probe->runAction(glideHomeAndHide(1.0f, 0.6f, kProbeStart));
    scheduleOnce(engine::scheduleSelector(&HeartbeatMonitorTool::heartbeatMenuHide), 1.6f);
    // Must come after the slides (1.5 s), the probe's glide (1.0 + 0.6 = 1.6 s) and
    // heartbeatMenuHide (1.6 s), because putAway stops the slides, jumps everything to its parked
    // place and cancels a pending heartbeatMenuHide.
    scheduleOnce(engine::scheduleSelector(&HeartbeatMonitorTool::heartbeatHide), 2.0f);
    m_context.placeBoardBack();

    m_context.completeTreatment(kBoardEntry, 1.2f);
}

void HeartbeatMonitorTool::heartbeatMenuHide(float)
{
    m_context.putToolBack(kSlot);
}

void HeartbeatMonitorTool::putAway()
{
    // A tool that replaces this one within the wait would otherwise have putToolBack called for
    // slot 2 during its own use.
    unschedule(engine::scheduleSelector(&HeartbeatMonitorTool::heartbeatMenuHide));
    placeAt(m_probe, kToolParked);
    m_screen->stopAllActions();
    placeAt(m_screen, kScreenAbove);
    m_stand->stopAllActions();
    placeAt(m_stand, kStandAbove);
    placeAt(m_point, kToolParked);
    placeAt(m_markerA, kToolParked);
    placeAt(m_markerB, kToolParked);
    heartbeat_state = 0;
    // Put away by another tool while it was out, its picture goes back into the bag all the same.
    m_context.showToolInSlot(kSlot);
}
