#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/View.h"
#include "engine/scene/ActionManager.h"
#include "engine/scheduler/Scheduler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class Renderer;
class RenderTarget;
class Scene;
class Touch;

enum class Projection
{
    TwoD,
    ThreeD
};

/// The one director of the process: runs the scene stack and the frame.
///
/// One frame (mainLoop), in this order, which the game relies on when it counts frames:
///   1. work handed over from other threads (MainThreadQueue), in the order it was posted;
///   2. input queued by the host since the last frame (touches, then the back key);
///   3. the scheduler: per-frame updates, then timed callbacks (skipped while paused);
///   4. the running actions (skipped while paused);
///   5. a pending scene change: the old scene exits and is released with all its nodes,
///      the new one enters;
///   6. the autorelease pool is drained; after a scene change, pictures no node holds are let go
///      (but for those preloaded for the scene to come);
///   7. pictures preloaded in the background are uploaded, a few a frame (TextureCache);
///   8. drawing, when the host asks for it, unless the window already shows what this frame
///      would draw (see mainLoop).
/// Anything made during a frame starts counting time from that frame (see Scheduler).
class Director
{
public:
    static Director& getInstance();

    // Scenes.
    void runWithScene(Scene* scene);
    /// Replaces the running scene at the end of the current frame's updates.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    /// Takes back a replacement asked for since the last frame, before the running scene knew of
    /// it: the scene made for it is dropped unseen. False when there is none to take back.
    bool cancelSceneChange();
    /// Ends the game at the start of the next frame: every scene is exited and released.
    void end();
    bool isEnded() const { return m_ended; }
    Scene* getRunningScene() const { return m_running.get(); }
    Scene* getNextScene() const { return m_next.get(); }
    std::size_t getSceneStackSize() const { return m_stack.size(); }

    // Timing and drawing state.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return m_animating; }
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_animationInterval; }
    void setProjection(Projection projection);
    Projection getProjection() const { return m_projection; }
    void setDisplayStats(bool display) { m_displayStats = display; }
    bool isDisplayStats() const { return m_displayStats; }

    // View and coordinates.
    /// True once the host has reported a drawing surface.
    bool hasView() const { return m_hasView; }
    void setViewReady() { m_hasView = true; }
    View& getView() { return m_view; }
    /// The window size in design points (the design resolution).
    Size getWinSize() const;
    /// What the window shows, in design points: the design rectangle and, where the window's
    /// shape differs from it, the area around it (below 0, past the design size).
    Rect getVisibleRect() const { return m_view.getVisibleRect(); }
    /// View orientation (y down) to drawing coordinates (y up), both in design points.
    Vec2 convertToGL(Vec2 viewPoint) const;
    Vec2 convertToUI(Vec2 glPoint) const;

    // Subsystems.
    Scheduler& getScheduler() { return m_scheduler; }
    ActionManager& getActionManager() { return m_actionManager; }
    TouchDispatcher& getTouchDispatcher() { return m_touchDispatcher; }
    KeypadDispatcher& getKeypadDispatcher() { return m_keypadDispatcher; }
    /// A window-sized render target kept from one scene change to the next, for transitions
    /// that capture a whole scene: making one is a frame's dear part. `takeSpareTarget` hands
    /// it over (null when none of that size is kept); `keepSpareTarget` keeps one for later.
    Ref<RenderTarget> takeSpareTarget(int width, int height);
    void keepSpareTarget(RenderTarget* target);
    void setRenderer(Renderer* renderer) { m_renderer = renderer; }
    Renderer* getRenderer() const { return m_renderer; }

    // Host input, delivered at the start of the next frame. Points are view-orientation design points.
    void queueTouch(TouchPhase phase, int id, Vec2 viewPoint);
    void queueBackKey();

    /// Runs one frame of `dt` seconds; draws when `draw` is set and a renderer is present.
    /// Returns true when it drew a new picture for the host to show. False when it drew nothing,
    /// also when the picture on screen already is what the frame would draw: a frame in which
    /// nothing visible changed (the renderer draws only what changed), or a transition whose
    /// first frame shows only the old scene, drawn whole in the last picture, which the renderer
    /// still holds. The host then keeps that picture (a window host does not swap).
    bool mainLoop(float dt, bool draw);
    /// Draws the running scene now (the host's screenshot path also uses this).
    void drawScene();
    std::uint64_t getFrameCount() const { return m_frames; }
    /// Game seconds run so far (sum of the dt of every frame run).
    double getTotalTime() const { return m_totalTime; }

    /// Releases every scene, clears all subsystems and forgets the view (end of the game, or
    /// between tests).
    void reset();

private:
    // Made and destroyed only by the engine's root (see Engine).
    friend class Engine;
    friend struct std::default_delete<Director>;
    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    struct QueuedInput
    {
        bool back = false;
        TouchPhase phase = TouchPhase::Began;
        int id = 0;
        Vec2 point;
    };

    void deliverInput();
    void deliverTouch(const QueuedInput& input);
    void setNextScene();
    void deliverBackKey();
    void traceSceneChange(Scene* from, Scene* to);
    void rememberResourcesOf(Scene* old, Scene* next);
    bool windowShowsThisFrame() const;
    void drawAhead();
    void purge();

    Scheduler m_scheduler;
    ActionManager m_actionManager;
    TouchDispatcher m_touchDispatcher;
    KeypadDispatcher m_keypadDispatcher;
    View m_view;
    Renderer* m_renderer = nullptr;
    Ref<RenderTarget> m_spareTarget;

    std::vector<Ref<Scene>> m_stack;
    Ref<Scene> m_running;
    Ref<Scene> m_next;
    // The plain scene the last picture drawn showed; kept only while that scene is running or is
    // the out-scene of the running transition, so it never outlives the scene.
    Scene* m_lastPictured = nullptr;
    bool m_cleanupRunning = true;
    bool m_replacing = false; // m_next replaces the running scene (not a push or pop)
    bool m_purgePending = false;
    bool m_ended = false;

    std::vector<QueuedInput> m_input;
    std::vector<Ref<Touch>> m_touches;

    bool m_paused = false;
    bool m_animating = true;
    bool m_hasView = false;
    bool m_displayStats = false;
    double m_animationInterval = 1.0 / 60.0;
    Projection m_projection = Projection::TwoD;
    std::uint64_t m_frames = 0;
    double m_totalTime = 0;
};

/// The class name of a node's dynamic type without namespaces ("Sprite", "HelloWorld").
std::string classNameOf(const Node* node);
/// The name a scene is known by in traces: the class of its first layer, else of the scene.
std::string sceneNameOf(const Scene* scene);

} // namespace engine
