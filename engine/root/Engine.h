#pragma once

#include <memory>

namespace engine
{

class AudioEngine;
class Director;
class FileUtils;
class HttpClient;
class KeyValueStore;
class NotificationCenter;
class PlatformCalls;
class SceneResources;
class SpriteFrameCache;
class TextureCache;

/// The root of the engine: the one owner of its caches and services.
///
/// It makes them once, on first use of any of them, in one order in which each comes after what
/// it uses (files first, the director last), and destroys them in the reverse order at exit. Each
/// service's own `getInstance()` forwards here, so the game keeps calling the services by the
/// names it knows. The root stands on the top floor of the engine: it sees every service, and no
/// service includes it; the forwarding accessors are defined beside the root, not in the
/// services' own files.
///
/// The application object is not among them: it is the game's own, made by the host.
class Engine
{
public:
    static Engine& get();

    FileUtils& getFileUtils() { return *m_fileUtils; }
    SceneResources& getSceneResources() { return *m_sceneResources; }
    KeyValueStore& getKeyValueStore() { return *m_keyValueStore; }
    NotificationCenter& getNotificationCenter() { return *m_notificationCenter; }
    PlatformCalls& getPlatformCalls() { return *m_platformCalls; }
    HttpClient& getHttpClient() { return *m_httpClient; }
    AudioEngine& getAudioEngine() { return *m_audioEngine; }
    TextureCache& getTextureCache() { return *m_textureCache; }
    SpriteFrameCache& getSpriteFrameCache() { return *m_spriteFrameCache; }
    Director& getDirector() { return *m_director; }

    /// Brings the engine back to a fresh start, in the reverse of the order of making: the
    /// director's scenes, updates, actions and input, then the sprite frames, then the textures,
    /// then whatever that released, and last the scene resource list (learnt and shipped: it is
    /// read again on next use). What hosts and tests install stays: folders, backends, storage,
    /// transports, registered platform methods.
    void reset();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

private:
    Engine();
    ~Engine();

    // In the order of making; members are destroyed in the reverse.
    std::unique_ptr<FileUtils> m_fileUtils;
    std::unique_ptr<SceneResources> m_sceneResources;
    std::unique_ptr<KeyValueStore> m_keyValueStore;
    std::unique_ptr<NotificationCenter> m_notificationCenter;
    std::unique_ptr<PlatformCalls> m_platformCalls;
    std::unique_ptr<HttpClient> m_httpClient;
    std::unique_ptr<AudioEngine> m_audioEngine;
    std::unique_ptr<TextureCache> m_textureCache;
    std::unique_ptr<SpriteFrameCache> m_spriteFrameCache;
    std::unique_ptr<Director> m_director;
};

} // namespace engine
