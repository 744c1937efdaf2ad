/*
 * Every finger move places the vacuum and tests each piece of trash against the nozzle; a caught
 * piece waits a second, flies to the nozzle's lower corner and hides. Visibility is the record of
 * progress: once no piece is visible, the reward is due. It is checked at the release and again
 * when a flying piece arrives after it. A release also starts two timers, 0.2 s to park the vacuum
 * and 0.3 s to restore its bag entry. takeOut() must cancel both, or a quick second grab would be
 * undone while in use.
 */
#include "Classes/phases/phase2/VacuumTool.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelCallFunc.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/phase2/BrainTopFaces.h"
#include "Classes/phases/phase2/CleaningState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/scene/Layer.h"

#include <cstdio>

namespace
{

constexpr int kSlot = 3;
constexpr int kBoardIndex = 8;
constexpr int kInjectionSlot = 0;
// From 515 on, moves are ignored and the vacuum stays where it was. A piece caught before the
// finger crossed still goes in, since only suck() would restart its second.
constexpr int kRightLimit = 515;
const engine::Vec2 kVacuumHome{65, 245};
/// The action of a piece on its way into the nozzle: once it has left, it gets there.
constexpr int kFlightTag = 1;

const engine::Vec2 kTrashAt[VacuumTool::TrashCount] = {{412, 575}, {260, 701}, {423, 805}, {264, 534}, {499, 697},
                                                       {361, 709}, {311, 786}, {362, 803}, {435, 511}, {336, 510},
                                                       {235, 646}, {505, 638}, {288, 645}};

/// The nozzle's corners from the finger, design points.
const engine::Vec2 kLowerFromTouch{60, 105};
// Taken with the lower corner, this spans a nozzle of 150 - 60 = 90 by 305 - 105 = 200 design
// points.
const engine::Vec2 kUpperFromTouch{150, 305};

/// A caught piece trembles while it waits to be sucked in.
engine::Action* tremble()
{
    float fx = layoutFx();
    return QelRepeatForever::applyRepeatForever(QelSequence::applySequence(QelScaleTo::applyScale(0.5f, 0.78f * fx),
                                                                           QelScaleTo::applyScale(0.5f, fx), nullptr));
}

} // namespace

VacuumTool::VacuumTool(ToolContext& context, CleaningState& cleaning, BrainTopFaces& faces)
    : HintedTool(context, cleaning, faces, kSlot, "3_trash.png")
{
}

void VacuumTool::vaccumeCreate()
{
    engine::Node* head = m_context.patientLayer();
    for (int k = 0; k < TrashCount; ++k)
    {
        // Pictures count from 1 and the array from 0: m_trash[0] shows Trash_1.png, m_trash[12]
        // shows Trash_13.png.
        char name[32];
        std::snprintf(name, sizeof name, "Trash_%d.png", k + 1);
        m_trash[k] = designScaledPicture(head, name, kTrashAt[k], 5);
    }
    engine::Node* layer = m_context.toolLayer();
    m_vacuum = windowScaledPicture(layer, "Wacuume_cleaner_long.png", kToolParked, 3);
    m_vacuum->applyAnchorPoint(0.85f, 0.6f);
    // The two corners are never shown; they only mark the nozzle, and caught() reads their
    // positions and boxes.
    m_lowerCorner = windowScaledPicture(layer, "VaccumeDot.png", kToolParked, 3);
    m_lowerCorner->setVisible(false);
    m_upperCorner = windowScaledPicture(layer, "VaccumeDot.png", kToolParked, 3);
    m_upperCorner->setVisible(false);
    m_suction = frameParticle(layer, "VaccumeClener_Particals.plist", kToolParked, 2);
    m_suction->setRotation(-10);
    m_suction->setVisible(false);
}

void VacuumTool::takeOut(const ToolTouch&)
{
    // A put-away still pending from a release just before would park the vacuum in use and
    // leave its loop sounding.
    unschedule(engine::scheduleSelector<VacuumTool>(&VacuumTool::vaccumeHide));
    // Its timer runs longer than the parking one and would bring the bag entry back while the
    // vacuum is out.
    unschedule(engine::scheduleSelector(&VacuumTool::vaccumeMenuHide));
    m_context.menuHidden(true);
    // The handle is kept so that sceneExit() can end the loop if the scene goes while the vacuum
    // is still held.
    m_vacuumSound = QelSound::playEffect("vacuum cleaner.mp3", true);
    m_context.showSlotEmpty(kSlot);
    showHint();
    vaccumeAction();
}

void VacuumTool::vaccumeAction()
{
    m_faces.bothered();
    m_faces.flutterHair();
    m_active = true;
    m_held = true;
    m_vacuum->setVisible(true);
    // The glide home from the last release ends by hiding the vacuum; left running, it would pull
    // the tool away and hide it in the player's hand.
    m_vacuum->stopAllActions();
    placeAt(m_vacuum, kVacuumHome);
    // Home plus the finger offset, 65 + 60 = 125 and 245 + 105 = 350, so the lower corner already
    // sits where a drag would put it.
    placeAt(m_lowerCorner, {125, 350});
    placeAt(m_upperCorner, {225, 550});
    float s = layoutScale();
    m_vacuum->runAction(
        QelSequence::applySequence(QelScaleTo::applyScale(0.1f, s * 0.9f), QelScaleTo::applyScale(0.1f, s),
                                   QelScaleTo::applyScale(0.1f, s * 0.9f), QelScaleTo::applyScale(0.1f, s), nullptr));
}

bool VacuumTool::touchMoved(const ToolTouch& touch)
{
    if (m_active && touch.x < kRightLimit)
        suck(touch);
    return false;
}

bool VacuumTool::caught(const QelImage* piece) const
{
    engine::Vec2 at = piece->getPosition();
    engine::Vec2 low = m_lowerCorner->getPosition(), high = m_upperCorner->getPosition();
    // Edges count as inside. With the finger at design point (300, 400) the corners stand at (360,
    // 505) and (450, 705), which takes in the piece at (412, 575). The box tests below add pieces
    // that only overlap a corner marker.
    bool inside = low.x <= at.x && at.x <= high.x && low.y <= at.y && at.y <= high.y;
    return inside || boxesMeet(piece, m_upperCorner) || boxesMeet(piece, m_lowerCorner);
}

void VacuumTool::suck(const ToolTouch& touch)
{
    m_suction->setVisible(true);
    engine::Vec2 at = touch.point;
    m_vacuum->setPosition(at);
    m_suction->setPosition(at + designOffset(150, 290));
    engine::Vec2 nozzle = at + designOffset(kLowerFromTouch.x, kLowerFromTouch.y);
    m_lowerCorner->setPosition(nozzle);
    m_upperCorner->setPosition(at + designOffset(kUpperFromTouch.x, kUpperFromTouch.y));
    for (QelImage* piece : m_trash)
    {
        // Stopping a flying piece would cancel the hiding and the arrival call at the end of its
        // flight, and it would stay on the head.
        if (flying(piece))
            continue;
        // This comes before the test so that a piece the nozzle has just left loses both its
        // tremble and its pending flight.
        piece->stopAllActions();
        if (!caught(piece))
            continue;
        // Every move that still catches it starts its second again: only a resting nozzle sucks.
        piece->runAction(tremble());
        piece->runAction(
            QelSequence::applySequence(QelDelayTime::applyDelayTime(1.0f),
                                       QelCallFuncN::create(this, engine::nodeSelector(&VacuumTool::flyIn)), nullptr));
    }
}

bool VacuumTool::flying(const QelImage* piece) const
{
    // Only the flight carries this tag, so a piece that merely trembles and waits does not count
    // as flying.
    return piece->getActionByTag(kFlightTag) != nullptr;
}

void VacuumTool::flyIn(engine::Node* piece)
{
    // The target is read once, so moving the nozzle during the 0.3 s does not bend the path.
    // Hiding must come before pieceIn(), whose check counts a piece as gone only when it is
    // invisible.
    auto* flight =
        QelSequence::applySequence(QelMoveTo::applyMove(0.3f, m_lowerCorner->getPosition()), QelHide::create(),
                                   QelCallFunc::create(this, engine::callbackSelector(&VacuumTool::pieceIn)), nullptr);
    flight->setTag(kFlightTag);
    piece->runAction(flight);
}

void VacuumTool::pieceIn()
{
    // The finger may have lifted while the last piece was on its way: its arrival is then the end.
    if (!m_held)
        rewardWhenClean();
}

void VacuumTool::rewardWhenClean()
{
    // A piece in flight is still visible, so a release at that moment gives nothing yet; pieceIn()
    // repeats the check on arrival.
    bool allGone = true;
    for (QelImage* piece : m_trash)
        allGone = allGone && !piece->isVisible();
    // Never armed again: the vacuuming ticks the board once a visit.
    if (allGone && m_cleaning.vacuumRewardArmed)
    {
        starsAtBrain();
        m_cleaning.vacuumRewardArmed = false;
        m_context.completeTreatment(kBoardIndex, 1.0f);
    }
}

void VacuumTool::touchEnded(const ToolTouch&)
{
    if (!m_active)
        return;
    QelSound::stopAllEffects();
    m_vacuumSound = 0;
    // Dropped at once, while m_active lasts until vaccumeHide() 0.2 s later, so a piece arriving
    // in between already counts as arriving after the release.
    m_held = false;
    m_vacuum->runAction(QelSequence::applySequence(moveToDesign(0.3f, kVacuumHome), QelHide::create(), nullptr));
    rewardWhenClean();
    scheduleOnce(engine::scheduleSelector(&VacuumTool::vaccumeMenuHide), 0.3f);
    m_suction->setVisible(false);
    m_context.menuHidden(false);
    scheduleOnce(engine::scheduleSelector<VacuumTool>(&VacuumTool::vaccumeHide), 0.2f);
}

void VacuumTool::vaccumeHide()
{
    m_context.showToolInSlot(kInjectionSlot);
    // A piece waiting to be sucked stops where it is; one already flying goes in.
    for (QelImage* piece : m_trash)
        if (!flying(piece))
            piece->stopAllActions();
    // With this false, moves and releases are ignored until the next vaccumeAction().
    m_active = false;
    m_held = false;
    m_suction->setVisible(false);
    placeAt(m_lowerCorner, kToolParked);
    placeAt(m_upperCorner, kToolParked);
    placeAt(m_vacuum, kToolParked);
}

void VacuumTool::vaccumeMenuHide(float)
{
    backInBag();
    hideHint(1.2f);
}

void VacuumTool::sceneExit()
{
    stopLoop(m_vacuumSound);
}
