/*
 * Lets the player place two paddles and then plays the shock on timers. shock_active opens the
 * touch handlers, while each side has its own paddle state (0, 1, 2) and placed flag; kPlaces and
 * m_sides share one index, 0 left and 1 right, so both sides go through the same code. touchEnded
 * settles the drops and, once both flags are 1, schedules shockRaysMovement, which leads to
 * shockStop and then shockHide. clearState resets all five state fields together, and the delayed
 * steps rely on that to tell whether the shock is still wanted.
 */
#include "Classes/phases/phase1/ShockMachineTool.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/LivePatient.h"
#include "Classes/treatment/PictureNames.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/scene/Layer.h"

namespace
{

constexpr int kSlot = 0;
constexpr int kBoardEntry = 0;
/// Below the window, where the machine waits.
constexpr float kBelow = -500;

/// One side of the machine: its handle, its paddle and the points whose boxes decide the drop.
struct ShockPlace
{
    // Has no matching y, because both handles rise to kHandleUpY and wait at kBelow.
    float handleX;
    engine::Vec2 paddleRest;
    engine::Vec2 pointRest;
    engine::Vec2 target;
    // Where the paddle snaps after a good drop. It differs from target, which is the centre of the
    // box the contact point has to meet.
    engine::Vec2 placed;
};

// Entry 0 is the left side and entry 1 the right, the same order as m_sides; paddleDrop and
// paddleHome index both arrays with one number.
const ShockPlace kPlaces[2] = {{38, {295, 195}, {240, 155}, {183, 647}, {224, 704}},
                               {735, {485, 205}, {540, 160}, {584, 664}, {544, 703}}};
const engine::Vec2 kMachineUp{387, 175};
constexpr float kHandleUpY = 165;
const engine::Vec2 kRaysAt{390, 745};
const engine::Vec2 kIndicatorAt{385, 491};
/// The paddle's contact point, from the finger.
const engine::Vec2 kPaddleContact{0, -50};
/// Each paddle stays on its own side of the face.
constexpr int kLeftLimit = 265;
// Both limits are exclusive and leave a gap: a finger at x = 300 moves neither paddle, and no
// single x can move both.
constexpr int kRightLimit = 520;

// Takes I5_Heigt off the y and leaves x alone. Machine (175) and handles (165) both pass through
// it, so they stay 10 design units apart.
engine::Vec2 raised(engine::Vec2 design)
{
    return {design.x, design.y - static_cast<float>(I5_Heigt)};
}

engine::Action* raysFlashing()
{
    return QelRepeatForever::applyRepeatForever(
        QelFrameAnimation::applyFrame(0.1f, pictureNames({"playarea_Shock_ani_1.png", "playarea_Shock_ani_2.png"})));
}

// Changes the height alone. The x is kept, and the 0 given to designPoint plays no part because
// just the y of the result is used.
void putBelow(engine::Node* node)
{
    node->setPositionY(designPoint(0, kBelow).y);
}

// The variant fills the second number of the name; Patient::picture supplies the first itself. The
// shock uses 13 when both paddles are placed and 14 when it stops.
void showMouth(ToolContext& context, int variant)
{
    context.livePatient()
        ->patient()
        .part(PatientPart::Mouth)
        ->imageChange(Patient::picture("char%d_lips%d.png", variant));
}

} // namespace

void ShockMachineTool::create()
{
    engine::Node* layer = m_context.toolLayer();
    const ShockPlace& left = kPlaces[0];
    const ShockPlace& right = kPlaces[1];
    m_machine = windowScaledPicture(layer, "Shock_mahhine.png", {kMachineUp.x, kBelow}, 4);
    m_machine->setName("shock machine");
    m_sides[0].handle = windowScaledPicture(layer, "shock_handle.png", {left.handleX, kBelow}, 4);
    // Both handles use one picture, mirrored for the left. Flipping the image does not move the
    // anchor, so it is mirrored by hand: 1 - 0.7 = 0.3 here, and 0.9 against 0.1 for the paddles.
    m_sides[0].handle->setAnchorPoint(engine::Vec2(0.3f, 0.9f));
    m_sides[0].handle->applyFlipX(true);
    m_sides[0].handle->setName("left handle");
    m_sides[1].handle = windowScaledPicture(layer, "shock_handle.png", {right.handleX, kBelow}, 4);
    m_sides[1].handle->setAnchorPoint(engine::Vec2(0.7f, 0.9f));
    m_sides[1].handle->setName("right handle");
    m_indicator =
        windowScaledPicture(layer, Patient::picture("char_0%d_shock-indicator.png"), {kIndicatorAt.x, kBelow}, 4);
    m_indicator->setVisible(false);
    m_indicator->setName("shock indicator");

    m_sides[0].paddle = windowScaledPicture(layer, "shock_time_handle.png", {left.paddleRest.x, kBelow}, 5);
    m_sides[0].paddle->applyFlipX(true);
    m_sides[0].paddle->setAnchorPoint(engine::Vec2(0.9f, 0.9f));
    m_sides[0].paddle->setName("left paddle");
    m_sides[1].paddle = windowScaledPicture(layer, "shock_time_handle.png", {right.paddleRest.x, kBelow}, 5);
    m_sides[1].paddle->setAnchorPoint(engine::Vec2(0.1f, 0.9f));
    m_sides[1].paddle->setName("right paddle");

    m_sides[0].target = hitBox(layer, "intersect_point.png", left.target, 4, 1.2f);
    m_sides[0].target->setName("left target");
    m_sides[1].target = hitBox(layer, "intersect_point.png", right.target, 4, 1.2f);
    m_sides[1].target->setName("right target");
    m_sides[0].paddlePoint = hitBox(layer, "intersect_point.png", {left.pointRest.x, kBelow}, 4, 1.2f);
    m_sides[0].paddlePoint->setName("left paddle point");
    m_sides[1].paddlePoint = hitBox(layer, "intersect_point.png", {right.pointRest.x, kBelow}, 4, 1.2f);
    m_sides[1].paddlePoint->setName("right paddle point");
    m_rays = windowScaledPicture(layer, "playarea_Shock_ani_1.png", {kRaysAt.x, kBelow}, 4);
    m_rays->setVisible(false);
    m_rays->setName("shock rays");
}

void ShockMachineTool::clearState()
{
    shock_active = 0;
    left_paddle_state = right_paddle_state = 0;
    left_placed = right_placed = 0;
}

void ShockMachineTool::takeOut(const ToolTouch&)
{
    m_context.menuHidden(true);
    m_context.showSlotEmpty(kSlot);
    m_context.livePatient()->happyExpression();
    // Taken again before an earlier use went back down: it stays up.
    unschedule(engine::scheduleSelector(&ShockMachineTool::shockHide));
    // Clears what an interrupted use left, such as one paddle already placed, which would
    // otherwise let a single drop start the shock.
    clearState();
    shock_active = 1;

    m_machine->stopAllActions();
    for (const Side& side : m_sides)
    {
        side.handle->stopAllActions();
        // A handle stays hidden from the moment its paddle is taken until paddleHome shows it
        // again, so an interrupted use can leave it hidden.
        side.handle->setVisible(true);
    }
    m_machine->runAction(moveToDesign(0.6f, raised(kMachineUp)));
    for (int k = 0; k < 2; ++k)
        m_sides[k].handle->runAction(moveToDesign(0.6f, raised({kPlaces[k].handleX, kHandleUpY})));

    // putAway drops the targets below the window along with the paddles and their points, so all
    // of them have to be put back for each use.
    for (int k = 0; k < 2; ++k)
        placeAt(m_sides[k].target, kPlaces[k].target);
    placeAt(m_rays, kRaysAt);
    for (int k = 0; k < 2; ++k)
    {
        m_sides[k].paddle->setVisible(false);
        placeAt(m_sides[k].paddle, kPlaces[k].paddleRest);
    }
    for (int k = 0; k < 2; ++k)
        placeAt(m_sides[k].paddlePoint, kPlaces[k].pointRest);
    m_rays->stopAllActions();
    m_rays->runAction(raysFlashing());
    m_context.moveBoardAway();
}

void ShockMachineTool::touchBegan(const ToolTouch& touch)
{
    if (shock_active != 1)
        return;
    takePaddle(m_sides[0], left_paddle_state, touch);
    takePaddle(m_sides[1], right_paddle_state, touch);
}

void ShockMachineTool::takePaddle(const Side& side, int& state, const ToolTouch& touch)
{
    // The state test matters as much as the box: a hidden handle still has a bounding box, and
    // without the test a placed paddle could be taken a second time.
    if (state != 0 || !side.handle->boundingBox().containsPoint(touch.point))
        return;
    QelSound::playEffect("button sound.mp3");
    state = 1;
    side.handle->setVisible(false);
    side.paddle->setVisible(true);
    m_indicator->setVisible(true);
    placeAt(m_indicator, kIndicatorAt);
}

bool ShockMachineTool::touchMoved(const ToolTouch& finger)
{
    if (shock_active != 1)
        return false;
    engine::Vec2 touch = finger.point;
    // The finger has to be 50 units above the target for an exact hit: on the left, a finger at
    // (183, 697) puts the contact at (183, 647).
    engine::Vec2 contact = touch + designOffset(kPaddleContact.x, kPaddleContact.y);
    int touchX = finger.x;
    if (left_paddle_state == 1 && touchX < kLeftLimit)
    {
        m_sides[0].paddle->setPosition(touch);
        m_sides[0].paddlePoint->setPosition(contact);
    }
    if (right_paddle_state == 1 && touchX > kRightLimit)
    {
        m_sides[1].paddle->setPosition(touch);
        m_sides[1].paddlePoint->setPosition(contact);
    }
    return false;
}

void ShockMachineTool::touchEnded(const ToolTouch&)
{
    if (shock_active != 1)
        return;
    // A release does not say which paddle it belongs to, so both sides are tried; paddleDrop skips
    // a side that is not being dragged.
    paddleDrop(0);
    paddleDrop(1);
    // With one paddle placed the method ends here and that paddle keeps state 2, so the player can
    // go on with the other one.
    if (left_placed != 1 || right_placed != 1)
        return;
    showMouth(m_context, 13);
    scheduleOnce(engine::scheduleSelector(&ShockMachineTool::shockRaysMovement), 0.1f);
    placeAt(m_indicator, kToolParked);
}

void ShockMachineTool::paddleDrop(int side)
{
    int& state = side == 0 ? left_paddle_state : right_paddle_state;
    if (state != 1)
        return;
    const Side& parts = m_sides[side];
    if (boxesMeet(parts.paddlePoint, parts.target))
    {
        // Snaps to the fixed place wherever the boxes met, so the paddle ends in the same spot
        // after every good drop.
        placeAt(parts.paddle, kPlaces[side].placed);
        (side == 0 ? left_placed : right_placed) = 1;
        state = 2;
        return;
    }
    paddleHome(side);
    state = 0;
}

void ShockMachineTool::paddleHome(int side)
{
    const Side& parts = m_sides[side];
    parts.paddle->stopAllActions();
    parts.paddle->runAction(glideHomeAndHide(0, 0.5f, kPlaces[side].paddleRest));
    // Waits as long as the glide takes, so handle and paddle swap at the moment the paddle arrives
    // and are not seen together.
    parts.handle->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.5f), QelShow::create(), nullptr));
}

void ShockMachineTool::shockRaysMovement(float)
{
    // putAway does not cancel this timer but clears both placed flags, so a tool put away within
    // the 0.1 s wait ends here without a shock.
    if (left_placed != 1 || right_placed != 1)
        return;
    m_rays->setVisible(true);
    // shock_active and both placed flags are still set during the shock, so a further release
    // reaching touchEnded would schedule the rays again.
    m_context.setToolTouches(false);
    engine::Node* patientLayer = m_context.patientLayer();
    m_shakeOrigin = patientLayer->getPosition();
    engine::Vec2 up = m_shakeOrigin + designOffset(0, 5);
    engine::Vec2 down = m_shakeOrigin + designOffset(0, -5);
    // The moves go to fixed points computed from the saved origin, so the shaking cannot drift.
    // One round takes 3 x 0.02 + 0.1 = 0.16 s, about 25 rounds in the 4 s before shockStop.
    patientLayer->runAction(QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelMoveTo::applyMove(0.02f, up), QelMoveTo::applyMove(0.02f, down), QelMoveTo::applyMove(0.02f, m_shakeOrigin),
        QelDelayTime::applyDelayTime(0.1f), nullptr)));
    m_electricSound = QelSound::playEffect("electric shock.mp3");
    scheduleOnce(engine::scheduleSelector(&ShockMachineTool::shockStop), 4.0f);
}

void ShockMachineTool::shockStop(float)
{
    QelSound::stopAllEffects();
    QelSound::stopEffect(m_electricSound);
    m_context.setToolTouches(true);
    toolBurst(m_context.toolLayer(), "starsExplosion.plist", m_machine->getPosition(), 500);
    showMouth(m_context, 14);
    m_rays->setVisible(false);
    m_rays->stopAllActions();
    // The shaking ends where it is; the next breath brings the patient back to rest.
    m_context.patientLayer()->stopAllActions();

    paddleHome(0);
    paddleHome(1);
    bagJelly(m_context.bagToolPicture(kSlot));
    // Has to stay longer than the 0.5 s of paddleHome: putAway stops the handles' actions, and an
    // earlier call would cancel the step that shows them again.
    scheduleOnce(engine::scheduleSelector(&ShockMachineTool::shockHide), 1.0f);
    unschedule(engine::scheduleSelector(&ShockMachineTool::shockRaysMovement));
    m_context.placeBoardBack();
    m_context.menuHidden(false);
    // The shock is over: a touch ended before the machine has gone down must not start it again.
    clearState();

    m_context.completeTreatment(kBoardEntry, 1.2f);
}

void ShockMachineTool::putAway()
{
    // Another tool may put the machine away before shockHide fires; left pending, it would run
    // this whole method a second time.
    unschedule(engine::scheduleSelector(&ShockMachineTool::shockHide));
    m_context.showToolInSlot(kSlot);
    clearState();

    m_machine->stopAllActions();
    for (const Side& side : m_sides)
        side.handle->stopAllActions();
    m_rays->stopAllActions();
    placeAt(m_indicator, {kIndicatorAt.x, kBelow});
    // Machine and handles sink visibly over 0.6 s, while the remaining parts jump below the window
    // at once.
    m_machine->runAction(moveToDesign(0.6f, {kMachineUp.x, kBelow}));
    for (int k = 0; k < 2; ++k)
        m_sides[k].handle->runAction(moveToDesign(0.6f, {kPlaces[k].handleX, kBelow}));
    for (QelImage* node : {m_sides[0].paddle, m_sides[1].paddle, m_rays, m_sides[0].paddlePoint, m_sides[1].paddlePoint,
                           m_sides[0].target, m_sides[1].target})
        putBelow(node);
    // Pairs with happyExpression in takeOut: the random faces resume once the machine is put away.
    m_context.livePatient()->startRandomExpressions();
}
