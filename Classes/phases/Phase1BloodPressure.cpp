// The blood pressure set: three pictures that move together, the gauge (part one), the cuff (part
// three, the piece the finger holds) and the stick (the pump bulb on its tube). Dragged onto the
// marker on the arm, they snap in; the gauge's needle pumps for 6 s while the cuff swells a little
// every 1.5 s and the stick tilts; then everything relaxes over 2 s and the check-up's entry 3 is
// set.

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

constexpr int kSlot = 3;
const engine::Vec2 kMarkerAt{539, 229};

/// One picture of the set: where it waits beside the bag, where it snaps in, and where it stands
/// from the finger while dragged.
struct CuffPlace
{
    engine::Vec2 rest;
    engine::Vec2 inPlace;
    engine::Vec2 fromFinger;
};

const CuffPlace kBelt{{155, 236}, {537, 212}, {0, 0}};
const CuffPlace kGauge{{132, 324}, {512, 302}, {-23, 88}};
const CuffPlace kStick{{49, 291}, {430, 270}, {-106, 55}};
const engine::Vec2 kPointRest{170, 230};
const engine::Vec2 kPointFromFinger{25, 0};

const char* const kGaugeLow = "playarea_bloodPressure_part_1.png";
const char* const kGaugeHigh = "playarea_bloodPressure_part_2.png";

engine::Action* pumping()
{
    QelArray* frames = engine::autoreleased(new QelArray());
    for (const char* file : {kGaugeLow, kGaugeHigh})
    {
        QelString* name = QelString::string(file);
        frames->setObject(name);
        name->release();
    }
    return QelRepeat::applyRepeat(QelFrameAnimation::applyFrame(1.0f, frames), 6);
}

} // namespace

void CharacterPhase1::bloodpressureCreate()
{
    m_cuffGauge = designScaledPicture(this, kGaugeLow, kToolParked, 4);
    m_cuffGauge->setName("cuff gauge");
    m_cuffBelt = designScaledPicture(this, "playarea_bloodPressure_part_3.png", kToolParked, 4);
    m_cuffBelt->setAnchorPoint(engine::Vec2(0.57f, 0.25f));
    m_cuffBelt->setName("cuff belt");
    m_cuffStick = designScaledPicture(this, "playarea_bloodPressure_stick.png", kToolParked, 4);
    m_cuffStick->setName("cuff stick");
    m_cuffMarker = windowScaledPicture(this, "playarea_indicate.png", kToolParked, 4);
    m_cuffMarker->setScale(0.8f * layoutFx(), 0.8f * layoutFy());
    m_cuffMarker->setName("cuff marker");
    m_cuffPoint = hitBox(this, "playarea_indicate.png", kToolParked, 5, 0.7f);
    m_cuffPoint->setName("cuff point");
}

void CharacterPhase1::bloodpressureAction()
{
    bloodpressure_state = 1;
    shockHide();
    thermometerHide();
    heartbeatHide();
    sthethoscopeHide();
    menuHidden(true);
    // Taken again before an earlier use has finished putting it away: that put-away is over.
    unschedule(engine::scheduleSelector(&CharacterPhase1::bloodpressureMenuHide));
    unschedule(engine::scheduleSelector<CharacterPhase1>(&CharacterPhase1::bloodpressureHide));
    showSlotEmpty(kSlot);

    for (QelImage* part : {m_cuffBelt, m_cuffGauge, m_cuffStick, m_cuffMarker})
        part->setVisible(true);
    placeAt(m_cuffBelt, kBelt.rest);
    placeAt(m_cuffGauge, kGauge.rest);
    placeAt(m_cuffStick, kStick.rest);
    placeAt(m_cuffMarker, kMarkerAt);
    // A pulse left from an earlier use would fight the new one.
    m_cuffMarker->stopAllActions();
    m_cuffMarker->runAction(markerPulse());
    placeAt(m_cuffPoint, kPointRest);
    for (QelImage* part : {m_cuffBelt, m_cuffGauge, m_cuffStick})
    {
        part->stopAllActions();
        part->runAction(toolHop(0.1f));
    }
    moveBoardAway();
}

void CharacterPhase1::bloodpressureDrag()
{
    if (bloodpressure_state != 1)
        return;
    m_cuffBelt->setPosition(touch_point);
    m_cuffGauge->setPosition(touch_point + designOffset(kGauge.fromFinger.x, kGauge.fromFinger.y));
    m_cuffStick->setPosition(touch_point + designOffset(kStick.fromFinger.x, kStick.fromFinger.y));
    m_cuffPoint->setPosition(touch_point + designOffset(kPointFromFinger.x, kPointFromFinger.y));
    if (!boxesMeet(m_cuffPoint, m_cuffMarker))
        return;
    placeAt(m_cuffBelt, kBelt.inPlace);
    placeAt(m_cuffGauge, kGauge.inPlace);
    placeAt(m_cuffStick, kStick.inPlace);
    setTouchEnabled(false);
    m_cuffMarker->setVisible(false);
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::bloodpressureAnimation), 1.0f);
    bloodpressure_state = 2;
}

void CharacterPhase1::bloodpressureRelease()
{
    if (bloodpressure_state != 1)
        return;
    const std::pair<QelImage*, engine::Vec2> parts[] = {
        {m_cuffStick, kStick.rest}, {m_cuffGauge, kGauge.rest}, {m_cuffBelt, kBelt.rest}};
    for (const auto& [part, rest] : parts)
    {
        part->stopAllActions();
        part->runAction(glideHomeAndHide(0.3f, 0.3f, rest));
    }
    m_cuffMarker->setVisible(false);
    bloodpressure_state = 0;
    placeBoardBack();
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::bloodpressureMenuHide), 0.4f);
}

void CharacterPhase1::bloodpressureAnimation(float)
{
    m_pumpSound = QelSound::playEffect("blood pressure_sound.mp3", true);
    m_cuffGauge->runAction(pumping());
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::bloodpressure_AnimationStop), 6.0f);
    schedule(engine::scheduleSelector(&CharacterPhase1::bloodpressure_BeltAnimation), 1.5f);
}

void CharacterPhase1::bloodpressure_BeltAnimation(float)
{
    m_cuffStick->stopAllActions();
    m_cuffStick->runAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(0.2f), QelRotateTo::applyRotate(0.001f, 30), nullptr));
    // The cuff swells from wherever the last tick left it.
    float wider = m_cuffBelt->getScaleX() + 0.04f * layoutFx();
    m_cuffBelt->stopAllActions();
    m_cuffBelt->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.2f),
                                                     QelScaleTo::applyScale(0.01f, wider, layoutFy()), nullptr));
}

void CharacterPhase1::bloodpressure_AnimationStop(float)
{
    QelSound::stopAllEffects();
    QelSound::stopEffect(m_pumpSound);
    m_pumpSound = 0;
    m_cuffGauge->imageChange(kGaugeLow);
    unschedule(engine::scheduleSelector(&CharacterPhase1::bloodpressure_BeltAnimation));
    m_cuffGauge->stopAllActions();
    m_cuffStick->stopAllActions();
    m_cuffStick->runAction(QelRotateTo::applyRotate(2.0f, 0));
    m_cuffBelt->stopAllActions();
    m_cuffBelt->runAction(QelScaleTo::applyScale(2.0f, layoutFx(), layoutFy()));
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::bloodpressureAnimation_Complete), 2.0f);
}

void CharacterPhase1::bloodpressureAnimation_Complete(float)
{
    m_cuffStick->imageChange("playarea_bloodPressure_stick.png");
    toolBurst(this, "starsExplosion.plist", m_cuffBelt->getPosition(), 300);
    const std::pair<QelImage*, engine::Vec2> parts[] = {
        {m_cuffStick, kStick.rest}, {m_cuffGauge, kGauge.rest}, {m_cuffBelt, kBelt.rest}};
    for (const auto& [part, rest] : parts)
    {
        part->stopAllActions();
        part->runAction(glideHomeAndHide(0.7f, 0.5f, rest));
    }
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::bloodpressureMenuHide), 0.9f);
    scheduleStep(engine::scheduleSelector<CharacterPhase1>(&CharacterPhase1::bloodpressureHide), 1.5f);
    placeBoardBack();

    Injury_Complete[3] = true;
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::Injury_CompleteParticle), 1.2f);
}

void CharacterPhase1::bloodpressureMenuHide(float)
{
    putToolBack(kSlot);
}

void CharacterPhase1::bloodpressureHide()
{
    // Put away by another tool: that tool keeps the menus hidden and the touches as they are.
    unschedule(engine::scheduleSelector(&CharacterPhase1::bloodpressureMenuHide));
    bloodpressure_state = 0;
    for (QelImage* part : {m_cuffBelt, m_cuffGauge, m_cuffStick, m_cuffMarker, m_cuffPoint})
        placeAt(part, kToolParked);
    // Put away by another tool while it was out, its picture goes back into the bag all the same.
    bagToolPicture(kSlot)->imageChange("bloodpressure_demo.png");
}
