/*
 * Changes scenes through the engine's director, either directly or wrapped in a transition. Work
 * that depends on files goes through the shared QelFileWait: presentWhenReady passes on the
 * caller's function, and preloadView passes one that loads pictures and sounds ahead. Either may
 * run before the call returns or on a later frame.
 */
#include "Classes/kit/QelNavigation.h"

#include "Classes/kit/QelFileWait.h"
#include "Classes/state/GameState.h"
#include "Classes/state/PatientFiles.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/resources/SceneResources.h"
#include "engine/scene/Director.h"
#include "engine/textures/TextureCache.h"
#include "engine/transitions/TransitionFactory.h"
#include "engine/transitions/TransitionScene.h"

#include <utility>

namespace
{
engine::Director& director()
{
    return engine::Director::getInstance();
}
} // namespace

void QelNavigation::presentView(engine::Scene* scene, int transition, float duration)
{
    // Checked before the cast to the enum: -1 and TransitionKindCount itself are both refused, and
    // the running scene stays.
    if (transition < 0 || transition >= engine::TransitionKindCount)
    {
        engine::log("presentView: no transition %d, the scene stays", transition);
        return;
    }
    // A null transition replaces nothing.
    if (engine::TransitionScene* change =
            engine::createTransition(static_cast<engine::TransitionKind>(transition), duration, scene))
        director().replaceScene(change);
}

void QelNavigation::presentView(engine::Scene* scene)
{
    director().replaceScene(scene);
}

void QelNavigation::pushView(engine::Scene* scene)
{
    director().pushScene(scene);
}

void QelNavigation::popView()
{
    director().popScene();
}

void QelNavigation::popToRootView()
{
    director().popToRootScene();
}

void QelNavigation::end()
{
    director().end();
}

void QelNavigation::pause()
{
    director().pause();
}

void QelNavigation::resume()
{
    director().resume();
}

void QelNavigation::preloadView(const char* sceneName)
{
    // Copied because the lambda may run frames later, when the caller's characters may be gone.
    std::string scene = sceneName;
    QelFileWait::shared().preload(scene,
                                  [scene]
                                  {
                                      // Character_Selected is read when this runs, not when the
                                      // preload was asked for. The sounds are not narrowed by
                                      // patient.
                                      engine::SceneResources& files = engine::SceneResources::shared();
                                      // Only the picked patient's pictures: the others would
                                      // be decoded for nothing.
                                      engine::TextureCache::getInstance().preload(
                                          filesForPatient(files.picturesOf(scene), Character_Selected));
                                      engine::AudioEngine::getInstance().preloadSounds(files.soundsOf(scene));
                                  });
}

void QelNavigation::presentWhenReady(const char* sceneName, std::function<void()> present)
{
    QelFileWait::shared().make(sceneName, std::move(present));
}

void QelNavigation::applyWaitForFiles(bool wait)
{
    QelFileWait::shared().applyWaiting(wait);
}

const std::string& QelNavigation::fetchWaitingScene()
{
    // This refers to the waiter's own field, so the text changes once the making runs, is replaced
    // or is dropped; copy it to keep it.
    return QelFileWait::shared().fetchWaitingScene();
}

std::vector<std::string> QelNavigation::fetchPreloadingScenes()
{
    return QelFileWait::shared().fetchPreloadingScenes();
}
