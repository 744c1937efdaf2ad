/*
 * Passes the game's sound calls on to the engine's single audio engine. No volume, id or file name
 * is kept here, so a caller that mutes must remember the old volume itself to restore it.
 */
#include "Classes/kit/QelSound.h"

#include "engine/audio/AudioEngine.h"

namespace
{
engine::AudioEngine& audio()
{
    return engine::AudioEngine::getInstance();
}
} // namespace

void QelSound::applyPreloadMusic(const std::string& file)
{
    audio().preloadMusic(file);
}

void QelSound::playMusic(const std::string& file, bool loop)
{
    audio().playMusic(file, loop);
}

void QelSound::stopMusic(bool release)
{
    audio().stopMusic(release);
}

void QelSound::pauseMusic()
{
    audio().pauseMusic();
}

void QelSound::resumeMusic()
{
    audio().resumeMusic();
}

void QelSound::rewindMusic()
{
    audio().rewindMusic();
}

// Asks whether music is under way, so paused music still answers true; checkMusicPlaying is the
// one to use for audible playback.
bool QelSound::checkPlayMusic()
{
    return audio().willPlayMusic();
}

bool QelSound::checkMusicPlaying()
{
    return audio().isMusicPlaying();
}

float QelSound::fetchMusicVolume()
{
    return audio().getMusicVolume();
}

void QelSound::applyMusicVolume(float volume)
{
    audio().setMusicVolume(volume);
}

float QelSound::fetchEffectsVolume()
{
    return audio().getEffectsVolume();
}

void QelSound::applyEffectsVolume(float volume)
{
    audio().setEffectsVolume(volume);
}

// The returned id is what pauseEffect, resumeEffect and stopEffect take; a caller that drops it
// can reach a looping effect only through the calls for all effects.
unsigned int QelSound::playEffect(const std::string& file, bool loop)
{
    return audio().playEffect(file, loop);
}

void QelSound::pauseEffect(unsigned int soundId)
{
    audio().pauseEffect(soundId);
}

void QelSound::resumeEffect(unsigned int soundId)
{
    audio().resumeEffect(soundId);
}

void QelSound::stopEffect(unsigned int soundId)
{
    audio().stopEffect(soundId);
}

void QelSound::pauseAllEffects()
{
    audio().pauseAllEffects();
}

void QelSound::resumeAllEffects()
{
    audio().resumeAllEffects();
}

// Takes the engine's narrower stop, which spares the sound started through playLastingEffect.
void QelSound::stopAllEffects()
{
    audio().stopEffectsButLasting();
}

unsigned int QelSound::playLastingEffect(const std::string& file)
{
    return audio().playLastingEffect(file);
}

void QelSound::preloadEffect(const std::string& file)
{
    audio().preloadEffect(file);
}

void QelSound::unloadEffect(const std::string& file)
{
    audio().unloadEffect(file);
}
