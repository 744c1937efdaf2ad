#include "engine/root/Engine.h"

#include "engine/audio/AudioEngine.h"
#include "engine/backend/AudioDevice.h" // the audio engine is made here, with its backends
#include "engine/backend/SoundDecoder.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SceneResources.h"
#include "engine/scene/Director.h"
#include "engine/services/HttpClient.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/PlatformCalls.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

namespace engine
{

Engine& Engine::get()
{
    static Engine engine;
    return engine;
}

Engine::Engine()
{
    // Made before the services, the pool and the queue are destroyed after them: whatever a
    // service releases or a worker posts while the engine goes down still finds them alive.
    AutoreleasePool::shared();
    MainThreadQueue::shared();
    // No constructor below reaches another service: each only sets itself up.
    m_fileUtils.reset(new FileUtils());
    m_sceneResources.reset(new SceneResources());
    m_keyValueStore.reset(new KeyValueStore());
    m_notificationCenter.reset(new NotificationCenter());
    m_platformCalls.reset(new PlatformCalls());
    m_httpClient.reset(new HttpClient());
    m_audioEngine.reset(new AudioEngine());
    m_textureCache.reset(new TextureCache());
    m_spriteFrameCache.reset(new SpriteFrameCache());
    m_director.reset(new Director());
}

Engine::~Engine()
{
    // In the reverse of the order of making, each while everything it may use is still alive.
    m_director.reset();
    m_spriteFrameCache.reset();
    m_textureCache.reset();
    m_audioEngine.reset();
    m_httpClient.reset();
    m_platformCalls.reset();
    m_notificationCenter.reset();
    m_keyValueStore.reset();
    m_sceneResources.reset();
    m_fileUtils.reset();
}

void Engine::reset()
{
    m_director->reset();
    m_spriteFrameCache->removeAllSpriteFrames();
    m_textureCache->removeAllTextures();
    AutoreleasePool::shared().drain();
    m_sceneResources->clearAll();
}

// Each service's accessor forwards to the root. They are defined here, beside their owner, so
// that no service needs to include the root that stands above it.

FileUtils& FileUtils::getInstance()
{
    return Engine::get().getFileUtils();
}

SceneResources& SceneResources::shared()
{
    return Engine::get().getSceneResources();
}

KeyValueStore& KeyValueStore::getInstance()
{
    return Engine::get().getKeyValueStore();
}

NotificationCenter& NotificationCenter::getInstance()
{
    return Engine::get().getNotificationCenter();
}

PlatformCalls& PlatformCalls::getInstance()
{
    return Engine::get().getPlatformCalls();
}

HttpClient& HttpClient::getInstance()
{
    return Engine::get().getHttpClient();
}

AudioEngine& AudioEngine::getInstance()
{
    return Engine::get().getAudioEngine();
}

TextureCache& TextureCache::getInstance()
{
    return Engine::get().getTextureCache();
}

SpriteFrameCache& SpriteFrameCache::getInstance()
{
    return Engine::get().getSpriteFrameCache();
}

Director& Director::getInstance()
{
    return Engine::get().getDirector();
}

} // namespace engine
