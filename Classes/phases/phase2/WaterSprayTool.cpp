/*
 * While the spray is out, every finger move within the limit changes the head a little: dust
 * fades, water patches grow more opaque and hidden drips start to fall. All three live in the
 * shared CleaningState, as do the flags that arm the rewards. Taking the spray out arms its own
 * reward; the release reads the patches, may arm the dryer's reward, may give this one, and puts
 * the spray away at once.
 */
#include "Classes/phases/phase2/WaterSprayTool.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/phase2/BrainTopFaces.h"
#include "Classes/phases/phase2/CleaningState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/PictureNames.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/core/Random.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace
{

constexpr int kSlot = 1;
constexpr int kBoardIndex = 6;
/// The injection's slot, whose entry putting the spray away restores.
constexpr int kInjectionSlot = 0;
/// Right of this the finger would carry the sprayer off the head.
constexpr int kRightLimit = 515;
/// Where the sprayer waits, off the window on the left.
const engine::Vec2 kSprayerAway{-500, 580};

engine::Action* streamFlow()
{
    std::vector<std::string> files;
    for (int k = 1; k <= 12; ++k)
        files.push_back("WaterDrop" + std::to_string(k) + "_Animation.png");
    return QelRepeatForever::applyRepeatForever(QelFrameAnimation::applyFrame(0.2f, pictureNames(files)));
}

} // namespace

WaterSprayTool::WaterSprayTool(ToolContext& context, CleaningState& cleaning, BrainTopFaces& faces)
    : HintedTool(context, cleaning, faces, kSlot, "water.png")
{
}

void WaterSprayTool::SprayCreate()
{
    engine::Node* layer = m_context.toolLayer();
    m_sprayer = designScaledPicture(layer, "Water_sprayer.png", kSprayerAway, 5);
    m_sprayer->applyFlipX(true);
    m_sprayer->applyAnchorPoint(0.9f, 0.6f);
    m_stream = designScaledPicture(layer, "WaterDrop1_Animation.png", {10000, 740}, 5);
    m_stream->applyAnchorPoint(0.1f, 1.0f);
    m_stream->setVisible(false);
    // The flow loops for as long as the stream exists; the tool only shows, hides and moves the
    // picture and never has to restart it.
    m_stream->runAction(streamFlow());
    m_cleaning.createDrips(m_context.patientLayer());
}

void WaterSprayTool::takeOut(const ToolTouch& touch)
{
    m_context.menuHidden(true);
    sprayAction();
    m_washSound = QelSound::playEffect("wash_sound.mp3", true);
    // The sprayer jumps from off the window straight to the finger; the stream follows with the
    // first move, in spray().
    m_sprayer->setPosition(touch.point);
}

void WaterSprayTool::sprayAction()
{
    m_faces.bothered();
    // Every new wash may be rewarded again.
    m_cleaning.sprayRewardArmed = true;
    m_active = true;
    m_sprayer->stopAllActions();
    m_sprayer->runAction(toolHop(0.1f));
    m_context.showSlotEmpty(kSlot);
    showHint();
    // Patches dried again may be wetted again.
    for (WaterPatch& patch : m_cleaning.water)
        if (patch.picture->getOpacity() < 15)
            patch.wetAllowed = 1;
}

bool WaterSprayTool::touchMoved(const ToolTouch& touch)
{
    if (!m_active)
        return false;
    // At exactly 515 the spray still works; further right, sprayer and stream stay where the last
    // move left them.
    if (touch.x > kRightLimit)
        return true;
    spray(touch);
    return false;
}

void WaterSprayTool::spray(const ToolTouch& touch)
{
    m_stream->setVisible(true);
    engine::Vec2 at = touch.point;
    m_sprayer->setPosition(at);
    // The stream's anchor is on its top edge, so the water hangs down from this point.
    m_stream->setPosition(at + designOffset(63, 167));
    // Washing is counted in moves, not in time: dust at 255 needs 255 / 5 = 51 touching moves to
    // reach 0, where the opacity check stops it.
    for (QelImage* dust : m_cleaning.dust)
        if (boxesMeet(dust, m_stream) && dust->getOpacity() > 0)
            dust->applyAlpha(dust->fetchAlpha() - 5);
    for (WaterPatch& patch : m_cleaning.water)
    {
        if (!boxesMeet(patch.picture, m_stream) || patch.picture->getOpacity() >= 255 || patch.wetAllowed != 1)
            continue;
        // From 0, a patch passes 250 after 84 touching moves, at 84 * 3 = 252, and is then closed
        // with 10 so that it takes no more water.
        patch.picture->applyAlpha(patch.picture->fetchAlpha() + 3);
        if (patch.picture->getOpacity() > 250)
            patch.wetAllowed = 10;
    }
    // A falling drip is visible and is left alone. One in the pause of its loop is hidden, so a
    // move over it starts the pause anew.
    for (QelImage* drip : m_cleaning.drips)
        if (boxesMeet(drip, m_stream) && !drip->isVisible())
            startDripping(drip);
}

void WaterSprayTool::startDripping(QelImage* drip)
{
    // Without this, a drip caught in its pause would run a second loop beside the first.
    drip->stopAllActions();
    engine::Vec2 at = drip->getPosition();
    // A pause of one to four whole seconds, drawn once: each drip keeps its own rhythm.
    float pause = static_cast<float>((engine::Random::next() & 3) + 1);
    auto* fall = QelSpawn::applySpawn(QelMoveTo::applyMove(1.0f, at.x, at.y - 45 * layoutFy()),
                                      QelFadeOut::applyFadeOut(1.0f), nullptr);
    // The way back happens while the drip is hidden, so only the fall is seen. With a pause of 2
    // s, one round takes 2 + 1 + 0.3 = 3.3 s.
    auto* back = QelSpawn::applySpawn(QelMoveTo::applyMove(0, at), QelFadeIn::applyFadeIn(0.3f), nullptr);
    drip->runAction(QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelDelayTime::applyDelayTime(pause), QelShow::create(), fall, QelHide::create(), back, nullptr)));
}

void WaterSprayTool::touchEnded(const ToolTouch&)
{
    if (m_active)
        release();
}

void WaterSprayTool::release()
{
    // Ends the looping wash sound.
    QelSound::stopAllEffects();
    m_washSound = 0;
    m_stream->setVisible(false);
    hideHint();
    // Water left behind is worth drying again.
    if (m_cleaning.anyWaterAbove(50))
        m_cleaning.dryerRewardArmed = true;
    // A dry patch gets past 200 after 67 touching moves (67 * 3 = 201). Clearing the flag makes
    // one wash pay once; the next sprayAction() sets it again.
    if (m_cleaning.everyWaterAbove(200) && m_cleaning.sprayRewardArmed)
    {
        starsAtBrain();
        m_cleaning.sprayRewardArmed = false;
        m_context.menuHidden(false);
        m_context.completeTreatment(kBoardIndex, 1.0f);
    }
    m_context.menuHidden(false);
    backInBag();
    sprayHide();
}

void WaterSprayTool::sprayHide()
{
    m_context.showToolInSlot(kInjectionSlot);
    placeAt(m_sprayer, kSprayerAway);
    placeAt(m_stream, kToolParked);
    // Moves and releases are ignored from here until sprayAction() runs again.
    m_active = false;
}

void WaterSprayTool::sceneExit()
{
    stopLoop(m_washSound);
}
