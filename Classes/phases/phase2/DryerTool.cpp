/*
 * Dries the water patches under a dragged dryer and rewards the moment all of them are faint
 * enough. takeOut starts the looping sound and the faces and sets m_active; each touchMoved then
 * passes through dry, which fades patches in the shared CleaningState and stops drips. A use ends
 * either in dryingDone, with the finger still down, or in touchEnded; both clear m_active, so
 * whichever comes first shuts out the other. dryerMenuHide follows 0.3 s later and refills the bag
 * slot.
 */
#include "Classes/phases/phase2/DryerTool.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/phase2/BrainTopFaces.h"
#include "Classes/phases/phase2/CleaningState.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/scene/Layer.h"

namespace
{

constexpr int kSlot = 2;
constexpr int kBoardIndex = 7;
constexpr int kInjectionSlot = 0;
constexpr int kRightLimit = 515;
/// Where the dryer appears by the bag and flies back to.
const engine::Vec2 kDryerHome{100, 460};

} // namespace

DryerTool::DryerTool(ToolContext& context, CleaningState& cleaning, BrainTopFaces& faces)
    : HintedTool(context, cleaning, faces, kSlot, "waterdryer.png")
{
}

void DryerTool::dryerCreate()
{
    m_cleaning.createDust(m_context.patientLayer());
    engine::Node* layer = m_context.toolLayer();
    m_dryer = designScaledPicture(layer, "water_dryer.png", kToolParked, 3);
    m_dryer->applyAnchorPoint(0.85f, 0.75f);
    // The box around the tilted picture is where the air dries.
    m_airBox = windowScaledPicture(layer, "DryerIntersect.png", kToolParked, 3);
    m_airBox->applyRotation(-45);
    // Anchored at the middle of its left edge, the box turns about the finger point and reaches
    // out from it instead of lying centred on it.
    m_airBox->applyAnchorPoint(0, 0.5f);
    m_airBox->setVisible(false);
    m_air = frameParticle(layer, "Dryer_Particals.plist", kToolParked, 3);
}

void DryerTool::takeOut(const ToolTouch&)
{
    m_dryerSound = QelSound::playEffect("dryer_sound.mp3", true);
    m_context.menuHidden(true);
    QelSound::playEffect("button sound.mp3");
    showHint();
    dryerAction();
    m_context.showSlotEmpty(kSlot);
}

void DryerTool::dryerAction()
{
    m_active = 1;
    m_faces.bothered();
    m_faces.flutterHair();
    // A flight home from the previous use may still be running and ends in QelHide, which would
    // make the new dryer vanish.
    m_dryer->stopAllActions();
    placeAt(m_dryer, kDryerHome);
    m_dryer->setVisible(true);
    m_air->setVisible(true);
    m_dryer->runAction(toolHop(0.1f));
    // A patch closed at 10 in an earlier use may be wet again, so each use opens them all.
    for (WaterPatch& patch : m_cleaning.water)
        patch.dryAllowed = 1;
}

bool DryerTool::touchMoved(const ToolTouch& touch)
{
    if (m_active != 1)
        return false;
    if (touch.x > kRightLimit)
        return true;
    dry(touch);
    return false;
}

void DryerTool::dry(const ToolTouch& touch)
{
    m_air->setVisible(true);
    engine::Vec2 at = touch.point;
    m_dryer->setPosition(at);
    m_airBox->setPosition(at);
    m_air->setPosition(at + designOffset(100, 90));
    for (WaterPatch& patch : m_cleaning.water)
    {
        // Skipping patches at 5 or less also guards the reward: new patches sit at 1, already
        // below 15, and must not count as a finished drying.
        if (!boxesMeet(patch.picture, m_airBox) || patch.picture->getOpacity() <= 5 || patch.dryAllowed != 1)
            continue;
        // Each move takes 3 off: a patch at 30 reads 9 after seven moves and is then closed.
        patch.picture->applyAlpha(patch.picture->fetchAlpha() - 3);
        if (patch.picture->getOpacity() < 10)
            patch.dryAllowed = 10;
        // The limit is strict, so with the other patches already below 15 the last one finishes
        // the job when it drops from 15 to 12.
        if (m_cleaning.everyWaterBelow(15) && m_cleaning.dryerRewardArmed)
            dryingDone(patch);
    }
    for (QelImage* drip : m_cleaning.drips)
        if (boxesMeet(drip, m_airBox) && drip->isVisible())
        {
            drip->stopAllActions();
            drip->setVisible(false);
        }
}

void DryerTool::dryingDone(WaterPatch& last)
{
    last.picture->applyAlpha(0);
    starsAtBrain();
    // The loop in dry goes on with the remaining patches after this call; the cleared flag keeps
    // it from rewarding a second time.
    m_cleaning.dryerRewardArmed = false;
    m_context.menuHidden(false);
    // The dryer flies back by itself; the finger need not lift.
    flyBack();
    scheduleOnce(engine::scheduleSelector(&DryerTool::dryerMenuHide), 0.3f);
    m_context.completeTreatment(kBoardIndex, 1.0f);
    placeAt(m_air, kToolParked);
    QelSound::stopAllEffects();
    // The loop has ended with the other effects, so its id is dropped and sceneExit has no old
    // sound to stop.
    m_dryerSound = 0;
    m_active = 0;
}

void DryerTool::flyBack()
{
    // The flight takes 0.3 s, the same as the delay of dryerMenuHide, so the bag picture returns
    // as the dryer disappears.
    m_dryer->runAction(QelSequence::applySequence(moveToDesign(0.3f, kDryerHome), QelHide::create(), nullptr));
}

void DryerTool::touchEnded(const ToolTouch&)
{
    if (m_active != 1)
        return;
    QelSound::stopAllEffects();
    m_dryerSound = 0;
    flyBack();
    m_air->setVisible(false);
    m_active = 0;
    m_context.menuHidden(false);
    scheduleOnce(engine::scheduleSelector(&DryerTool::dryerMenuHide), 0.3f);
}

void DryerTool::dryerHide()
{
    m_context.showToolInSlot(kInjectionSlot);
    placeAt(m_air, kToolParked);
    placeAt(m_airBox, kToolParked);
    placeAt(m_dryer, kToolParked);
}

void DryerTool::dryerMenuHide(float)
{
    backInBag();
    hideHint();
}

void DryerTool::sceneExit()
{
    stopLoop(m_dryerSound);
}
