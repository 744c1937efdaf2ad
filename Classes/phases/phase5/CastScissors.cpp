#include "Classes/phases/phase5/CastScissors.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelButtonImage.h"
#include "Classes/kit/QelCallFunc.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/phase5/CastColouringView.h"
#include "Classes/phases/phase5/CastStars.h"
#include "Classes/phases/phase5/CastState.h"
#include "Classes/treatment/PictureNames.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"

namespace
{

const char* const kKnife = "knife.png";
/// What the knife shows while the scissors are out of it.
const char* const kEmptySlot = "playarea_button_0.png";
const char* const kCutLog = "Scissor_FlagScissor_FlagScissor_FlagScissor_FlagScissor_Flag";
const engine::Vec2 kKnifeAt{568, 120};
/// Each snip over the cast takes this much opacity off it; at or below kCutBelow it comes off.
constexpr int kFadeStep = 5;
constexpr int kCutBelow = 10;
/// A tap on the knife shows the scissors snipping this far above it, this long.
const engine::Vec2 kShownAboveKnife{568, 200};
constexpr float kShownSeconds = 1.0f;
constexpr int kShowTag = 1;

engine::Action* snipping()
{
    return QelRepeatForever::applyRepeatForever(
        QelFrameAnimation::applyFrame(0.2f, pictureNames({"ani02.png", "ani01.png"})));
}

} // namespace

void CastScissors::create()
{
    m_scissors = windowScaledPicture(m_context.toolLayer(), "ani01.png", kToolParked, 700);
    m_scissors->runAction(snipping());
}

void CastScissors::Scissor_Selected(engine::Object*)
{
    engine::log("Scissor_SelectedScissor_SelectedScissor_Selected");
    endTapShow();
    m_dragged = false;
    QelSound::playEffect("button sound.mp3");
    m_snips.push_back(QelSound::playEffect("Scissor.m4a", true));
    m_cast.colour_active = 0;
    m_cast.scissor_mode = 1;
    QelButtonImage* knife = m_view.knifeItem();
    knife->stopAllActions();
    knife->runAction(CastColouringView::buttonPulse());
    knifeShows(kEmptySlot);
    m_scissors->setVisible(true);
    m_view.brushAtRest();
}

void CastScissors::knifeShows(const char* picture)
{
    QelButtonImage* knife = m_view.knifeItem();
    knife->changeNormalImage(picture);
    knife->changeSelectedImage(picture);
}

bool CastScissors::touchMoved(const ToolTouch& touch)
{
    if (m_cast.scissor_mode != 1)
        return false;
    m_dragged = true;
    engine::log("%s", kCutLog);
    m_scissors->setPosition(touch.point);
    if (m_cast.cut_done != 0)
        return false;
    engine::log("%s", kCutLog);
    QelImage* cast = m_view.bigCast();
    if (!cast || !boxesMeet(m_scissors, cast))
        return false;
    if (cast->getOpacity() >= kCutBelow)
        m_view.fadeCast(static_cast<std::uint8_t>(cast->getOpacity() - kFadeStep));
    else
        cut();
    return false;
}

void CastScissors::cut()
{
    QelSound::stopAllEffects();
    m_snips.clear();
    QelImage* cast = m_view.bigCast();
    castStarsBurst(m_context, cast->getPosition());
    m_scissors->stopAllActions();
    m_scissors->imageChange("ani01.png");
    m_scissors->runAction(glideHomeAndHide(1.0f, 0.3f, kKnifeAt));
    knifeShows(kKnife);
    m_cast.scissor_mode = 0;
    m_cast.cut_done = 1;
    cast->setVisible(false);
    if (m_cast.patientCast)
        m_cast.patientCast->setVisible(false);
    m_view.dropStrokesAndMask();
}

void CastScissors::touchEnded(const ToolTouch&)
{
    // A tap on the knife: the scissors come out above it and snip for a moment, so the child sees
    // what is in there to drag.
    bool tapped = m_cast.scissor_mode == 1 && !m_dragged;
    m_cast.scissor_mode = 0;
    if (tapped)
    {
        showAboveKnife();
        return;
    }
    if (m_scissors->getActionByTag(kShowTag))
        return;
    putBack();
    QelSound::stopAllEffects();
}

void CastScissors::showAboveKnife()
{
    placeAt(m_scissors, kShownAboveKnife);
    auto* back = QelSequence::applySequence(QelDelayTime::applyDelayTime(kShownSeconds),
                                            QelCallFunc::create(this, engine::callbackSelector(&CastScissors::putBack)),
                                            nullptr);
    back->setTag(kShowTag);
    m_scissors->runAction(back);
}

void CastScissors::endTapShow()
{
    if (!m_scissors->getActionByTag(kShowTag))
        return;
    m_scissors->stopActionByTag(kShowTag);
    putBack();
}

void CastScissors::putBack()
{
    placeAt(m_scissors, kToolParked);
    knifeShows(kKnife);
    for (unsigned int snip : m_snips)
        QelSound::stopEffect(snip);
    m_snips.clear();
}

void CastScissors::sceneExit()
{
    // Sounds outlive scenes: a loop still snipping would go on in the next one.
    for (unsigned int snip : m_snips)
        QelSound::stopEffect(snip);
    m_snips.clear();
}
