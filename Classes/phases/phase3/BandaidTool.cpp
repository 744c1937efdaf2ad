/*
 * Carries a loose bandaid from the bag to a wound, lets the player pick its design and heals the
 * wound ten seconds later. bandaid_state is 0 when put away, 1 while dragged and 2 once stuck on a
 * wound; each wound_state goes from 0 (bare) to 1 (covered, design open) to 2 (design chosen).
 * putOn() opens the picker through a timer, and CallBandaidSelection() then polls
 * bandaidSelectionCheck until the picker has closed. When all wounds are at 2, the treatment is
 * complete.
 */
#include "Classes/phases/phase3/BandaidTool.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelGridActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/phase3/BandaidGlobalLayer.h"
#include "Classes/phases/phase3/WoundCareFaces.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/BrainTopView.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/HintCard.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/scene/Layer.h"

#include <string>

namespace
{

struct WoundPlace
{
    engine::Vec2 at;
    float rotation;
};

// The index is shared: entry i places m_wounds[i] and m_applied[i], belongs to wound_state[i] and
// selects the case in turnFor().
const WoundPlace kWoundAt[BandaidTool::kWounds] = {{{447, 711}, 40},  {{260, 655}, 90}, {{382, 608}, -40},
                                                   {{290, 553}, -40}, {{385, 505}, 0},  {{483, 550}, 60}};
/// Where the loose bandaid comes out of the bag.
const engine::Vec2 kLooseHome{85, 591};
/// A wound heals this long after its design was chosen.
constexpr float kHealSeconds = 10.0f;

/// The loose bandaid turns to lie along the wound as it goes on (the sixth lies as it comes).
bool turnFor(int wound, float* angle)
{
    // Wound 0 gives 40 - 70 = -30, wound 1 gives 90 - 50 = 40 and wound 3 gives -40 - 70 = -110.
    // On false the angle is left untouched, so the caller must test the result.
    switch (wound)
    {
    case 1:
        *angle = kWoundAt[1].rotation - 50;
        return true;
    case 4:
        *angle = 105;
        return true;
    case 5:
        return false;
    default:
        *angle = kWoundAt[wound].rotation - 70;
        return true;
    }
}

} // namespace

void BandaidTool::createWounds()
{
    for (int i = 0; i < kWounds; ++i)
    {
        m_wounds[i] = windowScaledPicture(m_context.patientLayer(), "playarea_bainded_injury.png", kWoundAt[i].at, 5);
        m_wounds[i]->setRotation(kWoundAt[i].rotation);
    }
}

void BandaidTool::bandaidCreate()
{
    for (int i = 0; i < kWounds; ++i)
    {
        // One order above the wound's 5, so that the bandaid covers it once shown.
        m_applied[i] = windowScaledPicture(m_context.patientLayer(), "playarea_bandaid_1.png", kWoundAt[i].at, 6);
        m_applied[i]->setRotation(kWoundAt[i].rotation);
        m_applied[i]->setVisible(false);
    }
    m_loose = unscaledPicture(m_context.toolLayer(), "bandaid_thumb_1.png", kToolParked, 5);
    m_loose->setScale(0.75f * layoutFx(), 0.75f * layoutFy());
}

void BandaidTool::takeOut(const ToolTouch&)
{
    // Taken again before an earlier let-go has finished going back: that going back is over.
    unschedule(engine::scheduleSelector<BandaidTool>(&BandaidTool::baindaidHide));
    m_context.menuHidden(true);
    bandaidAction();
    slideHint(m_hint, true, 0.5f);
}

void BandaidTool::bandaidAction()
{
    putOthersAway();
    bandaid_state = 1;
    // The last picker left this true; uncleared, the first poll would take it for the new choice
    // before the player had picked anything.
    bandaidSelectionCheck = false;

    m_loose->runAction(QelRepeatForever::applyRepeatForever(QelWaves::applyWaves(5.0f, 5, 5, 5, 20, false, true)));
    m_loose->setVisible(true);
    placeAt(m_loose, kLooseHome);
    m_loose->setRotation(0);
    m_context.showSlotEmpty(kSlot);
    float s = layoutScale();
    m_loose->runAction(QelSequence::applySequence(
        QelScaleTo::applyScale(0.2f, 0.9f * s), QelScaleTo::applyScale(0.2f, 0.75f * s),
        QelScaleTo::applyScale(0.2f, 0.9f * s), QelScaleTo::applyScale(0.2f, 0.75f * s), nullptr));
    // Only bandaids with a chosen design, state 2, stay in view when the tool is taken out again.
    for (int i = 0; i < kWounds; ++i)
        if (m_applied[i]->isVisible() && wound_state[i] != 2)
            m_applied[i]->setVisible(false);
}

bool BandaidTool::touchMoved(const ToolTouch& touch)
{
    if (bandaid_state != 1)
        return false;
    m_loose->setPosition(touch.point);
    // If the bandaid touches two wounds at once, the lower index wins. The loop must end there,
    // because one bandaid covers one wound.
    for (int i = 0; i < kWounds; ++i)
        if (wound_state[i] == 0 && boxesMeet(m_wounds[i], m_loose))
        {
            putOn(i);
            return true;
        }
    return false;
}

void BandaidTool::putOn(int wound)
{
    QelSound::playEffect("bandaid add.mp3");
    m_faces.ExpressionStart();
    auto* shrink = QelScaleTo::applyScale(0.5f, 0.4f * layoutScale());
    float angle = 0;
    if (turnFor(wound, &angle))
        m_loose->runAction(QelSequence::applySequence(QelRotateTo::applyRotate(0, angle), shrink, nullptr));
    else
        m_loose->runAction(shrink);

    m_loose->setPosition(m_wounds[wound]->getPosition());
    m_applied[wound]->setPosition(m_wounds[wound]->getPosition());
    // The shrink is over at 0.5 s; at 0.8 s the loose bandaid hides and the applied one appears in
    // the same place, so the two look like one.
    m_applied[wound]->runAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(0.8f), QelShow::create(), nullptr));
    m_loose->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.8f), QelHide::create(), nullptr));
    // State 1 is how CallBandaidSelection() later finds this wound. Setting bandaid_state to 2
    // makes touchMoved() and touchEnded() ignore the finger, so lifting it does not send the
    // bandaid back to the bag.
    wound_state[wound] = 1;
    bandaid_state = 2;
    scheduleOnce(engine::scheduleSelector(&BandaidTool::CallingBandaidLayer), 0.5f);
}

void BandaidTool::touchEnded(const ToolTouch&)
{
    if (bandaid_state != 1)
        return;
    m_loose->runAction(moveToDesign(0.5f, kLooseHome));
    QelImage* picture = m_context.bagToolPicture(kSlot);
    picture->stopAllActions();
    bagJelly(picture);
    slideHint(m_hint, false);
    // Cleared at once, so that further moves do not drag the bandaid during its half-second glide
    // home.
    bandaid_state = 0;
    m_context.menuHidden(false);
    scheduleOnce(engine::scheduleSelector<BandaidTool>(&BandaidTool::baindaidHide), 0.5f);
}

void BandaidTool::CallingBandaidLayer(float)
{
    putOthersAway();
    // Each wound gets a new picker, whose chosen_design starts at 0; closing it without a choice
    // therefore gives playarea_bandaid_0.png.
    m_picker = BandaidGlobalLayer::create();
    m_context.toolLayer()->addChild(m_picker, 200);
    m_context.showToolInSlot(kSlot);
    // Scheduled without an interval, the poll repeats until it sees the flag and unschedules
    // itself.
    schedule(engine::scheduleSelector(&BandaidTool::CallBandaidSelection));
}

void BandaidTool::CallBandaidSelection(float)
{
    slideHint(m_hint, false);
    m_faces.ExpressionStop();
    if (!bandaidSelectionCheck)
        return;
    unschedule(engine::scheduleSelector(&BandaidTool::CallBandaidSelection));
    // Finds the wound waiting for its design: states 2, 1, 0, 0, 0, 0 give index 1. If none waits,
    // nothing changes, and the polling has already stopped.
    int covered = 0;
    while (covered < kWounds && wound_state[covered] != 1)
        ++covered;
    if (covered == kWounds)
        return;
    m_applied[covered]->setVisible(true);
    int design = m_picker ? m_picker->chosen_design : 0;
    m_applied[covered]->imageChange("playarea_bandaid_" + std::to_string(design) + ".png");
    wound_state[covered] = 2;
    // Checked after this wound has moved to 2, so the last choice completes the set. The reward
    // comes 1 s later, well before that last wound heals at 10 s.
    bool allBandaged = true;
    for (int state : wound_state)
        allBandaged = allBandaged && state == 2;
    if (allBandaged)
        scheduleOnce(engine::scheduleSelector(&BandaidTool::Bandaid_InjuryCompleted), 1.0f);
    // Each wound heals on a timer of its own, so that the six heal independently.
    scheduleOnce(
        "InjuryRemoved" + std::to_string(covered), [this, covered](float) { injuryRemoved(covered); }, kHealSeconds);
}

void BandaidTool::injuryRemoved(int wound)
{
    QelSound::playEffect("bandaid removing.mp3");
    // The wound vanishes at once beneath the still opaque bandaid, so the half-second fade
    // uncovers a healed head.
    m_wounds[wound]->setOpacity(0);
    m_applied[wound]->runAction(QelFadeOut::applyFadeOut(0.5f));
    toolBurst(m_context.toolLayer(), "Cavitiy_Find_Particals.plist", m_applied[wound]->getPosition(), 100);
}

void BandaidTool::Bandaid_InjuryCompleted(float)
{
    m_faces.view().burstStarsAtBrain(m_context.toolLayer());
    m_hint->runAction(moveToDesign(1.3f, kHintAway));
    m_context.completeTreatment(10, 1.0f);
}

void BandaidTool::baindaidHide()
{
    m_context.showToolInSlot(kSlot);
    // Its glide back from a let-go ends as this runs: stopped, so that it cannot land after the
    // park and stay by the bag.
    m_loose->stopAllActions();
    // putOn() may have turned the bandaid to lie along a wound; it is parked straight again.
    m_loose->setRotation(0);
    placeAt(m_loose, kToolParked);
    slideHint(m_hint, false);
    bandaid_state = 0;
}
