/*
 * Plays one music track and numbered sound effects by turning requests into calls on m_mixer, from
 * which the device's callback draws its samples. Sound data comes from m_cache by file name. Each
 * effect has an entry in m_effects from playEffect until it is stopped or found to have finished.
 * Music whose file cannot be found yet is only remembered, and startArrivedMusic begins it once
 * the path resolves. Playback and volume changes are also emitted as trace events.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/backend/AudioDevice.h"
#include "engine/backend/SoundDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SceneResources.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine
{

namespace
{

float clampVolume(float volume, float current)
{
    // std::clamp would pass NaN through, as its comparisons are all false. Returning the current
    // value makes the setters see no change.
    if (std::isnan(volume))
        return current;
    return std::clamp(volume, 0.0f, 1.0f);
}

void traceVolume(const char* channel, float value)
{
    Trace::emit("volume", {{"channel", channel}, {"value", static_cast<double>(value)}});
}

} // namespace

AudioEngine::~AudioEngine()
{
    // The device's callback captures this and reads m_mixer, so the device is closed while the
    // members still exist.
    if (m_device)
        m_device->close();
}

void AudioEngine::setDecoder(std::unique_ptr<SoundDecoder> decoder)
{
    m_cache.setDecoder(decoder.get()); // ends preloads on the old decoder before it goes
    m_decoder = std::move(decoder);
}

void AudioEngine::setDevice(std::unique_ptr<AudioDevice> device)
{
    // The old device is closed before the new one opens, because both callbacks would draw from
    // the same mixer.
    if (m_device)
        m_device->close();
    m_device = std::move(device);
    if (m_device)
        m_device->open([this](float* out, std::size_t frames) { m_mixer.mix(out, frames); });
}

void AudioEngine::shutdown()
{
    // The device goes first, so its callback is gone before the mixer is reset.
    setDevice(nullptr);
    m_mixer.stopMusic();
    m_mixer.stopAllEffects();
    // Ids restart at 1 below, so a finished id left in the mixer would later erase the entry of a
    // new effect with the same number.
    m_mixer.takeFinishedEffects();
    m_mixer.setMusicVolume(1.0f);
    m_mixer.setEffectsVolume(1.0f);
    m_mixer.setHostGains(1.0f, 1.0f);
    m_cache.clear();
    m_cache.setPreloading(true);
    setDecoder(nullptr);
    m_musicFile.clear();
    m_musicLoop = false;
    m_musicWaiting = m_musicPausedWhileWaiting = false;
    m_musicData.reset();
    // These must match the volumes given to the mixer above, since the setters skip a value equal
    // to the stored one.
    m_musicVolume = m_effectsVolume = 1.0f;
    m_nextEffectId = 1;
    m_lastingEffect = 0;
    m_effects.clear();
}

void AudioEngine::traceMusic(const char* action) const
{
    Trace::emit("music", {{"action", action}, {"file", m_musicFile}, {"loop", m_musicLoop}});
}

void AudioEngine::traceEffect(const char* action, unsigned id) const
{
    // An unknown id is traced with an empty file and loop false, so callers that drop an entry
    // must trace before they erase it.
    auto found = m_effects.find(id);
    const std::string file = found != m_effects.end() ? found->second.file : std::string();
    const bool loop = found != m_effects.end() && found->second.loop;
    Trace::emit("effect", {{"action", action}, {"file", file}, {"loop", loop}, {"id", id}});
}

void AudioEngine::preloadMusic(const std::string& file)
{
    m_cache.load(file);
}

void AudioEngine::playMusic(const std::string& file, bool loop)
{
    // startArrivedMusic passes m_musicFile itself, so file may refer to this field; clearing the
    // field before this copy would lose the name.
    m_musicFile = file;
    m_musicLoop = loop;
    // The music plays on over every scene; none waits for it to arrive.
    SceneResources::shared().letArriveLate(file);
    m_musicWaiting = FileUtils::getInstance().fullPathForFilename(file).empty();
    m_musicPausedWhileWaiting = false;
    if (m_musicWaiting)
    {
        // The previous track ends here even though the new one cannot start yet.
        m_mixer.stopMusic();
        m_musicData.reset();
        log("The music %s is not there yet: it starts when it arrives", file.c_str());
        traceMusic("wait");
        return;
    }
    m_musicData = m_cache.load(file);
    m_mixer.startMusic(m_musicData, loop);
    traceMusic("play");
}

void AudioEngine::startArrivedMusic()
{
    if (!m_musicWaiting || FileUtils::getInstance().fullPathForFilename(m_musicFile).empty())
        return;
    // Read before playMusic, which resets the flag. The pause is then applied to the started track
    // through the mixer.
    const bool paused = m_musicPausedWhileWaiting;
    playMusic(m_musicFile, m_musicLoop);
    if (paused)
        pauseMusic();
}

void AudioEngine::stopMusic(bool releaseData)
{
    // Without this, startArrivedMusic would still start the stopped track when its file turns up.
    // m_musicFile is kept, so rewindMusic can play it again.
    m_musicWaiting = false;
    m_mixer.stopMusic();
    if (releaseData)
    {
        m_musicData.reset();
        m_cache.remove(m_musicFile);
    }
    traceMusic("stop");
}

void AudioEngine::pauseMusic()
{
    // While the file is awaited the mixer has no track to pause, so the pause is kept in a flag
    // until the music starts.
    if (m_musicWaiting && !m_musicPausedWhileWaiting)
    {
        m_musicPausedWhileWaiting = true;
        traceMusic("pause");
        return;
    }
    if (!isMusicPlaying())
        return;
    m_mixer.setMusicPaused(true);
    traceMusic("pause");
}

void AudioEngine::resumeMusic()
{
    if (m_musicWaiting && m_musicPausedWhileWaiting)
    {
        m_musicPausedWhileWaiting = false;
        traceMusic("resume");
        return;
    }
    if (!m_mixer.isMusicPaused())
        return;
    m_mixer.setMusicPaused(false);
    traceMusic("resume");
}

void AudioEngine::rewindMusic()
{
    if (m_musicFile.empty() || m_musicWaiting) // waiting music starts from its beginning anyway
        return;
    // stopMusic may have released the data, in which case it is loaded again by name.
    if (!m_musicData)
        m_musicData = m_cache.load(m_musicFile);
    m_mixer.startMusic(m_musicData, m_musicLoop);
    traceMusic("rewind");
}

bool AudioEngine::willPlayMusic() const
{
    return m_musicWaiting || m_mixer.isMusicActive();
}

bool AudioEngine::isMusicPlaying() const
{
    return m_mixer.isMusicActive() && !m_mixer.isMusicPaused();
}

void AudioEngine::setMusicVolume(float volume)
{
    volume = clampVolume(volume, m_musicVolume);
    if (volume == m_musicVolume)
        return;
    m_musicVolume = volume;
    m_mixer.setMusicVolume(volume);
    traceVolume("music", volume);
}

// Entries of effects that ended by themselves stay in m_effects until this runs, so it is called
// before the map is walked.
void AudioEngine::forgetFinishedEffects()
{
    for (unsigned id : m_mixer.takeFinishedEffects())
        m_effects.erase(id);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop)
{
    forgetFinishedEffects();
    const unsigned id = m_nextEffectId++;
    if (m_nextEffectId == 0)
        m_nextEffectId = 1; // 0 is never an id, so a zeroed field means "none"
    // The entry is made before traceEffect runs, which takes the file and loop values from it.
    m_effects[id] = EffectInfo{file, loop};
    m_mixer.startEffect(id, m_cache.load(file), loop);
    traceEffect("play", id);
    return id;
}

void AudioEngine::pauseEffect(unsigned id)
{
    m_mixer.setEffectPaused(id, true);
    traceEffect("pause", id);
}

void AudioEngine::resumeEffect(unsigned id)
{
    m_mixer.setEffectPaused(id, false);
    traceEffect("resume", id);
}

void AudioEngine::stopEffect(unsigned id)
{
    m_mixer.stopEffect(id);
    traceEffect("stop", id);
    m_effects.erase(id);
}

// Emits one trace event per remembered effect, then runs the action once for all of them, not once
// per effect.
template <typename Action> void AudioEngine::forEachLiveEffect(const char* traceAction, Action action)
{
    forgetFinishedEffects();
    for (const auto& entry : m_effects)
        traceEffect(traceAction, entry.first);
    action();
}

void AudioEngine::pauseAllEffects()
{
    forEachLiveEffect("pause", [this] { m_mixer.setAllEffectsPaused(true); });
}

void AudioEngine::resumeAllEffects()
{
    forEachLiveEffect("resume", [this] { m_mixer.setAllEffectsPaused(false); });
}

void AudioEngine::stopAllEffects()
{
    forEachLiveEffect("stop", [this] { m_mixer.stopAllEffects(); });
    m_effects.clear();
}

unsigned AudioEngine::playLastingEffect(const std::string& file)
{
    // Only the latest lasting effect is remembered; an earlier one still playing becomes an
    // ordinary effect to stopEffectsButLasting.
    m_lastingEffect = playEffect(file);
    return m_lastingEffect;
}

void AudioEngine::stopEffectsButLasting()
{
    forgetFinishedEffects();
    // With no lasting effect the field is 0, which is never a key, so everything is stopped.
    if (m_effects.find(m_lastingEffect) == m_effects.end())
        return stopAllEffects();
    // stopEffect erases from m_effects, which would invalidate the iterator of a loop over the
    // map, so the ids are collected first.
    std::vector<unsigned> others;
    for (const auto& entry : m_effects)
        if (entry.first != m_lastingEffect)
            others.push_back(entry.first);
    for (unsigned id : others)
        stopEffect(id);
}

bool AudioEngine::isEffectPlaying(unsigned id) const
{
    return m_mixer.isEffectActive(id) && !m_mixer.isEffectPaused(id);
}

void AudioEngine::preloadEffect(const std::string& file)
{
    m_cache.load(file);
}

void AudioEngine::preloadSounds(const std::vector<std::string>& files)
{
    m_cache.preload(files);
}

void AudioEngine::unloadEffect(const std::string& file)
{
    m_cache.remove(file);
}

void AudioEngine::setEffectsVolume(float volume)
{
    // A request of 1.4 becomes 1.0; if the volume is 1.0 already, neither the mixer nor the trace
    // hears of it.
    volume = clampVolume(volume, m_effectsVolume);
    if (volume == m_effectsVolume)
        return;
    m_effectsVolume = volume;
    m_mixer.setEffectsVolume(volume);
    traceVolume("effects", volume);
}

} // namespace engine
