/*
 * Records about a second of an mp3 tone and then about a second at volume zero, reads the
 * recording back and compares the loudness of the two parts. The helpers treat the recording as
 * one run of interleaved stereo floats, so a time in seconds turns into an index of 2 * seconds *
 * kRate. The environment variables are set before SDL starts, and the audio is shut down before
 * the file is read.
 */
#include "Classes/kit/QelSound.h"
#include "engine/resources/FileUtils.h"
#include "hosts/desktop/DesktopAudio.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

constexpr int kRate = 48000;

/// Raw float stereo frames as SDL's disk driver wrote them.
std::vector<float> readRaw(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The division rounds down, so a trailing partial float is dropped.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

float rms(const std::vector<float>& samples, double fromSeconds, double toSeconds)
{
    // With two channels, 0.2 s starts at index 19200 (2 * 0.2 * 48000).
    const auto first = static_cast<std::size_t>(2 * fromSeconds * kRate);
    const auto last = std::min(samples.size(), static_cast<std::size_t>(2 * toSeconds * kRate));
    double sum = 0;
    for (std::size_t i = first; i < last; ++i)
        sum += samples[i] * samples[i];
    // A window beyond the end of the recording gives 0, the same as silence.
    return last > first ? static_cast<float>(std::sqrt(sum / static_cast<double>(last - first))) : 0.0f;
}

void sleepSeconds(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The real path to a sound card: the FFmpeg decoder, the mixer on SDL's audio thread and SDL's
// conversion, with SDL's disk driver standing in for the hardware so the output can be measured.
TEST(SdlAudioOutput, MusicAndEffectsReachTheDeviceAndVolumeZeroSilencesThem)
{
    const fs::path folder = fs::temp_directory_path() / ("quillon-sdl-audio-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string encode = "ffmpeg -nostdin -v error -y -f lavfi -i \"aevalsrc=0.5*sin(2*PI*220*t):s=44100:d=1\" "
                               "-c:a libmp3lame \"" +
                               (folder / "music.mp3").string() + "\"";
    ASSERT_EQ(std::system(encode.c_str()), 0);
    const fs::path output = folder / "output.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    engine::FileUtils::getInstance().setResourceRoot(folder.string());
    ASSERT_EQ(SDL_Init(0), 0);
    ASSERT_TRUE(installDesktopAudio());

    QelSound::playMusic("music.mp3", true);
    sleepSeconds(1.0);
    QelSound::applyMusicVolume(0.0f);
    QelSound::applyEffectsVolume(0.0f);
    QelSound::playEffect("music.mp3");
    sleepSeconds(1.0);
    shutdownDesktopAudio();
    SDL_Quit();

    const std::vector<float> samples = readRaw(output);
    // 144000 floats are 1.5 s. The silence window below starts at index 134400, so this count also
    // shows that the window holds samples.
    EXPECT_GT(samples.size(), 2u * kRate * 3 / 2) << "the device pulled about two seconds";
    // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354.
    EXPECT_NEAR(rms(samples, 0.2, 0.8), 0.354f, 0.03f) << "music at full volume";
    EXPECT_LT(rms(samples, 1.4, 1.9), 0.001f) << "music and a new effect at volume 0";
    fs::remove_all(folder);
}

} // namespace
