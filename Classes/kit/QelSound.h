#pragma once

#include <string>

/// All of the game's sound: static operations forwarding to the engine's audio engine (one music
/// channel, effects by id). Muting is done by the callers through the two volumes; effects started
/// while muted play inaudibly. File names are resource names such as "button sound.mp3".
class QelSound
{
public:
    static void applyPreloadMusic(const std::string& file);
    static void playMusic(const std::string& file, bool loop = false);
    /// Stops the music; the argument-less form keeps its data for a later play.
    static void stopMusic(bool release = false);
    static void pauseMusic();
    static void resumeMusic();
    static void rewindMusic();
    /// Whether music is started and not stopped or finished (paused counts).
    static bool checkPlayMusic();
    /// Whether music is sounding now.
    static bool checkMusicPlaying();
    static float fetchMusicVolume();
    static void applyMusicVolume(float volume);
    static float fetchEffectsVolume();
    static void applyEffectsVolume(float volume);

    /// Starts an effect and returns its id, also for a file that failed to load (it plays silence).
    static unsigned int playEffect(const std::string& file, bool loop = false);
    static void pauseEffect(unsigned int soundId);
    static void resumeEffect(unsigned int soundId);
    static void stopEffect(unsigned int soundId);
    static void pauseAllEffects();
    static void resumeAllEffects();
    /// Stops every effect except the lasting one, which plays out.
    static void stopAllEffects();
    /// Starts an effect that a tool silencing the scene as a finger lifts does not cut short (a
    /// cheer earned by the last treatment, when the child taps on); a later one takes its place.
    static unsigned int playLastingEffect(const std::string& file);
    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file);
};
