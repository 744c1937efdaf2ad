#include "Classes/shell/AppDelegate.h"

#include "Classes/kit/QelSound.h"
#include "Classes/kit/SceneRegistry.h"
#include "Classes/shell/GameScenes.h"
#include "Classes/state/GameState.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Director.h"

using engine::Director;

bool AppDelegate::applicationDidFinishLaunching()
{
    // A save cut short by a kill leaves its temporary beside the file; nothing else ever would.
    engine::FileUtils::getInstance().removeStaleTemporaries();
    Director& director = Director::getInstance();
    director.setProjection(engine::Projection::TwoD);
    director.getView().setDesignResolutionSize(engine::Size(768, 1024), engine::ResolutionPolicy::ShowAll);
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);

    installGameScenes();
    engine::Scene* scene = SceneRegistry::make("HelloWorld");
    QelSound::applyMusicVolume(1.0f);
    director.runWithScene(scene);

    // The music runs for the whole game; scenes mute it through the volume only.
    QelSound::playMusic("baground.mp3", true);
    QelSound::applyMusicVolume(1.0f);
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    Director::getInstance().stopAnimation();
    QelSound::applyMusicVolume(0);
    QelSound::applyEffectsVolume(0);
}

void AppDelegate::applicationWillEnterForeground()
{
    Director::getInstance().startAnimation();
    // Backgrounding leaves sound_flag alone, so it still holds the earlier choice here and a muted
    // game stays muted.
    if (sound_flag == 1)
    {
        QelSound::applyMusicVolume(1.0f);
        QelSound::applyEffectsVolume(1.0f);
    }
}
