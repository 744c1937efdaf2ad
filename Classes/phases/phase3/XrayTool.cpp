/*
 * Brings a machine over the head, shows two torn vessels and lets the finger stretch their loose
 * parts until each vessel closes. xrayAction starts the machine and schedules xrayBrainDisplay,
 * which lays out the parts and starts the dripping unless cancelView has called it off. Moves then
 * run through partUnderMove and stretch to repair, and once both vessels are mended finish ticks
 * the board and schedules xrayHide. xray_state is 1 while the tool can be used, 2 after finish and
 * 0 when away. Indices carry the grouping: a vessel owns two neighbouring parts and eight
 * neighbouring drops.
 */
#include "Classes/phases/phase3/XrayTool.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/phase3/WoundCareFaces.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/BrainTopView.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/HintCard.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/core/Random.h"
#include "engine/scene/Layer.h"

namespace
{

const engine::Vec2 kBackgroundAt[2] = {{308, 737}, {406, 572}};
const engine::Vec2 kMachineAway{377, 1200};
const engine::Vec2 kMachineOver{377, 380};

// The look of one loose vessel part. The anchor decides which end stays fixed when stretch
// enlarges the part.
struct PartPicture
{
    const char* file;
    float rotation;
    /// Upper parts hang from their top and lower parts stand on their bottom, so a taller part
    /// reaches towards the other.
    float anchorY;
};

// The order is relied on elsewhere: even entries are upper parts, odd ones lower parts, and vessel
// v owns entries 2v and 2v + 1.
const PartPicture kParts[XrayTool::PartCount] = {{"vessel_1_top_part.png", -45, 1},
                                                 {"vessel_1_down_part.png", -45, 0},
                                                 {"blue_vessel_top_part.png", -60, 1},
                                                 {"blue_vessel_down_part.png", -60, 0}};
/// Where the loose parts lie in the view, and the lower ones under the tall layout.
const engine::Vec2 kPartAt[XrayTool::PartCount] = {{284, 795}, {518, 552}, {218, 685}, {487, 498}};
const engine::Vec2 kTallLowerAt[2] = {{525, 578}, {497, 517}};

const char* const kRepairedFiles[2] = {"vessel_1_fixed_red_colored.png", "vessel_2_fixed_red_colored.png"};
const float kRepairedRotation[2] = {-45, -60};
const engine::Vec2 kRepairedMadeAt[2] = {{400, 673}, {357, 604}};
// These are the places used whenever a mended vessel is shown. The second lies 4 lower than where
// xrayCreate first puts it.
const engine::Vec2 kRepairedShownAt[2] = {{400, 673}, {357, 600}};
const engine::Vec2 kRepairStars[2] = {{394, 713}, {394, 610}};

/// Four drops drip from each tear: two tears a vessel.
const engine::Vec2 kTearAt[4] = {{382.11f, 690.74f}, {413.01f, 656.8f}, {320.19f, 585.91f}, {353.15f, 571.87f}};

/// A part stretched past this many times the design scale closes its vessel.
constexpr float kRepairedScale = 1.2f;

/// How long a drop of tear `tear` waits before it falls, and how long it takes to fade.
void dripTiming(int tear, float* wait, float* fade)
{
    // One number is drawn for each drop and cut to its tear's range. A draw of 7 gives waits of 2,
    // 4, 5 and 2.5 s for tears 0 to 3.
    int drawn = engine::Random::next();
    switch (tear)
    {
    case 0:
        *wait = static_cast<float>(drawn % 3 + 1);
        *fade = 1.2f;
        break;
    case 1:
        *wait = static_cast<float>(drawn % 4 + 1);
        *fade = 1.2f;
        break;
    case 2:
        *wait = static_cast<float>(drawn % 4 + 2);
        *fade = 2.0f;
        break;
    default:
        *wait = static_cast<float>(drawn % 3) + 1.5f;
        *fade = 2.0f;
        break;
    }
}

} // namespace

void XrayTool::xrayCreate()
{
    // View, vessels and drops become children of the brain's own parent, so the brain's position
    // can be copied to the view without conversion. The machine goes on the tool layer instead.
    engine::Node* head = m_faces.view().part(BrainTopView::Brain)->getParent();
    engine::Vec2 brain = m_faces.view().part(BrainTopView::Brain)->getPosition();
    m_view = windowScaledPicture(head, "x_ray_timebrain_inner_view.png", {0, 0}, 6);
    m_view->setPosition(brain);
    m_view->setVisible(false);
    m_backgrounds[0] = windowScaledPicture(head, "red_vessel_fixed1.png", kBackgroundAt[0], 7);
    m_backgrounds[1] = windowScaledPicture(head, "red_vessel_fixed2.png", kBackgroundAt[1], 7);
    m_backgrounds[1]->setRotation(45);
    for (QelImage* background : m_backgrounds)
        background->setVisible(false);
    for (int k = 0; k < PartCount; ++k)
    {
        m_parts[k] = designScaledPicture(head, kParts[k].file, kToolParked, 8);
        m_parts[k]->setRotation(kParts[k].rotation);
        m_parts[k]->setAnchorPoint(engine::Vec2(0.5f, kParts[k].anchorY));
    }
    for (int vessel = 0; vessel < 2; ++vessel)
    {
        m_repaired[vessel] = designScaledPicture(head, kRepairedFiles[vessel], kRepairedMadeAt[vessel], 20);
        m_repaired[vessel]->setRotation(kRepairedRotation[vessel]);
        m_repaired[vessel]->setVisible(false);
    }
    m_machine = windowScaledPicture(m_context.toolLayer(), "X_ray.png", aboveWindow(kMachineAway), 103);
    // Anchored at its bottom edge, the machine stands wholly above the point it is moved to.
    m_machine->setAnchorPoint(engine::Vec2(0.5f, 0));
    for (int i = 0; i < kDrops; ++i)
    {
        // Four drops in a row share a tear, so drops 0 to 3 start at tear 0 and drops 12 to 15 at
        // tear 3.
        m_drops[i] = windowScaledPicture(head, "Blood_drop.png", kTearAt[i / 4], 8);
        m_drops[i]->setVisible(false);
    }
}

void XrayTool::takeOut(const ToolTouch&)
{
    m_context.menuHidden(true);
    m_context.showSlotEmpty(kSlot);
    xrayAction();
    slideHint(m_hint, true);
}

void XrayTool::xrayAction()
{
    QelSound::stopAllEffects();
    QelSound::playEffect("xray sound effect.mp3");
    putOthersAway();
    // cancelView may have set this while no display was pending. Left at 1, it would swallow the
    // display scheduled below.
    xray_view_cancel = 0;
    xray_state = 1;
    m_machine->stopAllActions();
    m_machine->runAction(moveToDesign(1.5f, kMachineOver));
    // The machine needs 1.5 s to arrive, so the view opens half a second after it has stopped.
    scheduleOnce(engine::scheduleSelector(&XrayTool::xrayBrainDisplay), 2.0f);
}

void XrayTool::cancelView()
{
    m_view->setVisible(false);
    // The flag doesn't unschedule anything: a pending xrayBrainDisplay still runs, sees it and
    // returns without showing the view.
    xray_view_cancel = 1;
}

void XrayTool::xrayBrainDisplay(float)
{
    QelSound::stopAllEffects();
    if (xray_view_cancel == 1)
    {
        m_view->setVisible(false);
        // A cancel counts for one display only, so it is used up here.
        xray_view_cancel = 0;
        return;
    }
    for (int k = 0; k < 2; ++k)
    {
        placeAt(m_backgrounds[k], kBackgroundAt[k]);
        m_backgrounds[k]->setVisible(true);
    }
    // xrayHide moves the view to the parking place, so its position has to be taken from the brain
    // again at each display.
    m_view->setPosition(m_faces.view().part(BrainTopView::Brain)->getPosition());
    m_view->setVisible(true);
    // A vessel repaired on an earlier visit of the x-ray shows repaired; one still torn offers
    // its loose parts again, so the treatment can still be finished.
    for (int vessel = 0; vessel < 2; ++vessel)
    {
        if (vesselRepaired(vessel))
        {
            m_repaired[vessel]->setVisible(true);
            placeAt(m_repaired[vessel], kRepairedShownAt[vessel]);
        }
        else
        {
            placeLooseParts(vessel);
            m_repaired[vessel]->setVisible(false);
        }
    }
    startDripping();
    // Brought again with nothing left to mend: it shows the mended vessels and goes, as it does
    // after the last mend, instead of keeping the scene's buttons away.
    if (vesselRepaired(0) && vesselRepaired(1))
        finish();
}

void XrayTool::placeLooseParts(int vessel)
{
    int upper = 2 * vessel, lower = 2 * vessel + 1;
    placeAt(m_parts[upper], kPartAt[upper]);
    // Only the lower parts have a second place for the tall layout. The upper ones lie the same in
    // both.
    placeAt(m_parts[lower], checkwinsize == 1 ? kTallLowerAt[vessel] : kPartAt[lower]);
}

void XrayTool::startDripping()
{
    float viewY = m_view->getPosition().y;
    for (int i = 0; i < kDrops; ++i)
    {
        QelImage* drop = m_drops[i];
        // Tear and vessel both follow from the index: drop 9 belongs to tear 2, and 2 / 2 makes
        // that vessel 1.
        int tear = i / 4;
        // Drops of a repaired vessel stay parked; the others start at their tear, not wherever an
        // earlier drip was cut short.
        engine::Vec2 from =
            vesselRepaired(tear / 2) ? drop->getPosition() : designPoint(kTearAt[tear].x, kTearAt[tear].y);
        float wait = 0, fade = 0;
        dripTiming(tear, &wait, &fade);
        drop->stopAllActions();
        drop->setPosition(from);
        drop->setOpacity(255);
        // The fall takes 1 s but the fade 1.2 or 2 s, so a drop rests at the bottom until it has
        // faded.
        auto* fall = QelSpawn::applySpawn(QelMoveTo::applyMove(1.0f, from.x, viewY - 208 * layoutFy()),
                                          QelFadeOut::applyFadeOut(fade), nullptr);
        // While hidden, the drop jumps back to its tear and regains its opacity, ready for the
        // next round. The wait is drawn once per display, so a drop keeps its own rhythm: at tear
        // 0 a wait of 2 s gives a round of 2 + 1.2 + 0.3 = 3.5 s.
        auto* back = QelSpawn::applySpawn(QelMoveTo::applyMove(0, from), QelFadeIn::applyFadeIn(0.3f), nullptr);
        drop->runAction(QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
            QelDelayTime::applyDelayTime(wait), QelShow::create(), fall, QelHide::create(), back, nullptr)));
    }
}

void XrayTool::touchBegan(const ToolTouch& touch)
{
    // partUnderMove measures each move of the touch against this starting point, not against the
    // move before.
    touch_start_x = truncatedTouchX(touch.point.x);
}

XrayTool::Part XrayTool::partUnderMove(engine::Vec2 touch) const
{
    float startX = static_cast<float>(touch_start_x);
    for (int k = 0; k < PartCount; ++k)
    {
        bool upper = k % 2 == 0;
        // Upper parts answer only to the right of the starting point and lower parts only to its
        // left. With a start at 300, a move at 310 can pick an upper part, one at 290 a lower
        // part, and one at 300 picks nothing.
        bool rightWay = upper ? touch.x > startX : touch.x < startX;
        // Where boxes overlap, the lowest index wins. Parts of a mended vessel are skipped through
        // their flag.
        if (vessel_flag[k] == 0 && rightWay && m_parts[k]->boundingBox().containsPoint(touch))
            return static_cast<Part>(k);
    }
    // PartCount stands for "no part", and touchMoved checks for it before using the result as an
    // index.
    return PartCount;
}

bool XrayTool::touchMoved(const ToolTouch& touch)
{
    if (xray_state != 1)
        return false;
    Part chosen = partUnderMove(touch.point);
    if (chosen != PartCount)
        stretch(chosen);
    return false;
}

void XrayTool::stretch(Part which)
{
    QelImage* picture = m_parts[which];
    // The size is tested before it grows, so the repair comes on the move after the limit was
    // passed. A part that starts at the layout scale gains 0.01 a move and is past 1.2 after about
    // 21 moves. Stretching either part of a vessel is enough: parts 2 and 3 both lead to vessel 1.
    if (picture->getScaleY() > kRepairedScale * layoutScale())
        repair(which / 2);
    picture->setScaleY(picture->getScaleY() + 0.01f * layoutScale());
}

void XrayTool::repair(int vessel)
{
    QelSound::playEffect("vessele_repair_sound.mp3");
    toolBurst(m_context.toolLayer(), "starsExplosion.plist",
              designPoint(kRepairStars[vessel].x, kRepairStars[vessel].y), 200);
    for (int i = 8 * vessel; i < 8 * vessel + 8; ++i)
    {
        // The endless drip must be stopped before parking, or its next step would move the drop
        // again. For vessel 1 these are drops 8 to 15.
        m_drops[i]->stopAllActions();
        placeAt(m_drops[i], kToolParked);
    }
    QelImage* repaired = m_repaired[vessel];
    repaired->setVisible(true);
    placeAt(repaired, kRepairedShownAt[vessel]);
    repaired->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.4f), QelShow::create(), nullptr));
    placeAt(m_parts[2 * vessel], kToolParked);
    placeAt(m_parts[2 * vessel + 1], kToolParked);
    // Both flags are set together, so neither part can be picked again and this vessel isn't
    // repaired a second time.
    vessel_flag[2 * vessel] = vessel_flag[2 * vessel + 1] = 1;
}

void XrayTool::touchEnded(const ToolTouch&)
{
    // The touch that brought the x-ray ends before the view shows; that one finishes nothing.
    if (xray_state != 1 || !m_view->isVisible() || !vesselRepaired(0) || !vesselRepaired(1))
        return;
    finish();
}

void XrayTool::finish()
{
    // State 2 shuts out further moves and releases, so finish can't be started again by a touch
    // while the mended vessels are still on show.
    xray_state = 2;
    m_context.menuHidden(false);
    // The board is ticked once a visit, however often the mended vessels are shown.
    if (xray_reward_armed)
    {
        xray_reward_armed = false;
        m_context.completeTreatment(12, 1.0f);
    }
    // The delay leaves the mended vessels in sight for 2 s before everything goes.
    scheduleOnce(engine::scheduleSelector<XrayTool>(&XrayTool::xrayHide), 2.0f);
}

void XrayTool::xrayHide()
{
    // The repair flags and the reward flag are left alone, so a later visit shows the vessels as
    // they were left. A display still pending is not stopped here either; that is what cancelView
    // is for.
    xray_state = 0;
    m_context.menuHidden(false);
    m_machine->stopAllActions();
    m_machine->runAction(moveToDesign(1.2f, aboveWindow(kMachineAway)));
    m_context.showToolInSlot(kSlot);
    m_view->setVisible(false);
    m_view->runAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(0.2f), moveToDesign(0.1f, kToolParked), nullptr));
    for (QelImage* drop : m_drops)
    {
        // The drips repeat forever and include a step that shows the drop, so hiding alone would
        // not last. The drops keep their place, since startDripping sets those of a torn vessel
        // back to their tear.
        drop->stopAllActions();
        drop->setVisible(false);
    }
    for (QelImage* picture : {m_backgrounds[0], m_backgrounds[1], m_parts[0], m_parts[1], m_parts[2], m_parts[3],
                              m_repaired[0], m_repaired[1]})
        placeAt(picture, kToolParked);
    slideHint(m_hint, false);
}
