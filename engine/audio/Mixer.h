#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace engine
{

/// Decoded sound: interleaved float stereo at 48 kHz, shared between the cache and the voices that
/// play it, so dropping it from the cache never pulls it from under a playing voice.
using PcmData = std::shared_ptr<const std::vector<float>>;

/// The software mixer: one music voice and any number of effect voices, summed into float stereo.
/// Every call locks one small mutex, so the drawing thread may command it while a sound card's
/// thread pulls from it; a pull of a few hundred frames holds the lock for microseconds.
class Mixer
{
public:
    /// Adds all playing voices into `out` (2 * frames floats, overwritten) and clamps to [-1, 1].
    void mix(float* out, std::size_t frames);

    /// Starts `data` from its beginning as the music, replacing any music. Empty data stops the music.
    void startMusic(PcmData data, bool loop);
    void stopMusic();
    void setMusicPaused(bool paused);
    /// True from startMusic until stopMusic or, for music played once, its last sample.
    bool isMusicActive() const;
    bool isMusicPaused() const;

    /// Starts an effect under `id`. Empty data (a sound that failed to load) finishes at once.
    void startEffect(unsigned id, PcmData data, bool loop);
    void stopEffect(unsigned id);
    void setEffectPaused(unsigned id, bool paused);
    void stopAllEffects();
    void setAllEffectsPaused(bool paused);
    bool isEffectActive(unsigned id) const;
    bool isEffectPaused(unsigned id) const;
    std::size_t getActiveEffectCount() const;
    /// Ids of effects that ended on their own since the last call (played to the end, or never loaded).
    std::vector<unsigned> takeFinishedEffects();

    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    /// The host's own loudness for each channel (a parent's setting, 0 to 1; values outside are
    /// clamped), multiplied into the game's volumes: the game's mute and unmute stay as they are,
    /// this sets how loud "on" is. Kept by the mixer alone, so a game's volume calls never reset it.
    void setHostGains(float music, float effects);
    float getHostMusicGain() const;
    float getHostEffectsGain() const;

private:
    struct Voice
    {
        PcmData data;
        std::size_t frame = 0;
        bool loop = false;
        bool paused = false;
    };
    struct EffectVoice
    {
        unsigned id = 0;
        Voice voice;
    };

    /// Adds one voice into `out`; false when it has played its last sample.
    static bool mixVoice(Voice& voice, float* out, std::size_t frames, float gain);
    EffectVoice* findEffect(unsigned id);
    const EffectVoice* findEffect(unsigned id) const;
    void mixEffects(float* out, std::size_t frames);

    mutable std::mutex m_mutex;
    Voice m_music;
    bool m_musicActive = false;
    std::vector<EffectVoice> m_effects;
    std::vector<unsigned> m_finished;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    float m_hostMusicGain = 1.0f;
    float m_hostEffectsGain = 1.0f;
};

} // namespace engine
