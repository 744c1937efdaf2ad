#include "engine/transitions/TransitionGridEffect.h"

#include "engine/actions/Easing.h"
#include "engine/grid/GridAction.h"
#include "engine/render/GridBase.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace engine
{

TransitionGridEffect* TransitionGridEffect::create(float durationSeconds, Scene* inScene, GridAction* effect,
                                                   bool eased, const std::string& name)
{
    if (!effect)
        return nullptr;
    TransitionGridEffect* transition = created(new TransitionGridEffect(), durationSeconds, inScene, name);
    if (transition)
        transition->setEffect(effect, eased);
    return transition;
}

void TransitionGridEffect::setEffect(GridAction* effect, bool eased)
{
    m_effect = effect;
    m_eased = eased;
}

void TransitionGridEffect::startEffect()
{
    if (!getOutScene() || !m_effect)
        return;
    m_effect->startWithTarget(getOutScene());
    // The old scene is only turned away as a whole: it is drawn into the grid's picture once and
    // that picture is deformed every frame, instead of the whole scene being drawn anew each time
    // (it takes no touches and is leaving; what it would still animate is not missed). The
    // picture goes into the target the last change used, when there is one.
    if (GridBase* grid = getOutScene()->getGrid())
    {
        grid->setKeepsCapture(true);
        Size size = grid->getCaptureSize();
        Ref<RenderTarget> spare = Director::getInstance().takeSpareTarget(static_cast<int>(std::ceil(size.width)),
                                                                          static_cast<int>(std::ceil(size.height)));
        grid->useTarget(spare.get());
    }
    m_effectRunning = true;
}

void TransitionGridEffect::updateEffect(float t)
{
    if (m_effectRunning)
        m_effect->update(m_eased ? static_cast<float>(easing::rateInOut(t, 2)) : t);
}

void TransitionGridEffect::restoreScenes()
{
    if (m_effectRunning)
    {
        m_effectRunning = false;
        if (GridBase* grid = getOutScene() ? getOutScene()->getGrid() : nullptr)
            Director::getInstance().keepSpareTarget(grid->getTarget());
        m_effect->stop();
    }
    TransitionScene::restoreScenes();
}

void TransitionGridEffect::drawAhead(Renderer& renderer)
{
    if (m_effectRunning && getOutScene())
        getOutScene()->captureHalfAhead(renderer, AffineTransform::identity());
}

void TransitionGridEffect::drawScenes(Renderer& renderer)
{
    drawScene(renderer, getInScene());
    drawScene(renderer, getOutScene());
}

} // namespace engine
