/*
 * Sums the music voice and the effect voices into one stereo buffer and keeps the play position of
 * each. Commands and pulls meet at a single mutex: the public methods take it, while the private
 * helpers expect it to be held, as it is not recursive. A voice that plays out is dropped during
 * the pull, and an effect's id then waits in m_finished until takeFinishedEffects collects it.
 * Voices stopped by a command are not listed there.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine
{

namespace
{

// NaN counts as full loudness; std::clamp alone would let it through into every sample.
float clampedGain(float gain)
{
    return std::isnan(gain) ? 1.0f : std::clamp(gain, 0.0f, 1.0f);
}

} // namespace

// Copies in runs that end at the block's or the sound's end, whichever comes first. A looping
// sound of 300 frames at frame 250, asked for 512, adds 50, then 300, then 162 frames and stands
// at 162.
bool Mixer::mixVoice(Voice& voice, float* out, std::size_t frames, float gain)
{
    // Two floats make one frame. Data without a whole frame ends here, which also keeps a looping
    // voice from circling forever without progress.
    const std::size_t total = voice.data ? voice.data->size() / 2 : 0;
    if (total == 0)
        return false;
    std::size_t done = 0;
    while (done < frames)
    {
        if (voice.frame >= total)
        {
            if (!voice.loop)
                return false;
            voice.frame = 0;
        }
        const std::size_t run = std::min(frames - done, total - voice.frame);
        // A silent voice still advances: muting must not hold a sound back to replay it later.
        if (gain > 0.0f)
        {
            const float* in = voice.data->data() + 2 * voice.frame;
            float* dst = out + 2 * done;
            for (std::size_t i = 0; i < 2 * run; ++i)
                dst[i] += in[i] * gain;
        }
        voice.frame += run;
        done += run;
    }
    // A sound that ends exactly with this block is reported now, not on the next pull. A looping
    // voice may stay at `total`; the next pull wraps it.
    return voice.loop || voice.frame < total;
}

// A paused voice is kept without being mixed or advanced, so it resumes where it stood. Ended
// voices are noted and removed in the same pass, and the others keep their order.
void Mixer::mixEffects(float* out, std::size_t frames)
{
    auto ended = [&](EffectVoice& effect)
    {
        if (effect.voice.paused || mixVoice(effect.voice, out, frames, m_effectsVolume * m_hostEffectsGain))
            return false;
        m_finished.push_back(effect.id);
        return true;
    };
    m_effects.erase(std::remove_if(m_effects.begin(), m_effects.end(), ended), m_effects.end());
}

void Mixer::mix(float* out, std::size_t frames)
{
    std::memset(out, 0, sizeof(float) * 2 * frames);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_musicActive && !m_music.paused)
        m_musicActive = mixVoice(m_music, out, frames, m_musicVolume * m_hostMusicGain);
    mixEffects(out, frames);
    // Clamped only after everything is summed, so that voices of opposite sign can cancel first:
    // 0.7 + 0.6 - 0.5 gives 0.8, where clamping at each step would give 0.5.
    for (std::size_t i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::startMusic(PcmData data, bool loop)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Must be read before the next line moves `data` away and leaves it null.
    m_musicActive = data && !data->empty();
    m_music = Voice{std::move(data), 0, loop, false};
}

void Mixer::stopMusic()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_musicActive = false;
    m_music = Voice{};
}

void Mixer::setMusicPaused(bool paused)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_music.paused = paused;
}

bool Mixer::isMusicActive() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_musicActive;
}

bool Mixer::isMusicPaused() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_musicActive && m_music.paused;
}

// The pointer is good only while the lock is held, since a pull may move or remove the effects.
Mixer::EffectVoice* Mixer::findEffect(unsigned id)
{
    for (EffectVoice& effect : m_effects)
        if (effect.id == id)
            return &effect;
    return nullptr;
}

const Mixer::EffectVoice* Mixer::findEffect(unsigned id) const
{
    return const_cast<Mixer*>(this)->findEffect(id);
}

// An id without data never becomes a voice, so isEffectActive is false for it from the start and
// later commands on it find nothing.
void Mixer::startEffect(unsigned id, PcmData data, bool loop)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!data || data->empty())
    {
        m_finished.push_back(id);
        return;
    }
    m_effects.push_back(EffectVoice{id, Voice{std::move(data), 0, loop, false}});
}

void Mixer::stopEffect(unsigned id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_effects.erase(
        std::remove_if(m_effects.begin(), m_effects.end(), [id](const EffectVoice& effect) { return effect.id == id; }),
        m_effects.end());
}

void Mixer::setEffectPaused(unsigned id, bool paused)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (EffectVoice* effect = findEffect(id))
        effect->voice.paused = paused;
}

void Mixer::stopAllEffects()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_effects.clear();
}

// Touches only the effects present now; one started afterwards is not paused.
void Mixer::setAllEffectsPaused(bool paused)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (EffectVoice& effect : m_effects)
        effect.voice.paused = paused;
}

bool Mixer::isEffectActive(unsigned id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return findEffect(id) != nullptr;
}

bool Mixer::isEffectPaused(unsigned id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const EffectVoice* effect = findEffect(id);
    return effect && effect->voice.paused;
}

std::size_t Mixer::getActiveEffectCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_effects.size();
}

std::vector<unsigned> Mixer::takeFinishedEffects()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<unsigned> finished;
    // The swap leaves m_finished empty under the same lock, so an id is handed out once and none
    // added by a pull is lost.
    finished.swap(m_finished);
    return finished;
}

// Stored as given, without a clamp, so the caller must pass a value from 0 to 1.
void Mixer::setMusicVolume(float volume)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_musicVolume = volume;
}

void Mixer::setEffectsVolume(float volume)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_effectsVolume = volume;
}

// Both gains change under one lock, so a pull never mixes with one old and one new value.
void Mixer::setHostGains(float music, float effects)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hostMusicGain = clampedGain(music);
    m_hostEffectsGain = clampedGain(effects);
}

float Mixer::getHostMusicGain() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hostMusicGain;
}

float Mixer::getHostEffectsGain() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hostEffectsGain;
}

} // namespace engine
