// The stethoscope: dragged from the bag onto a pulsing marker on the chest, it snaps in; a heart
// beats beside it with a heartbeat for 6 s, turns healthy for 3 s, and the check-up's entry 4 is
// set.

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/CharacterPhase1.h"
#include "Classes/shell/GameState.h"
#include "Classes/shell/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/ToolParts.h"

namespace
{

constexpr int kSlot = 4;
const engine::Vec2 kMarkerAt{467, 240};
const engine::Vec2 kHeartAt{239, 160};
const engine::Vec2 kInPlace{450, 120};
const engine::Vec2 kBagSlot{80, 91};
const engine::Vec2 kBackToBag{100, 91};
/// The chest piece, where the contact point sits, from the finger.
const engine::Vec2 kChestPiece{18, 105};
/// Right of this x (on a 1024-high window) the stethoscope would leave the patient.
constexpr float kDragLimit = 633;

const char* const kHeartSick = "playarea_stethoscope_heart_1.png";
const char* const kHeartHealthy = "playarea_stethoscope_heart_2.png";

engine::Action* beating(float low)
{
    float s = layoutScale();
    return QelRepeatForever::applyRepeatForever(
        QelSequence::applySequence(QelScaleTo::applyScale(0.2f, s * 1.2f), QelScaleTo::applyScale(0.2f, s * low),
                                   QelScaleTo::applyScale(0.2f, s * 1.2f), QelScaleTo::applyScale(0.2f, s * low),
                                   QelDelayTime::applyDelayTime(0.6f), nullptr));
}

} // namespace

void CharacterPhase1::sthethoscopeCreate()
{
    m_stethoscope = designScaledPicture(this, "playarea_stethoscope_move.png", {1000, 10000}, 4);
    m_stethoscope->setAnchorPoint(engine::Vec2(0.9f, 0.2f));
    m_stethoscope->setName("stethoscope");
    m_stethoscopePoint = hitBox(this, "intersect_point.png", kToolParked, 4, 0.7f);
    m_stethoscopePoint->setName("stethoscope point");
    m_heart = designScaledPicture(this, kHeartSick, kToolParked, 4);
    m_heart->setName("heart");
    m_stethoscopeMarker = windowScaledPicture(this, "playarea_indicate.png", kToolParked, 3);
    m_stethoscopeMarker->setName("stethoscope marker");
}

void CharacterPhase1::sthethoscopeAction()
{
    shockHide();
    thermometerHide();
    heartbeatHide();
    menuHidden(true);
    sthethoscope_active = 1;
    // Taken again before an earlier use has finished putting it away: that put-away is over.
    unschedule(engine::scheduleSelector(&CharacterPhase1::sthethoscopeMenuHide));
    unschedule(engine::scheduleSelector<CharacterPhase1>(&CharacterPhase1::sthethoscopeHide));
    showSlotEmpty(kSlot);

    m_stethoscopeMarker->stopAllActions();
    m_stethoscopeMarker->setVisible(true);
    placeAt(m_stethoscopeMarker, kMarkerAt);
    m_stethoscopeMarker->runAction(markerPulse());
    placeAt(m_heart, kHeartAt);
    m_heart->setScale(0);

    m_stethoscope->setVisible(true);
    placeAt(m_stethoscope, kBagSlot);
    m_stethoscope->stopAllActions();
    m_stethoscope->runAction(toolHop(0.1f));
    moveBoardAway();
}

void CharacterPhase1::sthethoscopeDrag()
{
    if (sthethoscope_active != 1)
        return;
    // The limit scales with the window height, as it always has.
    if (static_cast<float>(touch_x) >= kDragLimit * layoutFy())
        return;
    m_stethoscope->setPosition(touch_point);
    m_stethoscopePoint->setPosition(touch_point + designOffset(kChestPiece.x, kChestPiece.y));
    if (!boxesMeet(m_stethoscopePoint, m_stethoscopeMarker))
        return;
    m_stethoscopeMarker->setVisible(false);
    placeAt(m_stethoscope, kInPlace);
    setTouchEnabled(false);
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::Heartbeat_Animation), 0);
    sthethoscope_active = 0;
}

void CharacterPhase1::sthethoscopeRelease()
{
    // Only a release on the stethoscope itself sends it back; elsewhere it stays where it is.
    if (sthethoscope_active != 1 || !m_stethoscope->boundingBox().containsPoint(touch_point))
        return;
    m_stethoscope->stopAllActions();
    m_stethoscope->runAction(glideHomeAndHide(0, 0.4f, kBackToBag));
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::sthethoscopeMenuHide), 0.4f);
    m_stethoscopeMarker->setVisible(false);
    placeBoardBack();
    sthethoscope_active = 0;
}

void CharacterPhase1::Heartbeat_Animation(float)
{
    m_heartbeatSound = QelSound::playEffect("Heartbeat.m4a", true);
    m_heart->stopAllActions();
    m_heart->runAction(QelSequence::applySequence(
        QelScaleTo::applyScale(0.2f, layoutScale()),
        QelCallFuncN::create(this, engine::nodeSelector(&CharacterPhase1::heartBeating)), nullptr));
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::Heartbeat_Complete), 6.0f);
}

void CharacterPhase1::heartBeating(engine::Node* heart)
{
    heart->runAction(beating(0.95f));
}

void CharacterPhase1::Heartbeat_Complete(float)
{
    m_heart->stopAllActions();
    m_heart->imageChange(kHeartHealthy);
    m_heart->setScale(layoutScale());
    m_heart->runAction(beating(1.0f));
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::sthethoscope_Complete), 3.0f);
}

void CharacterPhase1::sthethoscope_Complete(float)
{
    // The heartbeat loops until every effect is stopped.
    QelSound::stopAllEffects();
    m_heartbeatSound = 0;
    m_heart->stopAllActions();
    m_heart->runAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(0.5f), QelScaleTo::applyScale(0.5f, 0), nullptr));
    toolBurst(this, "Heart_Beat_Check_Particals.plist", m_heart->getPosition(), 500);
    m_stethoscope->stopAllActions();
    m_stethoscope->runAction(glideHomeAndHide(1.0f, 0.4f, kBackToBag));
    placeBoardBack();

    Injury_Complete[4] = true;
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::Injury_CompleteParticle), 1.2f);
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::sthethoscopeMenuHide), 1.45f);
    scheduleStep(engine::scheduleSelector<CharacterPhase1>(&CharacterPhase1::sthethoscopeHide), 2.0f);
}

void CharacterPhase1::sthethoscopeMenuHide(float)
{
    putToolBack(kSlot);
}

void CharacterPhase1::sthethoscopeHide()
{
    // Put away by another tool: that tool keeps the menus hidden and the touches as they are.
    unschedule(engine::scheduleSelector(&CharacterPhase1::sthethoscopeMenuHide));
    m_heart->stopAllActions();
    m_stethoscope->setVisible(true);
    placeAt(m_stethoscope, kToolParked);
    placeAt(m_stethoscopePoint, kToolParked);
    placeAt(m_heart, kToolParked);
    placeAt(m_stethoscopeMarker, kToolParked);
    m_heart->imageChange(kHeartSick);
    // Put away by another tool while it was out, its picture goes back into the bag all the same.
    bagToolPicture(kSlot)->imageChange("sthethoscope_demo.png");
    sthethoscope_active = 0;
}
