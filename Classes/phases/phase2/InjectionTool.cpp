/*
 * Lets the player drag a syringe to a target on the head and then push its plunger home. m_state
 * leads the way: takeOut sets Dragging, contact with the target sets Placed through snapIn, a
 * touch on the plunger zone sets PlungerHeld, and the last push sets PlungerHome, which
 * injectionHide turns into the reward before going Idle. Lifting the finger while Dragging returns
 * the syringe to the bag; once placed, it stays in the head between touches. Four pictures form
 * the syringe and have to be moved together.
 */
#include "Classes/phases/phase2/InjectionTool.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/phase2/BrainTopFaces.h"
#include "Classes/phases/phase2/CleaningState.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/scene/Layer.h"

#include <initializer_list>

namespace
{

constexpr int kSlot = 0;
constexpr int kBoardIndex = 5;
constexpr float kSyringeTilt = -20;

/// Where the syringe waits by the bag when it comes out and goes back to.
const engine::Vec2 kPart1Start{50, 693};
const engine::Vec2 kLiquidStart{50, 693};
// Relative to the body's start this is 32 - 50 = -18 and 745 - 693 = 52, the same offset
// followFinger uses, so the plunger does not jump when the drag begins.
const engine::Vec2 kPlungerStart{32, 745};
const engine::Vec2 kPart4Start{50, 700};

const engine::Vec2 kTargetAt{448, 565};
const engine::Vec2 kPlungerZoneAt{348, 830};

/// The plunger is home once its y is this low (design points, times fy).
constexpr float kPlungerHomeY = 534;

QelImage* syringePicture(engine::Node* layer, const char* file)
{
    QelImage* picture = windowScaledPicture(layer, file, kToolParked, 3);
    picture->applyRotation(kSyringeTilt);
    return picture;
}

// Makes a box for hit tests, hidden at first. Only the target is shown later; the needle box and
// the plunger zone work by their geometry alone.
QelImage* indicator(engine::Node* layer, engine::Vec2 at, float sx, float sy)
{
    QelImage* box = unscaledPicture(layer, "playarea_indicate.png", at, 3);
    box->setScale(sx * layoutFx(), sy * layoutFy());
    box->setVisible(false);
    return box;
}

/// The syringe squashes and stretches as it comes out of the bag.
engine::FiniteTimeAction* wobble()
{
    float fx = layoutFx(), fy = layoutFy();
    return QelSequence::applySequence(
        QelScaleTo::applyScale(0.1f, 1.15f * fx, 0.9f * fy), QelScaleTo::applyScale(0.1f, 0.9f * fx, 1.1f * fy),
        QelScaleTo::applyScale(0.1f, 1.15f * fx, 0.9f * fy), QelScaleTo::applyScale(0.1f, 0.9f * fx, 1.1f * fy),
        QelScaleTo::applyScale(0.1f, fx, fy), nullptr);
}

engine::Action* targetPulse()
{
    float fx = layoutFx(), fy = layoutFy();
    return QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelScaleTo::applyScale(0.5f, fx, fy), QelScaleTo::applyScale(0.5f, 0.5f * fx, 0.5f * fy), nullptr));
}

void stopActions(std::initializer_list<engine::Node*> nodes)
{
    for (engine::Node* node : nodes)
        node->stopAllActions();
}

// The move has zero duration, so the picture stays put for half a second and then jumps out of
// view.
engine::FiniteTimeAction* parkAfterHalfASecond()
{
    return QelSequence::applySequence(QelDelayTime::applyDelayTime(0.5f), moveToDesign(0, kToolParked), nullptr);
}

} // namespace

InjectionTool::InjectionTool(ToolContext& context, CleaningState& cleaning, BrainTopFaces& faces)
    : HintedTool(context, cleaning, faces, kSlot, "01injection.png")
{
}

// The four syringe pictures share z 3, so the order in which they are created decides which one
// covers another.
void InjectionTool::create()
{
    engine::Node* layer = m_context.toolLayer();
    // Drawing order: body, liquid, plunger, then the body's front over them.
    m_part4 = syringePicture(layer, "injection_part_4.png");
    m_liquid = syringePicture(layer, "injection_part_22.png");
    m_plunger = syringePicture(layer, "injection_part_3.png");
    m_part1 = syringePicture(layer, "injection_part_1.png");
    m_needleBox = indicator(layer, {98, 565}, 0.3f, 0.3f);
    m_plungerZone = indicator(layer, kPlungerZoneAt, 0.6f, 1.4f);
    m_plungerZone->applyRotation(-15);
    m_target = indicator(layer, kTargetAt, 0.5f, 0.5f);
}

void InjectionTool::takeOut(const ToolTouch&)
{
    m_context.menuHidden(true);
    injectionAction();
    m_context.showSlotEmpty(kSlot);
    showHint();
    m_target->setVisible(true);
}

void InjectionTool::injectionAction()
{
    m_state = Dragging;
    // Parking actions left by injectionHide may still be waiting out their half second; without
    // this they would pull the new syringe off the window.
    stopActions({m_plungerZone, m_part4, m_liquid, m_plunger, m_part1, m_target, m_needleBox});
    m_target->setVisible(true);
    for (QelImage* picture : {m_part4, m_liquid, m_plunger, m_part1})
    {
        picture->runAction(QelFadeIn::applyFadeIn(0.01f));
        // snapIn moves the anchors of liquid and plunger, and the start places are meant for
        // centred pictures.
        picture->applyAnchorPoint(0.5f, 0.5f);
        picture->setVisible(true);
    }
    placeAt(m_part1, kPart1Start);
    placeAt(m_liquid, kLiquidStart);
    placeAt(m_plunger, kPlungerStart);
    placeAt(m_part4, kPart4Start);
    placeAt(m_target, kTargetAt);
    placeAt(m_plungerZone, kPlungerZoneAt);
    // The wobble ends at the plain window factors, which also gives the liquid back the height
    // that pushPlunger took from it.
    for (QelImage* picture : {m_part4, m_liquid, m_plunger, m_part1})
        picture->runAction(wobble());
    m_target->runAction(targetPulse());
}

void InjectionTool::touchBegan(const ToolTouch& touch)
{
    m_lastTouch = touch.point;
    // The plunger is grabbed whatever the syringe was doing.
    if (m_plungerZone->boundingBox().containsPoint(m_lastTouch))
        m_state = PlungerHeld;
}

bool InjectionTool::touchMoved(const ToolTouch& touch)
{
    engine::Vec2 previous = m_lastTouch;
    m_lastTouch = touch.point;
    if (m_state == Dragging)
        followFinger(touch);
    else if (m_state == PlungerHeld)
        pushPlunger(previous, touch);
    return false;
}

// Tests for contact first and moves afterwards, so the move that finds contact no longer follows
// the finger: snapIn sets the final places.
void InjectionTool::followFinger(const ToolTouch& touch)
{
    // The needle box is where the previous move left it.
    if (boxesMeet(m_needleBox, m_target))
    {
        snapIn();
        return;
    }
    engine::Vec2 at = touch.point;
    m_part1->setPosition(at);
    m_liquid->setPosition(at);
    m_part4->setPosition(at);
    m_plunger->setPosition(at + designOffset(-18, 52));
    m_needleBox->setPosition(at + designOffset(48, -126));
}

void InjectionTool::snapIn()
{
    m_faces.ExpressionStart();
    QelSound::playEffect(Character_Selected == 3 ? "ouch_sound2 GIRL.mp3" : "ouch_sound2 BOY.mp3");
    m_target->setVisible(false);
    // The liquid shrinks towards the needle and the plunger is pushed from its end.
    m_liquid->applyAnchorPoint(0.5f, 0.2f);
    m_plunger->applyAnchorPoint(0.5f, 0);
    placeAt(m_needleBox, kTargetAt);
    // With the needle offset of (48, -126) the needle comes to (448, 567), two points from the
    // target at (448, 565).
    placeAt(m_part1, {400, 693});
    placeAt(m_liquid, {428, 616});
    placeAt(m_plunger, {434, 608});
    placeAt(m_part4, {400, 700});
    m_state = Placed;
}

// Each accepted move is one push, and the home test looks at the position before the push. With fy
// = 1 the plunger starts at 608; 13 pushes of 6 bring it to 530, and the 14th accepted move finds
// it below 534 and finishes. By then the liquid has lost 13 * 0.06 = 0.78 of its height.
void InjectionTool::pushPlunger(engine::Vec2 previous, const ToolTouch& touch)
{
    engine::Vec2 now = touch.point;
    // Only a drag down and to the right on the plunger pushes it.
    if (!m_plunger->boundingBox().containsPoint(now) || !(now.x > previous.x && now.y < previous.y))
        return;
    if (m_plunger->getPosition().y <= kPlungerHomeY * layoutFy())
    {
        m_liquid->setVisible(false);
        // Must be set before injectionHide, which reads it to choose the reward over merely hiding
        // the hint.
        m_state = PlungerHome;
        injectionHide();
        m_context.menuHidden(false);
    }
    // Window points, unscaled.
    m_plunger->setPosition(m_plunger->getPosition() + engine::Vec2(2, -6));
    m_liquid->setScaleY(m_liquid->getScaleY() - 0.06f);
}

void InjectionTool::touchEnded(const ToolTouch&)
{
    // In the other states the syringe stays where it is, so a push on the plunger can be spread
    // over several touches.
    if (m_state == Dragging)
        returnToBag();
}

void InjectionTool::returnToBag()
{
    m_context.menuHidden(false);
    const engine::Vec2 starts[] = {kPart4Start, kLiquidStart, kPlungerStart, kPart1Start};
    QelImage* pictures[] = {m_part4, m_liquid, m_plunger, m_part1};
    for (int k = 0; k < 4; ++k)
    {
        pictures[k]->applyAnchorPoint(0.5f, 0.5f);
        pictures[k]->runAction(QelSequence::applySequence(moveToDesign(0.3f, starts[k]), QelHide::create(), nullptr));
    }
    m_target->setVisible(false);
    m_state = Idle;
    // Runs 0.05 s after the flight home has ended, so the bag picture appears once the syringe is
    // hidden.
    scheduleOnce(engine::scheduleSelector(&InjectionTool::injectionMenuHide), 0.35f);
}

void InjectionTool::injectionHide()
{
    stopActions({m_target, m_part1, m_liquid, m_plunger, m_part4});
    if (QelImage* picture = m_context.bagToolPicture(kSlot))
        picture->stopAllActions();
    for (QelImage* node : {m_part1, m_liquid, m_plunger, m_part4, m_needleBox, m_plungerZone, m_target})
        node->runAction(parkAfterHalfASecond());
    // The state is read here before it is cleared below. Idle needs neither branch: returnToBag
    // has already scheduled injectionMenuHide, which hides the hint.
    if (m_state == PlungerHome)
        reward();
    else if (m_state != Idle)
        hideHint(); // put away by another tool: the hint goes with the syringe
    m_state = Idle;
}

void InjectionTool::reward()
{
    // The same half second as the parking delay, so the bag slot fills as the syringe leaves the
    // window.
    scheduleOnce(engine::scheduleSelector(&InjectionTool::injectionMenuHide), 0.5f);
    // The stars burst where the syringe is, not at the brain.
    m_cleaning.burstStars(m_context.patientLayer(), m_part1->getPosition());
    m_context.completeTreatment(kBoardIndex, 1.0f);
    // Ends the wince that snapIn started.
    m_faces.ExpressionStop();
}

void InjectionTool::injectionMenuHide(float)
{
    backInBag();
    hideHint();
}
