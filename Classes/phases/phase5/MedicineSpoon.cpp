#include "Classes/phases/phase5/MedicineSpoon.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/phase5/CastStars.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/LivePatient.h"
#include "Classes/treatment/SettingsPanel.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/scene/Layer.h"

namespace
{

constexpr int kBoardIndex = 13;
const engine::Vec2 kPlateAt{600, 85};
const engine::Vec2 kBottleAt{565, 150};
/// Where the syrup hangs from the finger that holds the spoon.
constexpr float kSyrupDx = -173;
constexpr float kSyrupDy = -64;
/// The syrup drains in this long while it is held at the mouth.
constexpr float kSipSeconds = 1.0f;
/// Below this scale the syrup counts as drunk.
constexpr float kDrunk = 0.1f;
/// The syrup's draining, and its little rise as it goes, run apart: the rise follows the spoon
/// at every move, the draining goes on through the moves.
constexpr int kDrainTag = 1;
constexpr int kRiseTag = 2;

/// The patient's mouth open for the spoon, and closed again, by character.
const char* openMouth(int character)
{
    switch (character)
    {
    case 1:
        return "char1_lips15.png";
    case 2:
        return "char2_lips16.png";
    default:
        return "char3_lips17.png";
    }
}

const char* closedMouth(int character)
{
    switch (character)
    {
    case 1:
        return "char1_lips14.png";
    case 2:
        return "char2_lips14.png";
    default:
        return "char3_lips14.png";
    }
}

void showMouth(LivePatient* live, const char* picture)
{
    if (live)
        if (QelImage* mouth = live->patient().part(PatientPart::Mouth))
            mouth->imageChange(picture);
}

} // namespace

void MedicineSpoon::create()
{
    engine::Node* layer = m_context.toolLayer();
    m_plate = windowScaledPicture(layer, "MedicalPlate.png", kPlateAt, 20);
    m_spoon = windowScaledPicture(layer, "sapoon.png", kToolParked, 20);
    m_spoon->setAnchorPoint(engine::Vec2(0.95f, 0.85f));
    m_medicine = windowScaledPicture(layer, "madical.png", kToolParked, 20);
    m_medicine->setAnchorPoint(engine::Vec2(0.5f, 1));
    m_sipTarget = hitBox(layer, "madical.png", kToolParked, 20, 0.35f);
    m_bottle = unscaledPicture(layer, "MEDICINE_BOTTLE.png", kBottleAt, 20);
    m_bottle->setScale(layoutFx() * 0.6f, layoutFy() * 0.6f);
}

void MedicineSpoon::placeSipTarget()
{
    // Just under the resting mouth, where the syrup hangs when the spoon is held to the lips.
    // Every patient's mouth rests at the same place, so the target is the same for all four.
    placeAt(m_sipTarget, {381, 320});
}

void MedicineSpoon::standAside()
{
    placeAt(m_bottle, {1000, 150});
    placeAt(m_plate, {1000, 85});
}

void MedicineSpoon::standBack()
{
    // Once given, the medicine has slid out of the scene and must not come back to be given again.
    if (isComplete())
        return;
    placeAt(m_bottle, kBottleAt);
    placeAt(m_plate, kPlateAt);
}

void MedicineSpoon::touchBegan(const ToolTouch& touch)
{
    if (m_bottle->boundingBox().containsPoint(touch.point))
        start(touch);
}

bool MedicineSpoon::touchMoved(const ToolTouch& touch)
{
    if (medicine_dragging == 1)
        drag(touch);
    return false;
}

void MedicineSpoon::touchEnded(const ToolTouch&)
{
    release();
}

void MedicineSpoon::start(const ToolTouch& touch)
{
    m_context.panel().button_Hide(true);
    QelSound::playEffect("button sound.mp3");
    sip_sound_played = 0;
    LivePatient* live = m_context.livePatient();
    if (live)
        live->stopRandomExpressions();
    showMouth(live, openMouth(Character_Selected));
    m_bottle->setVisible(false);

    engine::Vec2 at = touch.point;
    m_spoon->setPosition(at);
    m_medicine->stopAllActions();
    scaleToWindow(m_medicine);
    placeSyrup(at);
    medicine_dragging = 1;
}

void MedicineSpoon::placeSyrup(engine::Vec2 touchPoint)
{
    m_medicine->setPosition(touchPoint + designOffset(kSyrupDx, kSyrupDy));
}

void MedicineSpoon::drag(const ToolTouch& touch)
{
    engine::Vec2 at = touch.point;
    m_spoon->setPosition(at);
    placeSyrup(at);
    m_medicine->stopActionByTag(kRiseTag);
    if (!boxesMeet(m_medicine, m_sipTarget))
    {
        m_medicine->stopActionByTag(kDrainTag); // away from the mouth the sip pauses where it is
        return;
    }
    engine::Action* rise = QelMoveTo::applyMove(kSipSeconds, m_medicine->getPosition() + designOffset(0, 2));
    rise->setTag(kRiseTag);
    m_medicine->runAction(rise);
    // Back at the mouth the shrink starts afresh from the current size; while the spoon stays
    // there it goes on, however the finger moves.
    if (!m_medicine->getActionByTag(kDrainTag))
    {
        engine::Action* drain = QelScaleTo::applyScale(kSipSeconds, 0);
        drain->setTag(kDrainTag);
        m_medicine->runAction(drain);
    }
    if (sip_sound_played == 0)
    {
        QelSound::playEffect("Cyrup Sip.mp3");
        sip_sound_played = 1;
    }
}

void MedicineSpoon::release()
{
    if (medicine_dragging == 1)
    {
        medicine_dragging = 0;
        m_context.panel().button_Hide(false);
        m_bottle->setVisible(true);
        LivePatient* live = m_context.livePatient();
        if (live)
            live->startRandomExpressions();
        showMouth(live, closedMouth(Character_Selected));
        placeAt(m_spoon, kToolParked);
        placeAt(m_medicine, kToolParked);
        // Syrup taken from the mouth must not go on draining out of sight and count as a sip at
        // some later touch.
        m_medicine->stopAllActions();
    }
    countSip();
    if (sip_count == kSipsNeeded)
        complete();
}

void MedicineSpoon::countSip()
{
    if (m_medicine->getScaleX() < kDrunk || m_medicine->getScaleY() < kDrunk)
    {
        scaleToWindow(m_medicine);
        sip_count += 1;
    }
}

void MedicineSpoon::complete()
{
    castStarsBurst(m_context, m_bottle->getPosition());
    m_context.panel().button_Hide(false);
    m_plate->runAction(moveToDesign(1.0f, {1200, 85}));
    m_bottle->runAction(moveToDesign(1.0f, {1200, 150}));
    medicine_dragging = 0;
    m_context.completeTreatment(kBoardIndex, 1.0f);
    // Past the count that completes, so that no later sip completes again.
    sip_count = 10;
}
