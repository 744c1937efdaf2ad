// The heartbeat monitor: the probe is dragged onto the second of two pulsing markers, a monitor on
// a stand slides down and shows a beating trace for 6 s, slides away, and the check-up's entry 2
// is set.

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelArray.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/kit/QelString.h"
#include "Classes/phases/CharacterPhase1.h"
#include "Classes/shell/GameState.h"
#include "Classes/shell/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/ToolParts.h"

namespace
{

constexpr int kSlot = 2;
const engine::Vec2 kMarkerA{284, 240};
const engine::Vec2 kMarkerB{475, 247};
const engine::Vec2 kProbeStart{100, 425};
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

engine::Vec2 standShown()
{
    return {608, 604 + static_cast<float>(I5_Heigt)};
}

engine::Action* traceLoop()
{
    QelArray* frames = engine::autoreleased(new QelArray());
    for (const char* file : {"playarea_heartbeat_animation_1.png", "playarea_heartbeat_animation_2.png",
                             "playarea_heartbeat_animation_3.png"})
    {
        QelString* name = QelString::string(file);
        frames->setObject(name);
        name->release();
    }
    engine::Action* loop = QelRepeatForever::applyRepeatForever(QelFrameAnimation::applyFrame(0.3f, frames));
    loop->setTag(kTraceTag);
    return loop;
}

engine::FiniteTimeAction* slide(float delaySeconds, engine::ActionInterval* move)
{
    return QelSequence::applySequence(QelDelayTime::applyDelayTime(delaySeconds), move, nullptr);
}

} // namespace

void CharacterPhase1::heartbeatCreate()
{
    m_probe = designScaledPicture(this, "playarea_heartbeat_move1.png", kToolParked, 4);
    m_probe->setAnchorPoint(engine::Vec2(0.7f, 0.2f));
    m_probe->setName("probe");
    m_monitorScreen = windowScaledPicture(this, "playarea_heartbeat_animation_1.png", kScreenAbove, 10);
    m_monitorScreen->setName("monitor screen");
    m_monitorStand = windowScaledPicture(this, "playarea_heartbeat_stick.png", kStandAbove, 4);
    m_monitorStand->setName("monitor stand");
    m_probeMarkerA = windowScaledPicture(this, "playarea_indicate.png", kToolParked, 4);
    m_probeMarkerA->setName("probe marker A");
    m_probeMarkerB = windowScaledPicture(this, "playarea_indicate.png", kToolParked, 4);
    m_probeMarkerB->setName("probe marker B");
    m_probePoint = hitBox(this, "playarea_indicate.png", {335, 500}, 4, 0.7f);
    m_probePoint->setName("probe point");
}

void CharacterPhase1::heartbeatAction()
{
    shockHide();
    thermometerHide();
    sthethoscopeHide();
    menuHidden(true);
    // Taken again before an earlier use has finished putting it away: that put-away is over.
    unschedule(engine::scheduleSelector(&CharacterPhase1::heartbeatMenuHide));
    unschedule(engine::scheduleSelector<CharacterPhase1>(&CharacterPhase1::heartbeatHide));
    showSlotEmpty(kSlot);
    heartbeat_state = 1;

    m_probe->setVisible(true);
    placeAt(m_probe, kProbeStart);
    m_probe->stopAllActions();
    m_probe->runAction(toolHop(0.1f));
    for (QelImage* marker : {m_probeMarkerA, m_probeMarkerB})
    {
        placeAt(marker, marker == m_probeMarkerA ? kMarkerA : kMarkerB);
        marker->stopAllActions();
        marker->setVisible(true);
        marker->runAction(markerPulse());
    }
    moveBoardAway();
}

void CharacterPhase1::heartbeatDrag()
{
    if (heartbeat_state != 1 || touch_x >= kDragLimit)
        return;
    m_probe->setPosition(touch_point);
    m_probePoint->setPosition(touch_point + designOffset(kProbeContact.x, kProbeContact.y));
    // Marker A only shows where the probe goes; marker B takes it.
    if (!boxesMeet(m_probePoint, m_probeMarkerB))
        return;
    setTouchEnabled(false);
    for (QelImage* marker : {m_probeMarkerA, m_probeMarkerB})
    {
        marker->stopAllActions();
        placeAt(marker, kToolParked);
    }
    placeAt(m_probe, kProbeInPlace);
    m_probe->stopAllActions();
    m_probe->runAction(toolHop(0.2f));
    m_monitorScreen->stopAllActions();
    m_monitorScreen->runAction(slide(0.6f, moveToDesign(1.0f, screenShown())));
    m_monitorStand->stopAllActions();
    m_monitorStand->runAction(slide(0.6f, moveToDesign(1.0f, standShown())));
    heartbeat_state = 2;
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::heartbeatAnimation), 1.5f);
}

void CharacterPhase1::heartbeatRelease()
{
    if (heartbeat_state != 1)
        return;
    m_probe->stopAllActions();
    m_probe->runAction(glideHomeAndHide(0, 0.3f, kProbeStart));
    m_probeMarkerA->setVisible(false);
    m_probeMarkerB->setVisible(false);
    placeBoardBack();
    heartbeat_state = 0;
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::heartbeatMenuHide), 0.3f);
}

void CharacterPhase1::heartbeatAnimation(float)
{
    // The trace starts a little before the screen has come all the way down; the slide finishes.
    m_monitorScreen->stopActionByTag(kTraceTag);
    QelSound::playEffect("xray sound effect.mp3");
    m_monitorScreen->runAction(traceLoop());
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::heartbeatAnimation_Complete), 6.0f);
}

void CharacterPhase1::heartbeatAnimation_Complete(float)
{
    QelSound::stopAllEffects();
    toolBurst(this, "starsExplosion.plist", m_monitorScreen->getPosition(), 300);
    m_monitorScreen->stopAllActions();
    m_monitorScreen->runAction(slide(0.5f, QelEaseBackOut::applyAction(moveToDesign(1.0f, kScreenAbove))));
    m_monitorStand->stopAllActions();
    m_monitorStand->runAction(slide(0.5f, QelEaseBackOut::applyAction(moveToDesign(1.0f, kStandAbove))));
    m_probe->stopAllActions();
    m_probe->runAction(glideHomeAndHide(1.0f, 0.6f, kProbeStart));
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::heartbeatMenuHide), 1.6f);
    scheduleStep(engine::scheduleSelector<CharacterPhase1>(&CharacterPhase1::heartbeatHide), 2.0f);
    placeBoardBack();

    Injury_Complete[2] = true;
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::Injury_CompleteParticle), 1.2f);
}

void CharacterPhase1::heartbeatMenuHide(float)
{
    putToolBack(kSlot);
}

void CharacterPhase1::heartbeatHide()
{
    // Put away by another tool: that tool keeps the menus hidden and the touches as they are.
    unschedule(engine::scheduleSelector(&CharacterPhase1::heartbeatMenuHide));
    placeAt(m_probe, kToolParked);
    m_monitorScreen->stopAllActions();
    placeAt(m_monitorScreen, kScreenAbove);
    m_monitorStand->stopAllActions();
    placeAt(m_monitorStand, kStandAbove);
    placeAt(m_probePoint, kToolParked);
    placeAt(m_probeMarkerA, kToolParked);
    placeAt(m_probeMarkerB, kToolParked);
    heartbeat_state = 0;
    // Put away by another tool while it was out, its picture goes back into the bag all the same.
    bagToolPicture(kSlot)->imageChange("heartbeat_demo.png");
}
