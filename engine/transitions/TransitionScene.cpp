#include "engine/transitions/TransitionScene.h"

#include "engine/actions/ActionInterval.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

#include <utility>

namespace engine
{

namespace
{
/// Drives a transition's effect from 0 to 1 over its duration, on the director's clock.
class TransitionDriver : public ActionInterval
{
public:
    TransitionDriver(float durationSeconds, TransitionScene* transition)
        : ActionInterval(durationSeconds), m_transition(transition)
    {
    }
    void update(float t) override { m_transition->setProgress(t); }

private:
    TransitionScene* m_transition; // the action runs on the transition, which outlives it
};
} // namespace

TransitionScene::~TransitionScene() = default;

bool TransitionScene::init(float durationSeconds, Scene* inScene, std::string name)
{
    Scene* running = Director::getInstance().getRunningScene();
    auto* underWay = dynamic_cast<TransitionScene*>(running);
    if (!inScene || inScene == running || (underWay && underWay->getInScene() == inScene))
    {
        logError("transition %s: needs a new scene other than the running one", name.c_str());
        return false;
    }
    m_duration = durationSeconds > 0 ? durationSeconds : 0;
    m_inScene = inScene;
    m_outScene = running;
    m_name = std::move(name);
    if (underWay)
    {
        // The change already under way is cut short: its new scene is what this one turns away.
        m_outScene = underWay->getInScene();
        m_replaced = underWay;
    }
    return true;
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    if (m_replaced)
    {
        m_replaced->abandon();
        m_replaced.reset();
    }
    Director::getInstance().getTouchDispatcher().setDispatchEvents(false);
    if (m_outScene)
        m_outScene->onExitTransitionDidStart();
    m_inScene->onEnter();
    m_started = true;
    startEffect();
    setProgress(0);
    auto* done = CallFunc::create(this, callbackSelector(&TransitionScene::finish));
    runAction(Sequence::createWithTwoActions(autoreleased(new TransitionDriver(m_duration, this)), done));
}

void TransitionScene::setProgress(float t)
{
    m_progress = t;
    updateEffect(t);
}

void TransitionScene::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    restoreScenes();
    Director::getInstance().replaceScene(m_inScene.get());
}

void TransitionScene::onExit()
{
    Scene::onExit();
    Director::getInstance().getTouchDispatcher().setDispatchEvents(true);
    if (!m_started)
        return;
    if (m_outScene)
        m_outScene->onExit();
    if (m_finished)
    {
        m_inScene->onEnterTransitionDidFinish();
        return;
    }
    // Replaced by some other scene before the end: the in-scene will never be shown.
    restoreScenes();
    m_inScene->onExitTransitionDidStart();
    m_inScene->onExit();
    m_inScene->cleanup();
}

void TransitionScene::cleanup()
{
    Scene::cleanup();
    if (m_started && m_outScene)
        m_outScene->cleanup();
}

void TransitionScene::abandon()
{
    // The director drops a transition replaced by another without exiting it; what it entered
    // and was to exit is ended here, except the in-scene, which the new transition now shows.
    Scene::onExit();
    Scene::cleanup();
    restoreScenes();
    if (m_started && m_outScene)
    {
        m_outScene->onExit();
        m_outScene->cleanup();
    }
    m_outScene.reset();
    m_started = false;
}

void TransitionScene::restore(Scene* scene)
{
    if (!scene)
        return;
    scene->setPosition(Vec2(0, 0));
    scene->setScale(1);
    scene->setRotation(0);
    scene->setAnchorPoint(Vec2(0.5f, 0.5f));
    scene->setVisible(true);
    scene->setGrid(nullptr);
}

void TransitionScene::restoreScenes()
{
    restore(m_inScene.get());
    restore(m_outScene.get());
}

void TransitionScene::draw(Renderer& renderer, const AffineTransform&)
{
    drawScenes(renderer);
}

void TransitionScene::drawScenes(Renderer& renderer)
{
    drawScene(renderer, m_outScene.get());
    drawScene(renderer, m_inScene.get());
}

void TransitionScene::drawScene(Renderer& renderer, Scene* scene)
{
    if (scene)
        scene->visit(renderer, AffineTransform::identity());
}

} // namespace engine
