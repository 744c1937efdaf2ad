#include "engine/scene/Director.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"
#include "engine/core/TypeName.h"
#include "engine/input/Touch.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/resources/SceneResources.h"
#include "engine/scene/Scene.h"
#include "engine/textures/TextureCache.h"

#include <memory>
#include <typeinfo>

namespace engine
{

namespace
{
/// The scene a player sees in `scene`: the one a transition brings in, else the scene itself.
Scene* shownOf(Scene* scene)
{
    return scene && scene->isTransition() && scene->getInScene() ? scene->getInScene() : scene;
}
} // namespace

Director::Director()
{
    // Touches report drawing coordinates through the director's current design size.
    Touch::setViewToDrawing([](Vec2 viewPoint) { return Director::getInstance().convertToGL(viewPoint); });
}

Director::~Director() = default;

void Director::runWithScene(Scene* scene)
{
    SceneResources::shared().endBuild();
    if (!scene || m_running)
    {
        ENGINE_ASSERT(scene && !m_running, "runWithScene needs a scene and no running scene");
        return;
    }
    pushScene(scene);
    m_ended = false;
}

void Director::replaceScene(Scene* scene)
{
    SceneResources::shared().endBuild();
    if (!scene)
        return;
    if (m_stack.empty())
    {
        runWithScene(scene);
        return;
    }
    m_cleanupRunning = true;
    m_stack.back() = Ref<Scene>(scene);
    m_next = scene;
    m_replacing = true;
}

bool Director::cancelSceneChange()
{
    if (!m_next || !m_replacing || !m_running || m_stack.empty())
        return false;
    log("The scene change to %s is cancelled", sceneNameOf(shownOf(m_next.get())).c_str());
    m_stack.back() = m_running;
    Ref<Scene> dropped = std::move(m_next);
    m_replacing = false;
    dropped->cleanup();                  // its timers and actions, waiting for it to enter, would keep it alive
    SceneResources::shared().dropMade(); // read by the dropped scene only
    return true;
}

void Director::pushScene(Scene* scene)
{
    SceneResources::shared().endBuild();
    if (!scene)
        return;
    m_cleanupRunning = false;
    m_stack.emplace_back(scene);
    m_next = scene;
    m_replacing = false;
}

void Director::popScene()
{
    if (m_stack.empty())
        return;
    m_stack.pop_back();
    if (m_stack.empty())
    {
        end();
        return;
    }
    m_cleanupRunning = true;
    m_next = m_stack.back();
    m_replacing = false;
}

void Director::popToRootScene()
{
    if (m_stack.size() <= 1)
        return;
    m_stack.resize(1);
    m_cleanupRunning = true;
    m_next = m_stack.back();
    m_replacing = false;
}

void Director::end()
{
    m_purgePending = true;
}

void Director::pause()
{
    m_paused = true;
}

void Director::resume()
{
    m_paused = false;
}

void Director::startAnimation()
{
    m_animating = true;
}

void Director::stopAnimation()
{
    m_animating = false;
}

void Director::setAnimationInterval(double seconds)
{
    if (seconds > 0)
        m_animationInterval = seconds;
}

void Director::setProjection(Projection projection)
{
    m_projection = projection;
}

Size Director::getWinSize() const
{
    return m_view.getDesignResolutionSize();
}

Vec2 Director::convertToGL(Vec2 viewPoint) const
{
    return {viewPoint.x, getWinSize().height - viewPoint.y};
}

Vec2 Director::convertToUI(Vec2 glPoint) const
{
    return {glPoint.x, getWinSize().height - glPoint.y};
}

Ref<RenderTarget> Director::takeSpareTarget(int width, int height)
{
    if (!m_spareTarget || m_spareTarget->getWidth() != width || m_spareTarget->getHeight() != height)
        return {};
    return std::move(m_spareTarget);
}

void Director::keepSpareTarget(RenderTarget* target)
{
    if (target)
        m_spareTarget = target;
}

void Director::queueTouch(TouchPhase phase, int id, Vec2 viewPoint)
{
    // In the background the game is not on screen: nothing there can be aimed at. A finger that
    // was down when it left may still be lifted, so that it is not stuck down on return.
    if (!m_animating && (phase == TouchPhase::Began || phase == TouchPhase::Moved))
        return;
    QueuedInput input;
    input.phase = phase;
    input.id = id;
    input.point = viewPoint;
    m_input.push_back(input);
}

void Director::queueBackKey()
{
    if (!m_animating)
        return;
    QueuedInput input;
    input.back = true;
    m_input.push_back(input);
}

void Director::deliverInput()
{
    std::vector<QueuedInput> input;
    input.swap(m_input);
    for (const QueuedInput& event : input)
    {
        if (event.back)
            deliverBackKey();
        else
            deliverTouch(event);
    }
}

void Director::deliverBackKey()
{
    // A scene change still to come is what the back key takes back; one under way (a
    // transition) takes no key, as it takes no touch, so that no third scene is made meanwhile.
    if (cancelSceneChange() || (m_running && m_running->isTransition()))
        return;
    m_keypadDispatcher.dispatchBack();
}

void Director::deliverTouch(const QueuedInput& input)
{
    Ref<Touch> touch;
    for (const Ref<Touch>& t : m_touches)
        if (t->getId() == input.id)
            touch = t;
    if (input.phase == TouchPhase::Began)
    {
        if (touch)
            return; // a second down for a finger already down is ignored
        touch = Ref<Touch>::adopt(new Touch(input.id));
        touch->setStart(input.point);
        m_touches.push_back(touch);
    }
    else if (!touch)
        return; // moves and ups of a finger we never saw go nowhere
    else
        touch->setTouchInfo(input.point);
    if (input.phase == TouchPhase::Ended || input.phase == TouchPhase::Cancelled)
        for (auto it = m_touches.begin(); it != m_touches.end(); ++it)
            if (*it == touch.get())
            {
                m_touches.erase(it);
                break;
            }
    m_touchDispatcher.dispatch({touch.get()}, input.phase);
}

bool Director::mainLoop(float dt, bool draw)
{
    if (m_purgePending)
    {
        purge();
        return false;
    }
    if (!m_animating)
        return false;
    ++m_frames;
    m_totalTime += dt;
    m_scheduler.beginFrame();
    m_actionManager.beginFrame();
    MainThreadQueue::shared().runPending();
    deliverInput();
    if (!m_paused)
    {
        m_scheduler.update(dt);
        m_actionManager.update(dt);
    }
    bool sceneChanged = m_next.get() != nullptr;
    if (m_next)
        setNextScene();
    AutoreleasePool::shared().drain();
    // What the scenes gone took with them: pictures that no scene shows any more are let go, but
    // for those preloaded for the scene shown or one to come (kept decoded by the cache).
    if (sceneChanged)
        TextureCache::getInstance().removeUnusedTextures();
    TextureCache::getInstance().collectPreloads();
    bool drawn = false;
    if (draw && m_renderer && windowShowsThisFrame())
        drawAhead();
    else if (draw && m_renderer)
    {
        drawScene();
        drawn = m_renderer->changedLastFrame(); // a frame that changed no pixel is not presented
    }
    SceneResources::shared().endFrame();
    return drawn;
}

bool Director::windowShowsThisFrame() const
{
    // The frame that builds a scene and starts a page curl would draw the old scene whole, which
    // the last picture already shows: keeping that picture leaves the frame to the building and
    // to capturing the old scene for the turn off screen (see drawAhead).
    return m_running && m_lastPictured && m_running->showsOnlyOutScene() &&
           m_running->getOutScene() == m_lastPictured && m_renderer->holdsLastFrame();
}

void Director::drawAhead()
{
    // The frame the window keeps costs the building and the old scene's capture, which would
    // otherwise fall on the first frame in which the page moves, together with its new scene.
    // No frame begins, so the state one starts from is set here.
    m_renderer->setColorMask(ColorMask());
    m_renderer->setDepthTest(false);
    m_running->drawAhead(*m_renderer);
}

void Director::setNextScene()
{
    Ref<Scene> next = std::move(m_next);
    m_replacing = false;
    Ref<Scene> old = m_running;
    bool nextIsTransition = next->isTransition();
    // A transition that ends hands over the scene it has already entered; any other change made
    // while a transition runs replaces the transition like a plain scene.
    bool handedOver = old && old->isTransition() && old->getInScene() == next.get();
    if (handedOver)
        SceneResources::shared().endLeaving(); // what it reads as it exits is still marked
    else
    {
        traceSceneChange(old.get(), next.get());
        rememberResourcesOf(old.get(), next.get());
        TextureCache::getInstance().releaseEarlierPreloads();
    }
    if (old && !nextIsTransition)
    {
        old->onExitTransitionDidStart();
        old->onExit();
        if (m_cleanupRunning)
            old->cleanup();
        if (!handedOver) // what a scene reads as it exits at once is its own
            SceneResources::shared().exited(sceneNameOf(shownOf(old.get())));
    }
    m_running = next;
    // The scene of the last picture is forgotten once it is not shown any more: it may go next.
    if (m_lastPictured != m_running.get() && m_lastPictured != m_running->getOutScene())
        m_lastPictured = nullptr;
    old.reset(); // the old scene and everything in it go here, unless pushed or in a transition
    if (!handedOver)
    {
        m_running->onEnter();
        m_running->onEnterTransitionDidFinish();
    }
}

void Director::rememberResourcesOf(Scene* old, Scene* next)
{
    SceneResources::shared().enterScene(sceneNameOf(shownOf(next)),
                                        next->isTransition() ? sceneNameOf(shownOf(old)) : std::string());
}

void Director::traceSceneChange(Scene* from, Scene* to)
{
    if (!Trace::isEnabled())
        return;
    // Transitions are named by the scene they bring in, on either side of a change.
    Scene* shown = shownOf(to);
    Trace::emit("scene", {{"from", from ? sceneNameOf(shownOf(from)) : std::string()},
                          {"to", sceneNameOf(shown)},
                          {"transition", to->isTransition() ? to->getTransitionName() : std::string("none")},
                          {"duration", static_cast<double>(to->getTransitionDuration())}});
}

void Director::drawScene()
{
    if (!m_renderer)
        return;
    m_renderer->beginFrame(Color4F{0, 0, 0, 1}); // also resets the 2-D projection of the design size
    if (m_running)
        m_running->visit(*m_renderer, AffineTransform::identity());
    m_renderer->endFrame();
    m_lastPictured = m_running && !m_running->isTransition() ? m_running.get() : nullptr;
}

void Director::purge()
{
    m_purgePending = false;
    reset();
    m_ended = true;
}

void Director::reset()
{
    if (m_running)
    {
        m_running->onExitTransitionDidStart();
        m_running->onExit();
        m_running->cleanup();
    }
    m_lastPictured = nullptr;
    m_spareTarget.reset();
    m_running.reset();
    m_next.reset();
    m_stack.clear();
    m_input.clear();
    m_touches.clear();
    m_touchDispatcher.removeAllDelegates();
    m_scheduler.unscheduleAll();
    m_actionManager.removeAllActions();
    AutoreleasePool::shared().drain();
    m_paused = false;
    m_animating = true;
    m_ended = false;
    m_hasView = false; // a game started again after a reset launches anew
    m_frames = 0;
    m_totalTime = 0;
}

std::string classNameOf(const Node* node)
{
    return node ? unqualifiedClassName(typeid(*node).name()) : std::string();
}

std::string sceneNameOf(const Scene* scene)
{
    if (!scene)
        return {};
    const auto& children = scene->getChildren();
    return children.empty() ? classNameOf(scene) : classNameOf(children.front());
}

} // namespace engine
