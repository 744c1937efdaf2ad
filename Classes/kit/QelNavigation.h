#pragma once

#include "engine/scene/Scene.h"
#include "engine/transitions/TransitionFactory.h"

#include <functional>
#include <string>
#include <vector>

/// The animated transitions of a scene change: the engine's kinds, by their position (15 is
/// the engine's generic progress transition, shown as a cross-fade).
enum QelTransition
{
#define QEL_TRANSITION(name) name,
    ENGINE_TRANSITION_KINDS(QEL_TRANSITION)
#undef QEL_TRANSITION
};

/// Scene changes, all through the director. Every change the game makes replaces the running
/// scene, whose nodes are released once the change is over; during an animated change touches
/// reach neither scene.
class QelNavigation
{
public:
    QelNavigation() = delete;

    /// Replaces the running scene by `scene` through `transition` (a QelTransition value)
    /// lasting `duration` seconds. A value outside 0 to 33 does nothing: the running scene stays.
    static void presentView(engine::Scene* scene, int transition, float duration);
    /// Replaces the running scene by `scene` at once.
    static void presentView(engine::Scene* scene);
    /// Pushes `scene` over the running one, which stays underneath.
    static void pushView(engine::Scene* scene);
    /// Pops the top scene, returning to the one below (ending the game when it was the last).
    static void popView();
    /// Pops down to the first scene.
    static void popToRootView();
    /// Ends the director: the game stops drawing and closes.
    static void end();
    /// Starts decoding, in the background, the pictures and sounds the scene named `sceneName`
    /// (its layer class) reads, so that building it soon does not decode them all in one frame
    /// and its first sounds do not stall a transition. Nothing is shown or changed. Where files
    /// still arrive, it starts once the scene's files are in.
    static void preloadView(const char* sceneName);
    /// Runs `present` (which makes the scene named `sceneName` and presents it) once every file
    /// that scene reads can be found: at once when they can, which is always so where files do
    /// not arrive while the game runs; otherwise on the first frame they can, the running scene
    /// going on meanwhile. A later call replaces a waiting one; a scene change drops it.
    static void presentWhenReady(const char* sceneName, std::function<void()> present);
    /// Whether scenes wait for their files: on for a host whose files arrive while the game runs,
    /// off again once every file is in (off by default: nothing ever waits).
    static void applyWaitForFiles(bool wait);
    /// The scene whose making waits for its files, or an empty name.
    static const std::string& fetchWaitingScene();
    /// The scenes whose preloads wait for their files (the scene the child is about to enter
    /// among them), in the order they were asked for; none where files do not arrive.
    static std::vector<std::string> fetchPreloadingScenes();
    /// Pauses or resumes the director's timers and actions.
    static void pause();
    static void resume();
};
