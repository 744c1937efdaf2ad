// Audio figures: the cost of mixing 16 looping effects plus music at 48 kHz as a share of one core,
// and how soon an effect played after preloading reaches the device's samples.
#include "engine/audio/AudioEngine.h"
#include "engine/audio/Mixer.h"
#include "engine/resources/FileUtils.h"
#include "hosts/commandline/CommandLine.h"
#include "hosts/headless/HeadlessAudio.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;
constexpr int kRate = 48000;
volatile float g_sink = 0.0f; // keeps the optimiser from dropping the mixing

// Returns interleaved stereo with the same value in both channels, at a tenth of full scale. The
// vector holds two floats a frame: 30 s at 48 kHz is 1,440,000 frames, or 2,880,000 floats.
engine::PcmData sine(double hertz, double seconds)
{
    auto samples = std::make_shared<std::vector<float>>(2 * static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples->size() / 2; ++i)
        (*samples)[2 * i] = (*samples)[2 * i + 1] = static_cast<float>(0.1 * std::sin(hertz * 6.2831853 * i / kRate));
    return samples;
}

/// Mixes `seconds` of sound in blocks of `blockFrames`; returns the busy share of one core.
double mixShare(std::size_t blockFrames, double seconds)
{
    engine::Mixer mixer;
    mixer.startMusic(sine(220, 30.0), true);
    // The tones run from 320 to 620 Hz and last from 0.35 to 1.10 s, so the loops wrap at
    // different moments instead of all in the same block.
    for (unsigned id = 1; id <= 16; ++id)
        mixer.startEffect(id, sine(300 + 20 * id, 0.3 + 0.05 * id), true);
    mixer.setMusicVolume(0.8f);
    mixer.setEffectsVolume(0.7f);
    std::vector<float> block(2 * blockFrames);
    // Whole blocks only: 120 s makes 11,250 blocks of 512 frames or 7,200 of 800. The clock starts
    // after this, so making the tones and the buffer is not counted.
    const auto blocks = static_cast<std::size_t>(seconds * kRate / static_cast<double>(blockFrames));
    const Clock::time_point start = Clock::now();
    float keep = 0.0f;
    for (std::size_t i = 0; i < blocks; ++i)
    {
        mixer.mix(block.data(), blockFrames);
        // One sample of each block goes into the sum that ends in g_sink, so the mixed output
        // counts as used.
        keep += block[i % block.size()];
    }
    const double busy = std::chrono::duration<double>(Clock::now() - start).count();
    // Taken from the blocks really mixed, since the division above may have dropped a remainder.
    // If mixing 120 s of sound takes 0.6 s, the share is 0.005, printed as 0.5 %.
    const double played = static_cast<double>(blocks * blockFrames) / kRate;
    g_sink = keep;
    return busy / played;
}

// Writes a short mp3 tone with the ffmpeg command and returns its folder, or an empty string when
// the command fails. A file from an earlier run is overwritten (-y), and the path is quoted
// because the file name contains a space.
std::string makeEffectFile()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillon-audio-bench";
    std::filesystem::create_directories(folder);
    const std::string command = "ffmpeg -nostdin -v error -y -f lavfi -i \"aevalsrc=0.5*sin(2*PI*660*t):s=44100:d=0.3\""
                                " -c:a libmp3lame \"" +
                                (folder / "button sound.mp3").string() + "\"";
    if (std::system(command.c_str()) != 0)
        return {};
    return folder.string();
}

/// Time of playEffect after preloadEffect, and the frame of the next pull where its sound begins.
void firstSamples(RecordingAudioDevice& device)
{
    // The resource root and the headless device must be in place before this: the effect is looked
    // up by its bare name, and the samples are read back from `device`.
    auto& audio = engine::AudioEngine::getInstance();
    const Clock::time_point decodeStart = Clock::now();
    audio.preloadEffect("button sound.mp3");
    const double decodeMs = std::chrono::duration<double, std::milli>(Clock::now() - decodeStart).count();
    double worstPlayUs = 0;
    long firstFrame = -1;
    for (int round = 0; round < 200; ++round)
    {
        // Each round starts with an empty recording, so index 0 below is the first sample pulled
        // after this round's playEffect().
        device.clearRecording();
        const Clock::time_point start = Clock::now();
        audio.playEffect("button sound.mp3");
        worstPlayUs = std::max(worstPlayUs, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        // 800 frames are 1/60 s at 48 kHz, one frame of the headless host.
        device.pull(800);
        const std::vector<float>& samples = device.getRecording();
        // Only the first round is searched; the others serve the timing alone. firstFrame stays -1
        // if that pull is silent throughout.
        for (std::size_t i = 0; i < samples.size() && round == 0; ++i)
            if (samples[i] != 0.0f)
            {
                // Two samples make a frame, so sample 9 belongs to frame 4.
                firstFrame = static_cast<long>(i / 2);
                break;
            }
        // Without this the 0.3 s effect would still be sounding in the next round and its samples
        // would mix with the new ones.
        audio.stopAllEffects();
    }
    std::printf("preload (decode) of a 0.3 s mp3: %.2f ms\n", decodeMs);
    std::printf("playEffect after preload: worst %.1f us over 200 plays\n", worstPlayUs);
    std::printf("first sample of the effect at frame %ld of the next pull (0 = at once; SDL pulls every 512 "
                "frames = %.1f ms, a frame is 16.7 ms)\n",
                firstFrame, 512.0 * 1000.0 / kRate);
}

} // namespace

int main(int argc, char** argv)
{
    host::CommandLine line("audio_mix_bench", "Measures how much of one core mixing music and 16 looping effects "
                                              "takes, and how long the first frame of a new sound waits.");
    // A value from parse() means the run ends here with that exit code.
    if (std::optional<int> done = line.parse(argc, argv))
        return *done;
    std::printf("mixing music + 16 looping effects at 48 kHz, float stereo:\n");
    const double sdlShare = mixShare(512, 120.0);
    std::printf("  512-frame blocks (SDL): %.4f %% of one core\n", 100.0 * sdlShare);
    const double headlessShare = mixShare(800, 120.0);
    std::printf("  800-frame blocks (headless, 1/60 s): %.4f %% of one core\n", 100.0 * headlessShare);

    const std::string folder = makeEffectFile();
    if (folder.empty())
    {
        std::printf("ffmpeg could not make the effect file; latency not measured\n");
        // The mixing figures are already printed by now, yet the exit code still reports the run
        // as incomplete.
        return 1;
    }
    engine::FileUtils::getInstance().setResourceRoot(folder);
    RecordingAudioDevice& device = installHeadlessAudio();
    firstSamples(device);
    shutdownHeadlessAudio();
    return 0;
}
