#include "Classes/treatment/Celebration.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/kit/QelSound.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"

namespace
{

/// Above everything the scene shows, the board and the light overlay included.
constexpr int kConfettiZ = 900;
/// The confetti falls from just over the window's top edge, across its whole width.
const engine::Vec2 kConfettiFrom{384, 1050};
constexpr int kNudgeTag = 0x5ced;

/// A button's nudge, for ever: a pause, then a hop up and back to its present scale.
engine::Action* nudge(engine::Node* item)
{
    float sx = item->getScaleX(), sy = item->getScaleY();
    auto* hop = QelSequence::applySequence(
        QelDelayTime::applyDelayTime(1.0f), QelScaleTo::applyScale(0.15f, sx * 1.25f, sy * 1.25f),
        QelScaleTo::applyScale(0.15f, sx * 0.95f, sy * 0.95f), QelScaleTo::applyScale(0.1f, sx, sy), nullptr);
    engine::Action* forever = QelRepeatForever::applyRepeatForever(hop);
    forever->setTag(kNudgeTag);
    return forever;
}

} // namespace

void Celebration::celebrate()
{
    // The cheer comes once the touch that finished the scene is handled: a scene may silence its
    // effects as a touch ends, and the cheer must not be cut by the touch that earned it.
    scheduleOnce(engine::scheduleSelector(&Celebration::cheer), 0);
    engine::Node* layer = getParent();
    if (layer)
    {
        engine::Vec2 from = designPoint(kConfettiFrom.x, kConfettiFrom.y);
        QelParticle* confetti = QelParticle::particleAdd(nullptr, "confetti.plist", from.x, from.y);
        scaleToWindow(confetti);
        confetti->setAutoRemoveOnFinish(true);
        layer->addChild(confetti, kConfettiZ);
    }
    if (m_happiestFace)
        m_happiestFace();
    if (m_settingsItem && !m_nudging)
        m_settingsItem->runAction(nudge(m_settingsItem));
    m_nudging = true;
}

void Celebration::cheer(float)
{
    QelSound::playLastingEffect("cheer.mp3");
}

void Celebration::panelOpening(engine::Node* leadsOn)
{
    if (!m_nudging)
        return;
    m_nudging = false;
    m_settingsItem->stopActionByTag(kNudgeTag);
    if (leadsOn && !leadsOn->getActionByTag(kNudgeTag))
        leadsOn->runAction(nudge(leadsOn));
}
