#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundCache.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class AudioDevice;
class SoundDecoder;

/// The process-wide audio engine: one background-music channel and any number of sound effects
/// identified by unsigned ids, mixed in software and pulled by the host's audio device. Sounds are
/// resource file names, decoded on first use (or ahead of it, by `preloadSounds`) and cached.
/// Called from the drawing thread only; the device may pull from its own thread. A sound that fails to load plays as
/// silence and its id is accepted by every operation. Starts, stops, pauses and volume changes are reported to the
/// Trace.
class AudioEngine
{
public:
    static AudioEngine& getInstance();
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    /// Backends come from the host. The engine owns them; a new device is opened at once.
    void setDecoder(std::unique_ptr<SoundDecoder> decoder);
    void setDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice* getDevice() const { return m_device.get(); }
    /// Closes the device, drops the backends, every sound and the cache (preloads under way are
    /// waited for and dropped), and restores full volumes and preloading.
    void shutdown();
    /// The mixer the device pulls from (hosts without a device thread pull it themselves).
    Mixer& getMixer() { return m_mixer; }

    void preloadMusic(const std::string& file);
    /// Starts `file` from its beginning as the music, replacing any music already playing. A file
    /// not there yet (a web page still downloading it) starts once it is, through
    /// `startArrivedMusic`; pauses and stops meanwhile apply to it as to music playing.
    void playMusic(const std::string& file, bool loop);
    /// Starts the music asked for before its file was there, if the file is there now. The host
    /// calls it every frame where files arrive while the game runs.
    void startArrivedMusic();
    /// Stops the music; `releaseData` also drops its decoded data from the cache.
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    /// Restarts the current music from its beginning, also after it was stopped without release.
    void rewindMusic();
    /// True while music is started (or waits for its file) and not stopped or finished, paused or not.
    bool willPlayMusic() const;
    /// True while music is sounding now (started, not paused, not finished); volume 0 counts.
    bool isMusicPlaying() const;
    float getMusicVolume() const { return m_musicVolume; }
    /// Volume from 0 (silent) to 1 (full); values outside are clamped.
    void setMusicVolume(float volume);

    /// Starts an effect and returns its id (never 0). Effects start at every volume, 0 included.
    unsigned playEffect(const std::string& file, bool loop = false);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    /// Starts an effect that `stopEffectsButLasting` lets play out; a later one takes its place.
    unsigned playLastingEffect(const std::string& file);
    /// Stops every effect except the lasting one, if it still plays.
    void stopEffectsButLasting();
    bool isEffectPlaying(unsigned id) const;
    /// Decodes `file` now, so its first play costs nothing; a failure is logged here.
    void preloadEffect(const std::string& file);
    /// Starts decoding `files` (effects or music) on a worker thread, for a scene to come: their
    /// first play then finds them decoded. Playing one whose decode is still under way plays it
    /// all the same (waiting for it, or decoding it then), so only the moment of the work differs.
    void preloadSounds(const std::vector<std::string>& files);
    /// Off: `preloadSounds` does nothing and every sound is decoded on first use (for comparing).
    void setPreloading(bool enabled) { m_cache.setPreloading(enabled); }
    /// Waits for every preload and caches what it made.
    void finishPreloads() { m_cache.finishPreloads(); }
    std::size_t getPendingPreloadCount() const { return m_cache.getPendingPreloadCount(); }
    /// Drops the effect's decoded data; effects already playing it play on.
    void unloadEffect(const std::string& file);
    float getEffectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

private:
    struct EffectInfo
    {
        std::string file;
        bool loop = false;
    };

    friend class Engine; // made only by the engine's root
    AudioEngine() = default;
    void traceMusic(const char* action) const;
    void traceEffect(const char* action, unsigned id) const;
    /// Forgets effects that ended on their own, so the table holds only live ones.
    void forgetFinishedEffects();
    template <typename Action> void forEachLiveEffect(const char* traceAction, Action action);

    Mixer m_mixer;
    std::unique_ptr<SoundDecoder> m_decoder;
    SoundCache m_cache;                    // after the decoder: its preload workers end before the decoder goes
    std::unique_ptr<AudioDevice> m_device; // after the mixer: closed before the mixer goes
    std::string m_musicFile;
    bool m_musicLoop = false;
    bool m_musicWaiting = false;            // asked for before its file arrived
    bool m_musicPausedWhileWaiting = false; // and paused meanwhile: it arrives paused
    PcmData m_musicData;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    unsigned m_nextEffectId = 1;
    unsigned m_lastingEffect = 0;
    std::map<unsigned, EffectInfo> m_effects; // by id, so "all" operations trace in start order
};

} // namespace engine
