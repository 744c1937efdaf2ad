// The shock machine: it rises from below the window with a handle on each side; each handle's
// paddle is dragged onto its side of the head; with both in place rays flash, the patient shakes
// and crackles for 4 s, and the check-up's entry 0 is set.

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelArray.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelLayer.h"
#include "Classes/kit/QelSound.h"
#include "Classes/kit/QelString.h"
#include "Classes/phases/CharacterPhase1.h"
#include "Classes/shell/GameState.h"
#include "Classes/shell/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/ToolParts.h"

namespace
{

// Passed to showSlotEmpty and bagToolPicture. Injury_Complete uses the same number, but shockStop
// writes it there as a literal, so a change here needs one there too.
constexpr int kSlot = 0;
/// Below the window, where the machine waits.
constexpr float kBelow = -500;

/// One side of the machine: its handle, its paddle and the points whose boxes decide the drop.
struct ShockSide
{
    // Only x differs between the handles; their height is kBelow or kHandleUpY for both.
    float handleX;
    // Where the paddle appears when its handle is touched, and where it glides back to after a
    // miss or after the shock.
    engine::Vec2 paddleRest;
    engine::Vec2 pointRest;
    // Centre of the box the contact point must meet. The paddle then snaps to placed, wherever the
    // finger let go.
    engine::Vec2 target;
    engine::Vec2 placed;
};

const ShockSide kLeft{38, {295, 195}, {240, 155}, {183, 647}, {224, 704}};
const ShockSide kRight{735, {485, 205}, {540, 160}, {584, 664}, {544, 703}};
const engine::Vec2 kMachineUp{387, 175};
constexpr float kHandleUpY = 165;
const engine::Vec2 kRaysAt{390, 745};
const engine::Vec2 kIndicatorAt{385, 491};
/// The paddle's contact point, from the finger.
const engine::Vec2 kPaddleContact{0, -50};
/// Each paddle stays on its own side of the face.
constexpr int kLeftLimit = 265;
// The limits do not overlap, so one finger moves at most one paddle; with touch_x from 265 to 520
// it moves neither.
constexpr int kRightLimit = 520;

// Design y grows upwards, so subtracting I5_Heigt sets the raised machine and handles lower by
// that amount: the machine stands at 175 - I5_Heigt.
engine::Vec2 raised(engine::Vec2 design)
{
    return {design.x, design.y - static_cast<float>(I5_Heigt)};
}

// Loops until the rays' actions are stopped, which both shockStop and shockHide do.
engine::Action* raysFlashing()
{
    QelArray* frames = engine::autoreleased(new QelArray());
    for (const char* file : {"playarea_Shock_ani_1.png", "playarea_Shock_ani_2.png"})
    {
        QelString* name = QelString::string(file);
        frames->setObject(name);
        name->release();
    }
    return QelRepeatForever::applyRepeatForever(QelFrameAnimation::applyFrame(0.1f, frames));
}

// Changes y only; x stays as it was, and shockAction places the node afresh before the next use.
void putBelow(engine::Node* node)
{
    node->setPositionY(designPoint(0, kBelow).y);
}

} // namespace

void CharacterPhase1::shockCreate()
{
    m_shockMachine = windowScaledPicture(this, "Shock_mahhine.png", {kMachineUp.x, kBelow}, 4);
    m_shockMachine->setName("shock machine");
    m_leftHandle = windowScaledPicture(this, "shock_handle.png", {kLeft.handleX, kBelow}, 4);
    // Both handles share one picture. The left one is flipped, so its anchor is mirrored by hand:
    // 0.3 here against 1 - 0.3 = 0.7 on the right. The paddles do the same with 0.9 and 0.1.
    m_leftHandle->setAnchorPoint(engine::Vec2(0.3f, 0.9f));
    m_leftHandle->applyFlipX(true);
    m_leftHandle->setName("left handle");
    m_rightHandle = windowScaledPicture(this, "shock_handle.png", {kRight.handleX, kBelow}, 4);
    m_rightHandle->setAnchorPoint(engine::Vec2(0.7f, 0.9f));
    m_rightHandle->setName("right handle");
    m_shockIndicator =
        windowScaledPicture(this, Patient::picture("char_0%d_shock-indicator.png"), {kIndicatorAt.x, kBelow}, 4);
    m_shockIndicator->setVisible(false);
    m_shockIndicator->setName("shock indicator");

    m_leftPaddle = windowScaledPicture(this, "shock_time_handle.png", {kLeft.paddleRest.x, kBelow}, 5);
    m_leftPaddle->applyFlipX(true);
    m_leftPaddle->setAnchorPoint(engine::Vec2(0.9f, 0.9f));
    m_leftPaddle->setName("left paddle");
    m_rightPaddle = windowScaledPicture(this, "shock_time_handle.png", {kRight.paddleRest.x, kBelow}, 5);
    m_rightPaddle->setAnchorPoint(engine::Vec2(0.1f, 0.9f));
    m_rightPaddle->setName("right paddle");

    m_leftTarget = hitBox(this, "intersect_point.png", kLeft.target, 4, 1.2f);
    m_leftTarget->setName("left target");
    m_rightTarget = hitBox(this, "intersect_point.png", kRight.target, 4, 1.2f);
    m_rightTarget->setName("right target");
    m_leftPaddlePoint = hitBox(this, "intersect_point.png", {kLeft.pointRest.x, kBelow}, 4, 1.2f);
    m_leftPaddlePoint->setName("left paddle point");
    m_rightPaddlePoint = hitBox(this, "intersect_point.png", {kRight.pointRest.x, kBelow}, 4, 1.2f);
    m_rightPaddlePoint->setName("right paddle point");
    m_shockRays = windowScaledPicture(this, "playarea_Shock_ani_1.png", {kRaysAt.x, kBelow}, 4);
    m_shockRays->setVisible(false);
    m_shockRays->setName("shock rays");
}

void CharacterPhase1::shockAction()
{
    menuHidden(true);
    showSlotEmpty(kSlot);
    sthethoscopeHide();
    m_patient->happyExpression();
    // Taken again before an earlier use went back down: it stays up.
    unschedule(engine::scheduleSelector<CharacterPhase1>(&CharacterPhase1::shockHide));
    // shock_active lets shockDrag and shockRelease work. A paddle state is 0 on its handle, 1 with
    // the finger and 2 in place; the placed flags turn 1 together with state 2.
    shock_active = 1;
    left_paddle_state = 0;
    right_paddle_state = 0;
    left_placed = 0;
    right_placed = 0;

    // The move down started by shockHide may still be running and would pull against the move up.
    m_shockMachine->stopAllActions();
    m_leftHandle->stopAllActions();
    m_rightHandle->stopAllActions();
    // A handle is hidden while its paddle is out, and shockHide does not show it again, so a use
    // cut short by another tool would leave it missing.
    m_leftHandle->setVisible(true);
    m_rightHandle->setVisible(true);
    m_shockMachine->runAction(moveToDesign(0.6f, raised(kMachineUp)));
    m_leftHandle->runAction(moveToDesign(0.6f, raised({kLeft.handleX, kHandleUpY})));
    m_rightHandle->runAction(moveToDesign(0.6f, raised({kRight.handleX, kHandleUpY})));

    placeAt(m_leftTarget, kLeft.target);
    placeAt(m_rightTarget, kRight.target);
    placeAt(m_shockRays, kRaysAt);
    // The paddles wait unseen at their rest points, ready for shockTakePaddle to show them.
    m_leftPaddle->setVisible(false);
    placeAt(m_leftPaddle, kLeft.paddleRest);
    m_rightPaddle->setVisible(false);
    placeAt(m_rightPaddle, kRight.paddleRest);
    placeAt(m_leftPaddlePoint, kLeft.pointRest);
    placeAt(m_rightPaddlePoint, kRight.pointRest);
    m_shockRays->stopAllActions();
    // The rays already flash here but stay invisible; shockRaysMovement only has to show them.
    m_shockRays->runAction(raysFlashing());
    moveBoardAway();
}

void CharacterPhase1::shockTakePaddle()
{
    auto take = [this](QelImage* handle, QelImage* paddle, int& state)
    {
        // A hidden handle still has its bounding box, so the state check is what stops a paddle
        // that is out or already placed from being taken twice.
        if (state != 0 || !handle->boundingBox().containsPoint(touch_point))
            return;
        QelSound::playEffect("button sound.mp3");
        state = 1;
        handle->setVisible(false);
        paddle->setVisible(true);
        m_shockIndicator->setVisible(true);
        placeAt(m_shockIndicator, kIndicatorAt);
    };
    take(m_leftHandle, m_leftPaddle, left_paddle_state);
    take(m_rightHandle, m_rightPaddle, right_paddle_state);
}

void CharacterPhase1::shockDrag()
{
    if (shock_active != 1)
        return;
    // In design units, a finger at (183, 697) puts the contact point at (183, 647), exactly on the
    // left target.
    engine::Vec2 contact = touch_point + designOffset(kPaddleContact.x, kPaddleContact.y);
    if (left_paddle_state == 1 && touch_x < kLeftLimit)
    {
        m_leftPaddle->setPosition(touch_point);
        m_leftPaddlePoint->setPosition(contact);
    }
    if (right_paddle_state == 1 && touch_x > kRightLimit)
    {
        m_rightPaddle->setPosition(touch_point);
        m_rightPaddlePoint->setPosition(contact);
    }
}

void CharacterPhase1::shockRelease()
{
    if (shock_active != 1)
        return;
    // Both sides are tried on each release; paddleDrop ignores a paddle that is not with the
    // finger. The shock starts on the release that puts the second one in place.
    paddleDrop(0);
    paddleDrop(1);
    if (left_placed != 1 || right_placed != 1)
        return;
    m_patient->patient().part(PatientPart::Mouth)->imageChange(Patient::picture("char%d_lips%d.png", 13));
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::shockRaysMovement), 0.1f);
    placeAt(m_shockIndicator, kToolParked);
}

void CharacterPhase1::paddleDrop(int side)
{
    const ShockSide& place = side == 0 ? kLeft : kRight;
    // A reference, so the assignments below change the member of the chosen side.
    int& state = side == 0 ? left_paddle_state : right_paddle_state;
    if (state != 1)
        return;
    QelImage* paddle = side == 0 ? m_leftPaddle : m_rightPaddle;
    QelImage* point = side == 0 ? m_leftPaddlePoint : m_rightPaddlePoint;
    QelImage* target = side == 0 ? m_leftTarget : m_rightTarget;
    // The small contact box decides, not the paddle's picture.
    if (boxesMeet(point, target))
    {
        placeAt(paddle, place.placed);
        (side == 0 ? left_placed : right_placed) = 1;
        state = 2;
        return;
    }
    QelImage* handle = side == 0 ? m_leftHandle : m_rightHandle;
    paddle->stopAllActions();
    paddle->runAction(glideHomeAndHide(0, 0.5f, place.paddleRest));
    // The handle returns after the same 0.5 s the paddle takes to glide home, so the two are not
    // seen together.
    handle->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.5f), QelShow::create(), nullptr));
    state = 0;
}

void CharacterPhase1::shockRaysMovement(float)
{
    // shockHide clears these flags but leaves this step scheduled; if another tool is taken within
    // the 0.1 s wait, the check ends it here.
    if (left_placed != 1 || right_placed != 1)
        return;
    m_shockRays->setVisible(true);
    setTouchEnabled(false);
    // Read before the shaking starts, since each round ends by returning to it. A round lasts 3 ×
    // 0.02 + 0.1 = 0.16 s, so about 25 fit into the 4 s.
    m_shakeOrigin = m_characterLayer->getPosition();
    engine::Vec2 up = m_shakeOrigin + designOffset(0, 5);
    engine::Vec2 down = m_shakeOrigin + designOffset(0, -5);
    m_characterLayer->runAction(QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelMoveTo::applyMove(0.02f, up), QelMoveTo::applyMove(0.02f, down), QelMoveTo::applyMove(0.02f, m_shakeOrigin),
        QelDelayTime::applyDelayTime(0.1f), nullptr)));
    m_electricSound = QelSound::playEffect("electric shock.mp3");
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::shockStop), 4.0f);
}

void CharacterPhase1::shockStop(float)
{
    QelSound::stopAllEffects();
    QelSound::stopEffect(m_electricSound);
    setTouchEnabled(true);
    toolBurst(this, "starsExplosion.plist", m_shockMachine->getPosition(), 500);
    m_patient->patient().part(PatientPart::Mouth)->imageChange(Patient::picture("char%d_lips%d.png", 14));
    m_shockRays->setVisible(false);
    m_shockRays->stopAllActions();
    // The shaking ends where it is; the next breath brings the patient back to rest.
    m_characterLayer->stopAllActions();

    for (int side = 0; side < 2; ++side)
    {
        QelImage* paddle = side == 0 ? m_leftPaddle : m_rightPaddle;
        QelImage* handle = side == 0 ? m_leftHandle : m_rightHandle;
        paddle->stopAllActions();
        paddle->runAction(glideHomeAndHide(0, 0.5f, (side == 0 ? kLeft : kRight).paddleRest));
        handle->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.5f), QelShow::create(), nullptr));
    }
    QelActionEffects::QelEntryAction(bagToolPicture(kSlot), 0.3f, 0.2f, Jelly);
    // The paddles are home and the handles shown after 0.5 s, so the machine goes down at 1 s with
    // its handles complete.
    scheduleStep(engine::scheduleSelector<CharacterPhase1>(&CharacterPhase1::shockHide), 1.0f);
    unschedule(engine::scheduleSelector(&CharacterPhase1::shockRaysMovement));
    placeBoardBack();
    menuHidden(false);
    // The shock is over: a touch ended before the machine has gone down must not start it again.
    shock_active = 0;
    left_paddle_state = right_paddle_state = 0;
    left_placed = right_placed = 0;

    Injury_Complete[0] = true;
    scheduleStep(engine::scheduleSelector(&CharacterPhase1::Injury_CompleteParticle), 1.2f);
}

void CharacterPhase1::shockHide()
{
    // Runs from shockStop's timer or directly from another tool's action. In the second case this
    // drops the timed call still waiting.
    unschedule(engine::scheduleSelector<CharacterPhase1>(&CharacterPhase1::shockHide));
    bagToolPicture(kSlot)->imageChange("shock_machine_demo.png");
    shock_active = 0;
    left_paddle_state = right_paddle_state = 0;
    left_placed = right_placed = 0;

    // Stops a rise still under way, and also any pending return of a handle, which shockAction
    // makes up for.
    m_shockMachine->stopAllActions();
    m_leftHandle->stopAllActions();
    m_rightHandle->stopAllActions();
    m_shockRays->stopAllActions();
    placeAt(m_shockIndicator, {kIndicatorAt.x, kBelow});
    m_shockMachine->runAction(moveToDesign(0.6f, {kMachineUp.x, kBelow}));
    m_leftHandle->runAction(moveToDesign(0.6f, {kLeft.handleX, kBelow}));
    m_rightHandle->runAction(moveToDesign(0.6f, {kRight.handleX, kBelow}));
    // These jump down at once while the machine and handles slide for 0.6 s. With the targets gone
    // too, a paddle has nothing to meet until shockAction puts them back.
    for (QelImage* node :
         {m_leftPaddle, m_rightPaddle, m_shockRays, m_leftPaddlePoint, m_rightPaddlePoint, m_leftTarget, m_rightTarget})
        putBelow(node);
    // Takes over from the happy face set in shockAction and the mouth pictures set during the
    // shock.
    m_patient->startRandomExpressions();
}
