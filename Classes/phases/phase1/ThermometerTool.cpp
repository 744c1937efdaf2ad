/*
 * Runs the temperature treatment as a small state machine kept in thermometer_state. takeOut lays
 * out the pictures and enters state 1, and touchMoved drags until the tip box meets the target
 * box. From there state 2 runs on timers alone: RedlineStart once a second, RedlineComplete,
 * thermometerMenuHide and last thermometerHide, which calls putAway. A finger lifted in state 1
 * goes straight to the last two timers. The pictures are made once in create and reused, so
 * takeOut and putAway must reset them between uses.
 */
#include "Classes/phases/phase1/ThermometerTool.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/LivePatient.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/scene/Layer.h"

#include <string>

namespace
{

constexpr int kSlot = 1;
constexpr int kBoardEntry = 1;
const engine::Vec2 kInMouth{568, 553};
const engine::Vec2 kStart{165, 675};
const engine::Vec2 kTipStart{175, 675};
const engine::Vec2 kDisplayAt{632, 124};
// Index 0 is the lowest segment and grows first; each next one lies 8 or 9 points further right
// and 11 higher, so the line climbs.
const engine::Vec2 kSegmentAt[6] = {{629, 121}, {638, 132}, {647, 143}, {655, 154}, {664, 165}, {672, 176}};
/// The thermometer leans into the mouth from the upper left.
constexpr float kLean = -145;

const char* const kStepSound = "Injection point increase sound.mp3";

// Thermometer and marker share this pivot and tilt, so the marker placed at kInMouth shows the
// pose the thermometer glides into.
QelImage* leaningPicture(engine::Node* parent, const char* file, int z)
{
    QelImage* picture = windowScaledPicture(parent, file, kToolParked, z);
    picture->setAnchorPoint(engine::Vec2(0.5f, 0.2f));
    picture->setRotation(kLean);
    return picture;
}

void showMouth(ToolContext& context, const char* file)
{
    context.livePatient()->patient().part(PatientPart::Mouth)->imageChange(file);
}

} // namespace

// Everything starts parked at kToolParked. The thermometer (z 5) is drawn above its marker (z 4),
// and the red segments (z 5) above the display (z 4).
void ThermometerTool::create()
{
    engine::Node* layer = m_context.toolLayer();
    m_thermometer = leaningPicture(layer, "playarea_thermometer_move.png", 5);
    m_thermometer->setName("thermometer");
    m_marker = leaningPicture(layer, "playarea_thermometer_indicate.png", 4);
    m_marker->setName("thermometer marker");
    m_display = windowScaledPicture(layer, "playarea_thermometer_display.png", kToolParked, 4);
    m_display->setName("thermometer display");
    for (int i = 0; i < 6; ++i)
    {
        m_redline[i] = windowScaledPicture(layer, "playarea_thermometer_part1.png", kToolParked, 5);
        m_redline[i]->setName("red line " + std::to_string(i));
    }
    m_tip = hitBox(layer, "intersect_point.png", kToolParked, 5, 1.0f);
    m_tip->setName("thermometer tip");
    m_target = hitBox(layer, "intersect_point.png", kToolParked, 5, 1.0f);
    m_target->setName("thermometer target");
}

void ThermometerTool::takeOut(const ToolTouch&)
{
    m_context.menuHidden(true);
    thermometer_state = 1;
    redline_count = 0;
    // Taken again before an earlier use has finished putting it away: that put-away is over.
    unschedule(engine::scheduleSelector(&ThermometerTool::thermometerMenuHide));
    // If the tool is released at 0 s and taken again at 0.7 s, a thermometerHide still pending for
    // 1.0 s would park the pictures and reset the state in the middle of the new drag.
    unschedule(engine::scheduleSelector(&ThermometerTool::thermometerHide));
    m_context.showSlotEmpty(kSlot);
    m_marker->setVisible(true);

    showMouth(m_context, "char1_lips15.png");
    placeAt(m_target, kInMouth);
    placeAt(m_marker, kInMouth);
    placeAt(m_tip, kTipStart);
    m_thermometer->setVisible(true);
    placeAt(m_thermometer, kStart);
    m_thermometer->stopAllActions();
    m_thermometer->runAction(toolHop(0.1f));

    placeAt(m_display, kDisplayAt);
    // Scale 0 keeps the display and segments unseen although they are already in place; touchMoved
    // and RedlineStart grow them to layoutScale().
    m_display->setScale(0);
    for (int i = 0; i < 6; ++i)
    {
        placeAt(m_redline[i], kSegmentAt[i]);
        m_redline[i]->setScale(0);
    }
    m_context.moveBoardAway();
}

bool ThermometerTool::touchMoved(const ToolTouch& finger)
{
    // It follows only a finger that holds it: a quick swipe leaves it behind.
    engine::Vec2 touch = finger.point;
    if (thermometer_state != 1 || !m_thermometer->boundingBox().containsPoint(touch))
        return false;
    m_thermometer->setPosition(touch);
    m_tip->setPosition(touch);
    if (!boxesMeet(m_tip, m_target))
        return false;
    QelSound::stopAllEffects();
    QelSound::playEffect("thermometer sound.mp3");
    m_context.setToolTouches(false);
    m_thermometer->stopAllActions();
    m_thermometer->runAction(moveToDesign(0.3f, kInMouth));
    m_marker->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.3f), QelHide::create(), nullptr));
    m_display->stopAllActions();
    m_display->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.3f),
                                                    QelScaleTo::applyScale(0.6f, layoutScale()), nullptr));
    // State 2 makes touchMoved and touchEnded return at once, so lifting the finger now can't send
    // the thermometer home. The display is full size after 0.3 + 0.6 = 0.9 s, within the
    // one-second step of the red line.
    thermometer_state = 2;
    schedule(engine::scheduleSelector(&ThermometerTool::RedlineStart), 1.0f);
    return false;
}

void ThermometerTool::touchEnded(const ToolTouch&)
{
    if (thermometer_state != 1)
        return;
    m_thermometer->stopAllActions();
    m_thermometer->runAction(glideHomeAndHide(0, 0.4f, kStart));
    m_marker->stopAllActions();
    m_marker->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.3f), QelHide::create(), nullptr));
    m_context.placeBoardBack();
    thermometer_state = 0;
    scheduleOnce(engine::scheduleSelector(&ThermometerTool::thermometerHide), 1.0f);
    // This must run before thermometerHide: putAway cancels a pending thermometerMenuHide, and its
    // putToolBack call would be lost.
    scheduleOnce(engine::scheduleSelector(&ThermometerTool::thermometerMenuHide), 0.5f);
}

// Grows one segment per tick. Ticks with n = 0 to 4 raise the counter; the tick with n = 5 leaves
// it at 5 and stops the timer, so the index stays inside m_redline.
void ThermometerTool::RedlineStart(float)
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
    unschedule(engine::scheduleSelector(&ThermometerTool::RedlineStart));
    scheduleOnce(engine::scheduleSelector(&ThermometerTool::RedlineComplete), 0.5f);
}

void ThermometerTool::RedlineComplete(float)
{
    toolBurst(m_context.toolLayer(), "starsExplosion.plist", m_display->getPosition(), 500);
    QelSound::stopAllEffects();
    m_display->stopAllActions();
    m_display->runAction(QelScaleTo::applyScale(0.8f, 0));
    for (QelImage* segment : m_redline)
    {
        segment->stopAllActions();
        segment->runAction(QelSequence::applySequence(QelScaleTo::applyScale(0.5f, 0), QelHide::create(), nullptr));
    }
    m_thermometer->stopAllActions();
    m_thermometer->runAction(glideHomeAndHide(0.95f, 0.4f, kStart));
    m_context.placeBoardBack();

    m_context.completeTreatment(kBoardEntry, 1.2f);
    scheduleOnce(engine::scheduleSelector(&ThermometerTool::thermometerMenuHide), 1.1f);
    scheduleOnce(engine::scheduleSelector(&ThermometerTool::thermometerHide), 1.12f);
}

void ThermometerTool::thermometerMenuHide(float)
{
    showMouth(m_context, "char1_lips14.png");
    m_context.putToolBack(kSlot);
}

void ThermometerTool::putAway()
{
    auto goingBack = engine::scheduleSelector(&ThermometerTool::thermometerMenuHide);
    // After a release the state is 0 at once, but the mouth stays open until thermometerMenuHide
    // runs 0.5 s later, so a pending timer also counts as an open mouth. Once it has run, the
    // mouth picture is left alone.
    if (thermometer_state != 0 || isScheduled(goingBack))
        showMouth(m_context, "char1_lips14.png");
    unschedule(goingBack);
    placeAt(m_thermometer, kToolParked);
    placeAt(m_marker, kToolParked);
    placeAt(m_display, kToolParked);
    m_marker->setVisible(true);
    thermometer_state = 0;
    redline_count = 0;
    for (QelImage* segment : m_redline)
    {
        segment->stopAllActions();
        placeAt(segment, kToolParked);
        // RedlineComplete ends by hiding the segments and takeOut resets only their place and
        // scale, so without this the next red line would grow unseen.
        segment->setVisible(true);
    }
    placeAt(m_tip, kToolParked);
    placeAt(m_target, kToolParked);
    // Put away by another tool while it was out, its picture goes back into the bag all the same.
    m_context.showToolInSlot(kSlot);
}
