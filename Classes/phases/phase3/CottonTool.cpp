/*
 * Drags a cotton over stains on the patient's head and fades them step by step. takeOut lays the
 * clean and red cottons at their starting place, touchMoved carries them with the finger and wipes
 * whatever lies under them, and touchEnded sends them home and schedules backInBag, then
 * cottonHide. cottonHide alone judges the stains and gives the reward, and it also runs through
 * putAway. cotton_active gates moves and releases, so both are ignored unless the cotton is out.
 */
#include "Classes/phases/phase3/CottonTool.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/phase3/WoundCareFaces.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/BrainTopView.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/HintCard.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <string>

namespace
{

const engine::Vec2 kStainAt[CottonTool::kStains] = {{321, 650}, {455, 760}, {294, 495}, {456, 595}};
const engine::Vec2 kCottonHome{60, 425};
/// A stain this faint counts as wiped away.
constexpr int kWipedBelow = 50;

engine::FiniteTimeAction* pulse()
{
    // Two swells of 0.4 s each. The last step returns to the plain layout scale, so the cotton
    // keeps its normal size for the wiping.
    float s = layoutScale();
    return QelSequence::applySequence(QelScaleTo::applyScale(0.2f, 1.3f * s), QelScaleTo::applyScale(0.2f, s),
                                      QelScaleTo::applyScale(0.2f, 1.3f * s), QelScaleTo::applyScale(0.2f, s), nullptr);
}

} // namespace

void CottonTool::createStains()
{
    for (int i = 0; i < kStains; ++i)
        m_stains[i] = windowScaledPicture(m_context.patientLayer(),
                                          "playarea_bloodpart_" + std::to_string(i + 1) + ".png", kStainAt[i], 5);
    m_cotton = windowScaledPicture(m_context.toolLayer(), "cotton.png", kToolParked, 3);
    m_red = windowScaledPicture(m_context.toolLayer(), "cotton_red.png", {60, 700}, 3);
    m_red->setOpacity(0);
}

void CottonTool::takeOut(const ToolTouch&)
{
    // Taken again before the last use has finished going back: that going back is over (the
    // reward waits for the next release).
    unschedule(engine::scheduleSelector<CottonTool>(&CottonTool::cottonHide));
    unschedule(engine::scheduleSelector(&CottonTool::backInBag));
    // touchEnded leaves this at 1, so without the reset the next use would wipe silently.
    cotton_sound_playing = 0;
    m_context.menuHidden(true);
    m_context.showSlotEmpty(kSlot);
    cottonAction();
}

void CottonTool::cottonAction()
{
    putOthersAway();

    cotton_active = 1;
    m_cotton->setVisible(true);
    m_red->setVisible(true);
    placeAt(m_cotton, kCottonHome);
    // Once the reward has been given, the red cotton stays parked and only the clean one is used.
    placeAt(m_red, red_cotton_done == 1 ? kToolParked : kCottonHome);
    m_cotton->runAction(pulse());
    m_red->runAction(pulse());
    slideHint(m_hint, true, 0.7f);
}

bool CottonTool::touchMoved(const ToolTouch& finger)
{
    if (cotton_active != 1)
        return false;
    engine::Vec2 touch = finger.point;
    m_cotton->setPosition(touch);
    // The wipe sounds only while the cotton is over the brain.
    if (boxesMeet(m_cotton, m_faces.view().part(BrainTopView::Brain)))
    {
        if (cotton_sound_playing == 0)
        {
            m_wipeSound = QelSound::playEffect("Cotton.mp3", true);
            cotton_sound_playing = 1;
        }
    }
    else
    {
        // Clearing the flag lets the loop start again when the cotton comes back over the brain.
        // The stop reaches all effects, not only the wipe.
        cotton_sound_playing = 0;
        QelSound::stopAllEffects();
        m_wipeSound = 0;
    }
    if (red_cotton_done == 1)
        placeAt(m_red, kToolParked);
    else
        m_red->setPosition(touch);
    // Reacting only once per touch keeps the twitch and the face from being restarted by each move
    // of the drag.
    if (first_move_of_touch == 1)
    {
        twitchEyebrows();
        m_faces.CottonExpression();
        first_move_of_touch = 0;
    }
    wipeStains();
    return false;
}

void CottonTool::twitchEyebrows()
{
    BrainTopView& view = m_faces.view();
    for (BrainTopView::Part part : {BrainTopView::LeftEyebrow, BrainTopView::RightEyebrow})
    {
        QelImage* eyebrow = view.part(part);
        // Stopping the old twitch first keeps repeated touches from stacking loops. Both ends of
        // the twitch are measured from the rest place, so the eyebrows can't drift.
        eyebrow->stopAllActions();
        eyebrow->runAction(QelRepeatForever::applyRepeatForever(
            QelSequence::applySequence(QelMoveTo::applyMove(0.1f, view.rest(part) + designOffset(0, 5)),
                                       QelMoveTo::applyMove(0.1f, view.rest(part)), nullptr)));
    }
}

void CottonTool::wipeStains()
{
    for (QelImage* stain : m_stains)
    {
        if (!boxesMeet(stain, m_cotton))
            continue;
        // Each stain under the cotton adds its own 5, so two at once redden it by 10 in one move.
        // Growth ends at 250, which keeps the sum inside eight bits.
        if (m_red->getOpacity() < 250)
            m_red->setOpacity(static_cast<std::uint8_t>(m_red->getOpacity() + 5));
        // Steps of 5 from 255 land exactly on 0, so the subtraction can't wrap round. A full stain
        // needs 42 moves to reach 45, the first value under kWipedBelow.
        if (stain->getOpacity() > 0)
            stain->setOpacity(static_cast<std::uint8_t>(stain->getOpacity() - 5));
    }
}

void CottonTool::touchEnded(const ToolTouch&)
{
    if (cotton_active != 1)
        return;
    cotton_sound_playing = 1;
    QelSound::stopAllEffects();
    m_wipeSound = 0;
    // The face first: it stops the eyebrows' twitch, which would cancel their way back.
    m_faces.ExpressionStop();
    BrainTopView& view = m_faces.view();
    for (BrainTopView::Part part : {BrainTopView::LeftEyebrow, BrainTopView::RightEyebrow})
        view.moveFromRest(part, {0, 0}, 0.2f);

    bringHome(m_cotton);
    m_context.menuHidden(false);
    if (red_cotton_done == 1)
        placeAt(m_red, kToolParked);
    else
        bringHome(m_red);
    // The slot is filled again at 0.3 s and cottonHide follows at 0.4 s, just as bringHome's glide
    // and wait run out.
    scheduleOnce(engine::scheduleSelector(&CottonTool::backInBag), 0.3f);
    slideHint(m_hint, false, 0.7f);
    bagJelly(m_context.bagToolPicture(kSlot));
    cotton_active = 0;
    scheduleOnce(engine::scheduleSelector<CottonTool>(&CottonTool::cottonHide), 0.4f);
}

void CottonTool::bringHome(QelImage* picture)
{
    picture->runAction(QelSequence::applySequence(moveToDesign(0.2f, kCottonHome), QelDelayTime::applyDelayTime(0.2f),
                                                  QelHide::create(), nullptr));
}

void CottonTool::backInBag(float)
{
    m_context.showToolInSlot(kSlot);
}

void CottonTool::cottonHide()
{
    placeAt(m_cotton, kToolParked);
    placeAt(m_red, kToolParked);
    cotton_active = 0;
    bool wiped = true;
    // One stain at 50 or more withholds the reward: 45, 0, 45, 45 passes, while 50, 0, 0, 0 does
    // not.
    for (QelImage* stain : m_stains)
        wiped = wiped && stain->getOpacity() < kWipedBelow;
    if (wiped && cotton_reward_armed)
    {
        m_faces.view().burstStarsAtBrain(m_context.toolLayer());
        cotton_reward_armed = false;
        m_red->setVisible(false);
        // From here on cottonAction, touchMoved and touchEnded keep the red cotton parked.
        red_cotton_done = 1;
        m_context.menuHidden(false);
        m_context.completeTreatment(11, 1.0f);
    }
    // The blood shown belongs to one use, so the next one starts with a clear red cotton even if
    // stains remain.
    m_red->setOpacity(0);
}

void CottonTool::sceneExit()
{
    // The wipe was started as a loop, so leaving in the middle of a drag has to end it here.
    stopLoop(m_wipeSound);
}
