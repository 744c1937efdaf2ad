// The thermometer: the mouth opens, the thermometer is dragged into it, a display shows a red line
// growing in six one-second steps, and the check-up's entry 1 is set.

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

// The same number empties the slot in thermometerAction and fills it again in thermometerMenuHide
// and thermometerHide, so a use begins and ends on one bag picture.
constexpr int kSlot = 1;
const engine::Vec2 kInMouth{568, 553};
const engine::Vec2 kStart{165, 675};
// Holds only until the first accepted drag; from then on the tip sits exactly on the touch point,
// like the thermometer itself.
const engine::Vec2 kTipStart{175, 675};
const engine::Vec2 kDisplayAt{632, 124};
// The index is the growth step: RedlineStart enlarges entry 0 first and entry 5 last. Neighbours
// lie 8 or 9 apart in x and 11 in y, so reordering them would make the line grow in jumps.
const engine::Vec2 kSegmentAt[6] = {{629, 121}, {638, 132}, {647, 143}, {655, 154}, {664, 165}, {672, 176}};
/// The thermometer leans into the mouth from the upper left.
constexpr float kLean = -145;

const char* const kStepSound = "Injection point increase sound.mp3";

// Thermometer and marker share this anchor and lean, so when both stand at kInMouth the
// thermometer covers the marker's outline exactly where it was promised.
QelImage* leaningPicture(engine::Node* parent, const char* file, int z)
{
    QelImage* picture = windowScaledPicture(parent, file, kToolParked, z);
    picture->setAnchorPoint(engine::Vec2(0.5f, 0.2f));
    picture->setRotation(kLean);
    return picture;
}

QelImage* mouthOf(LivePatient* patient)
{
    return patient->patient().part(PatientPart::Mouth);
}

} // namespace

// Has to run before the other thermometer methods, which use these pointers unchecked. Everything
// starts at kToolParked, and later uses only move, scale, show or hide the same pictures.
void CharacterPhase1::thermometerCreate()
{
    m_thermometer = leaningPicture(this, "playarea_thermometer_move.png", 5);
    m_thermometer->setName("thermometer");
    m_thermometerMarker = leaningPicture(this, "playarea_thermometer_indicate.png", 4);
    m_thermometerMarker->setName("thermometer marker");
    m_thermometerDisplay = windowScaledPicture(this, "playarea_thermometer_display.png", kToolParked, 4);
    m_thermometerDisplay->setName("thermometer display");
    for (int i = 0; i < 6; ++i)
    {
        m_redline[i] = windowScaledPicture(this, "playarea_thermometer_part1.png", kToolParked, 5);
        m_redline[i]->setName("red line " + std::to_string(i));
    }
    // Only these two boxes decide whether the thermometer has arrived. The tip travels with the
    // finger while the target stays in the mouth, so the size and lean of the visible picture do
    // not affect the hit.
    m_thermometerTip = hitBox(this, "intersect_point.png", kToolParked, 5, 1.0f);
    m_thermometerTip->setName("thermometer tip");
    m_thermometerTarget = hitBox(this, "intersect_point.png", kToolParked, 5, 1.0f);
    m_thermometerTarget->setName("thermometer target");
}

void CharacterPhase1::thermometerAction()
{
    shockHide();
    sthethoscopeHide();
    menuHidden(true);
    thermometer_state = 1;
    redline_count = 0;
    // Taken again before an earlier use has finished putting it away: that put-away is over.
    unschedule(engine::scheduleSelector(&CharacterPhase1::thermometerMenuHide));
    unschedule(engine::scheduleSelector<CharacterPhase1>(&CharacterPhase1::thermometerHide));
    showSlotEmpty(kSlot);
    // Both ways a use can end, a drop or a release, finish by hiding the marker, so it has to be
    // shown again here.
    m_thermometerMarker->setVisible(true);

    mouthOf(m_patient)->imageChange("char1_lips15.png");
    placeAt(m_thermometerTarget, kInMouth);
    placeAt(m_thermometerMarker, kInMouth);
    placeAt(m_thermometerTip, kTipStart);
    m_thermometer->setVisible(true);
    placeAt(m_thermometer, kStart);
    // A glide home left over from an earlier release would pull the thermometer away and hide it,
    // so old actions go before the hop starts.
    m_thermometer->stopAllActions();
    m_thermometer->runAction(toolHop(0.1f));

    placeAt(m_thermometerDisplay, kDisplayAt);
    // The display and the six segments are put in place at zero size. Later steps only have to
    // scale them up to layoutScale(), without moving anything.
    m_thermometerDisplay->setScale(0);
    for (int i = 0; i < 6; ++i)
    {
        placeAt(m_redline[i], kSegmentAt[i]);
        m_redline[i]->setScale(0);
    }
    moveBoardAway();
}

// Contact is tested on every move, not when the finger lifts, so the thermometer snaps in while
// still held. State 2 then makes both this method and thermometerRelease return at once.
void CharacterPhase1::thermometerDrag()
{
    // It follows only a finger that holds it: a quick swipe leaves it behind.
    if (thermometer_state != 1 || !m_thermometer->boundingBox().containsPoint(touch_point))
        return;
    m_thermometer->setPosition(touch_point);
    m_thermometerTip->setPosition(touch_point);
    if (!boxesMeet(m_thermometerTip, m_thermometerTarget))
        return;
    QelSound::stopAllEffects();
    QelSound::playEffect("thermometer sound.mp3");
    setTouchEnabled(false);
    m_thermometer->stopAllActions();
    m_thermometer->runAction(moveToDesign(0.3f, kInMouth));
    m_thermometerMarker->runAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(0.3f), QelHide::create(), nullptr));
    // The display waits 0.3 s for the thermometer to settle and then grows for 0.6 s. It is full
    // size at 0.9 s, just before the first red segment at 1.0 s.
    m_thermometerDisplay->stopAllActions();
    m_thermometerDisplay->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.3f),
                                                               QelScaleTo::applyScale(0.6f, layoutScale()), nullptr));
    thermometer_state = 2;
    // Repeats every second until RedlineStart unschedules itself at the sixth segment.
    schedule(engine::scheduleSelector(&CharacterPhase1::RedlineStart), 1.0f);
}

// Handles a finger lifted before the mouth was reached; after a drop the state is 2 and the
// running sequence is left alone. The glide takes 0.4 s, the mouth closes at 0.5 s and the parts
// are parked at 1.0 s.
void CharacterPhase1::thermometerRelease()
{
    if (thermometer_state != 1)
        return;
    m_thermometer->stopAllActions();
    m_thermometer->runAction(glideHomeAndHide(0, 0.4f, kStart));
    m_thermometerMarker->stopAllActions();
    m_thermometerMarker->runAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(0.3f), QelHide::create(), nullptr));
    placeBoardBack();
    thermometer_state = 0;
    scheduleStep(engine::scheduleSelector<CharacterPhase1>(&CharacterPhase1::thermometerHide), 1.0f);
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::thermometerMenuHide), 0.5f);
}

// One tick enlarges one segment. Ticks 0 to 4 advance redline_count; tick 5 leaves it at 5 and
// ends the schedule, so the index stays inside the six segments. With ticks at 1 to 6 s after the
// drop, RedlineComplete follows at 6.5 s, when the last 0.4 s growth is over.
void CharacterPhase1::RedlineStart(float)
{
    int n = redline_count;
    QelSound::playEffect(kStepSound);
    m_redline[n]->stopAllActions();
    m_redline[n]->runAction(QelScaleTo::applyScale(0.4f, layoutScale()));
    if (n < 5)
    {
        redline_count = n + 1;
        return;
    }
    unschedule(engine::scheduleSelector(&CharacterPhase1::RedlineStart));
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::RedlineComplete), 0.5f);
}

void CharacterPhase1::RedlineComplete(float)
{
    toolBurst(this, "starsExplosion.plist", m_thermometerDisplay->getPosition(), 500);
    QelSound::stopAllEffects();
    m_thermometerDisplay->stopAllActions();
    m_thermometerDisplay->runAction(QelScaleTo::applyScale(0.8f, 0));
    for (QelImage* segment : m_redline)
    {
        segment->stopAllActions();
        // The segments end hidden as well as shrunk; thermometerHide makes them visible again for
        // the next use.
        segment->runAction(QelSequence::applySequence(QelScaleTo::applyScale(0.5f, 0), QelHide::create(), nullptr));
    }
    m_thermometer->stopAllActions();
    m_thermometer->runAction(glideHomeAndHide(0.95f, 0.4f, kStart));
    placeBoardBack();

    Injury_Complete[1] = true;
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::Injury_CompleteParticle), 1.2f);
    // The 0.02 s between these two steps matters: thermometerHide cancels thermometerMenuHide, so
    // if it ran first, putToolBack would be skipped.
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::thermometerMenuHide), 1.1f);
    scheduleStep(engine::scheduleSelector<CharacterPhase1>(&CharacterPhase1::thermometerHide), 1.12f);
}

void CharacterPhase1::thermometerMenuHide(float)
{
    mouthOf(m_patient)->imageChange("char1_lips14.png");
    putToolBack(kSlot);
}

// Serves both as the last step of a use and as the way another tool clears this one, so it must
// work from any state, including idle.
void CharacterPhase1::thermometerHide()
{
    // Put away by another tool: that tool keeps the menus hidden and the touches as they are, but
    // the mouth closes again.
    auto putAway = engine::scheduleSelector(&CharacterPhase1::thermometerMenuHide);
    // After a release the state is already 0 while the mouth stays open for another 0.5 s, which
    // is why a pending put-away counts too. When neither holds, the mouth is left alone, as
    // another tool may have changed it. The test has to come before the unschedule below.
    if (thermometer_state != 0 || isScheduled(putAway))
        mouthOf(m_patient)->imageChange("char1_lips14.png");
    unschedule(putAway);
    placeAt(m_thermometer, kToolParked);
    placeAt(m_thermometerMarker, kToolParked);
    placeAt(m_thermometerDisplay, kToolParked);
    m_thermometerMarker->setVisible(true);
    thermometer_state = 0;
    redline_count = 0;
    for (QelImage* segment : m_redline)
    {
        // A shrink still running would end in QelHide and undo the setVisible(true) below.
        segment->stopAllActions();
        placeAt(segment, kToolParked);
        segment->setVisible(true);
    }
    placeAt(m_thermometerTip, kToolParked);
    placeAt(m_thermometerTarget, kToolParked);
    // Put away by another tool while it was out, its picture goes back into the bag all the same.
    bagToolPicture(kSlot)->imageChange("thermometer_button_2.png");
}
