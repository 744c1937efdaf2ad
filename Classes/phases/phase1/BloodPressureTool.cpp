/*
 * Lets the player drag a three-part blood pressure set onto a marker on the arm, then plays the
 * measurement and reports the board entry as done. takeOut lays the parts out, touchMoved carries
 * them with the finger until they snap in, and touchEnded sends them home if they have not. After
 * the snap no touch is needed: one timed step schedules the next, from pumping through relaxing to
 * completion. bloodpressure_state decides whether a touch counts, and the bag, menus and board are
 * reached through m_context.
 */
#include "Classes/phases/phase1/BloodPressureTool.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/PictureNames.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/scene/Layer.h"

#include <utility>

namespace
{

constexpr int kSlot = 3;
// Numbers the board entry, while kSlot numbers the place in the bag; they are equal here but go to
// different m_context calls.
constexpr int kBoardEntry = 3;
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
// The finger offset equals the gap to the belt at rest, so the set keeps its shape when picked up:
// 132 - 155 = -23 and 324 - 236 = 88. Move one rest position and the offset must follow.
const CuffPlace kGauge{{132, 324}, {512, 302}, {-23, 88}};
const CuffPlace kStick{{49, 291}, {430, 270}, {-106, 55}};
const engine::Vec2 kPointRest{170, 230};
const engine::Vec2 kPointFromFinger{25, 0};

const char* const kGaugeLow = "playarea_bloodPressure_part_1.png";
const char* const kGaugeHigh = "playarea_bloodPressure_part_2.png";

engine::Action* pumping()
{
    return QelRepeat::applyRepeat(QelFrameAnimation::applyFrame(1.0f, pictureNames({kGaugeLow, kGaugeHigh})), 6);
}

} // namespace

void BloodPressureTool::create()
{
    engine::Node* layer = m_context.toolLayer();
    m_gauge = designScaledPicture(layer, kGaugeLow, kToolParked, 4);
    m_gauge->setName("cuff gauge");
    m_belt = designScaledPicture(layer, "playarea_bloodPressure_part_3.png", kToolParked, 4);
    // The finger and the snap position both set this anchor point, and the cuff swells around it.
    m_belt->setAnchorPoint(engine::Vec2(0.57f, 0.25f));
    m_belt->setName("cuff belt");
    m_stick = designScaledPicture(layer, "playarea_bloodPressure_stick.png", kToolParked, 4);
    m_stick->setName("cuff stick");
    m_marker = windowScaledPicture(layer, "playarea_indicate.png", kToolParked, 4);
    m_marker->setScale(0.8f * layoutFx(), 0.8f * layoutFy());
    m_marker->setName("cuff marker");
    m_point = hitBox(layer, "playarea_indicate.png", kToolParked, 5, 0.7f);
    m_point->setName("cuff point");
}

void BloodPressureTool::takeOut(const ToolTouch&)
{
    // 1 means out and free to drag, 2 snapped in and measuring, 0 neither. The box test in
    // touchMoved runs only in state 1, after the point and marker have left the parking place they
    // share.
    bloodpressure_state = 1;
    m_context.menuHidden(true);
    // Taken again before an earlier use has finished putting it away: that put-away is over.
    unschedule(engine::scheduleSelector(&BloodPressureTool::bloodpressureMenuHide));
    unschedule(engine::scheduleSelector(&BloodPressureTool::bloodpressureHide));
    m_context.showSlotEmpty(kSlot);

    for (QelImage* part : {m_belt, m_gauge, m_stick, m_marker})
        part->setVisible(true);
    placeAt(m_belt, kBelt.rest);
    placeAt(m_gauge, kGauge.rest);
    placeAt(m_stick, kStick.rest);
    placeAt(m_marker, kMarkerAt);
    // A pulse left from an earlier use would fight the new one.
    m_marker->stopAllActions();
    m_marker->runAction(markerPulse());
    placeAt(m_point, kPointRest);
    for (QelImage* part : {m_belt, m_gauge, m_stick})
    {
        part->stopAllActions();
        part->runAction(toolHop(0.1f));
    }
    m_context.moveBoardAway();
}

bool BloodPressureTool::touchMoved(const ToolTouch& finger)
{
    if (bloodpressure_state != 1)
        return false;
    engine::Vec2 touch = finger.point;
    m_belt->setPosition(touch);
    m_gauge->setPosition(touch + designOffset(kGauge.fromFinger.x, kGauge.fromFinger.y));
    m_stick->setPosition(touch + designOffset(kStick.fromFinger.x, kStick.fromFinger.y));
    m_point->setPosition(touch + designOffset(kPointFromFinger.x, kPointFromFinger.y));
    if (!boxesMeet(m_point, m_marker))
        return false;
    placeAt(m_belt, kBelt.inPlace);
    placeAt(m_gauge, kGauge.inPlace);
    placeAt(m_stick, kStick.inPlace);
    m_context.setToolTouches(false);
    m_marker->setVisible(false);
    scheduleOnce(engine::scheduleSelector(&BloodPressureTool::bloodpressureAnimation), 1.0f);
    // Leaving state 1 makes later moves and the release of this same touch do nothing, so the set
    // can't be pulled off the arm or sent home during the measurement.
    bloodpressure_state = 2;
    return false;
}

void BloodPressureTool::touchEnded(const ToolTouch&)
{
    if (bloodpressure_state != 1)
        return;
    glidePartsHome(0.3f, 0.3f);
    m_marker->setVisible(false);
    bloodpressure_state = 0;
    m_context.placeBoardBack();
    // The tool goes back after 0.4 s, before the glide (0.3 s wait plus 0.3 s travel) is over,
    // which is why takeOut stops whatever the parts are still doing.
    scheduleOnce(engine::scheduleSelector(&BloodPressureTool::bloodpressureMenuHide), 0.4f);
}

void BloodPressureTool::glidePartsHome(float delaySeconds, float seconds)
{
    const std::pair<QelImage*, engine::Vec2> parts[] = {
        {m_stick, kStick.rest}, {m_gauge, kGauge.rest}, {m_belt, kBelt.rest}};
    for (const auto& [part, rest] : parts)
    {
        part->stopAllActions();
        part->runAction(glideHomeAndHide(delaySeconds, seconds, rest));
    }
}

void BloodPressureTool::sceneExit()
{
    // The pump sound loops, so leaving the scene mid-measurement would otherwise let it play on.
    stopLoop(m_pumpSound);
}

void BloodPressureTool::bloodpressureAnimation(float)
{
    m_pumpSound = QelSound::playEffect("blood pressure_sound.mp3", true);
    m_gauge->runAction(pumping());
    scheduleOnce(engine::scheduleSelector(&BloodPressureTool::bloodpressure_AnimationStop), 6.0f);
    schedule(engine::scheduleSelector(&BloodPressureTool::bloodpressure_BeltAnimation), 1.5f);
}

void BloodPressureTool::bloodpressure_BeltAnimation(float)
{
    m_stick->stopAllActions();
    m_stick->runAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(0.2f), QelRotateTo::applyRotate(0.001f, 30), nullptr));
    // The cuff swells from wherever the last tick left it.
    float wider = m_belt->getScaleX() + 0.04f * layoutFx();
    m_belt->stopAllActions();
    m_belt->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.2f),
                                                 QelScaleTo::applyScale(0.01f, wider, layoutFy()), nullptr));
}

void BloodPressureTool::bloodpressure_AnimationStop(float)
{
    QelSound::stopAllEffects();
    QelSound::stopEffect(m_pumpSound);
    m_pumpSound = 0;
    m_gauge->imageChange(kGaugeLow);
    // The ticks must end before the relaxing starts, as another one would cancel the 2 s return to
    // normal size.
    unschedule(engine::scheduleSelector(&BloodPressureTool::bloodpressure_BeltAnimation));
    m_gauge->stopAllActions();
    m_stick->stopAllActions();
    m_stick->runAction(QelRotateTo::applyRotate(2.0f, 0));
    m_belt->stopAllActions();
    m_belt->runAction(QelScaleTo::applyScale(2.0f, layoutFx(), layoutFy()));
    scheduleOnce(engine::scheduleSelector(&BloodPressureTool::bloodpressureAnimation_Complete), 2.0f);
}

void BloodPressureTool::bloodpressureAnimation_Complete(float)
{
    m_stick->imageChange("playarea_bloodPressure_stick.png");
    toolBurst(m_context.toolLayer(), "starsExplosion.plist", m_belt->getPosition(), 300);
    glidePartsHome(0.7f, 0.5f);
    scheduleOnce(engine::scheduleSelector(&BloodPressureTool::bloodpressureMenuHide), 0.9f);
    // Parking waits until the glide has ended at 0.7 + 0.5 = 1.2 s; any earlier and the parts
    // would vanish on their way.
    scheduleOnce(engine::scheduleSelector(&BloodPressureTool::bloodpressureHide), 1.5f);
    m_context.placeBoardBack();

    m_context.completeTreatment(kBoardEntry, 1.2f);
}

void BloodPressureTool::bloodpressureMenuHide(float)
{
    m_context.putToolBack(kSlot);
}

void BloodPressureTool::putAway()
{
    // A return still pending from a release or a finished measurement would otherwise call
    // putToolBack while another tool is in use.
    unschedule(engine::scheduleSelector(&BloodPressureTool::bloodpressureMenuHide));
    bloodpressure_state = 0;
    for (QelImage* part : {m_belt, m_gauge, m_stick, m_marker, m_point})
        placeAt(part, kToolParked);
    // Put away by another tool while it was out, its picture goes back into the bag all the same.
    m_context.showToolInSlot(kSlot);
}
