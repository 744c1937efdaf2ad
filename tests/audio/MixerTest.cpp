#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{

// A sound card pulls from its own thread while the game commands the mixer; run under the thread
// sanitizer this shows any unguarded state, and without it, a voice freed under the pull crashes.
TEST(Mixer, TakesCommandsWhileAnotherThreadPulls)
{
    engine::Mixer mixer;
    auto data = std::make_shared<const std::vector<float>>(2 * 300, 0.25f);
    std::atomic<bool> done{false};
    std::atomic<long> pulls{0};
    std::thread card(
        [&]
        {
            std::vector<float> block(2 * 512);
            while (!done)
            {
                mixer.mix(block.data(), 512);
                ++pulls;
            }
        });
    while (pulls == 0)
        std::this_thread::yield();
    for (unsigned id = 1; id <= 3000; ++id)
    {
        mixer.startEffect(id, data, id % 3 == 0);
        if (id % 5 == 0)
            mixer.stopEffect(id - 1);
        if (id % 100 == 0)
        {
            mixer.startMusic(std::make_shared<const std::vector<float>>(2 * 700, 0.1f), true);
            mixer.stopAllEffects();
            mixer.takeFinishedEffects();
        }
    }
    done = true;
    card.join();
    std::vector<float> block(2 * 64);
    mixer.stopAllEffects();
    mixer.mix(block.data(), 64);
    EXPECT_FLOAT_EQ(block[0], 0.1f) << "only the looping music is left";
}

// The host's gains scale each channel on its own and outlast the game's mute and unmute.
TEST(Mixer, HostGainsScaleEachChannelUnderTheGamesOwnVolumes)
{
    engine::Mixer mixer;
    mixer.startMusic(std::make_shared<const std::vector<float>>(2 * 64, 0.4f), true);
    mixer.startEffect(1, std::make_shared<const std::vector<float>>(2 * 64, 0.2f), true);
    auto level = [&]
    {
        std::vector<float> block(2 * 16);
        mixer.mix(block.data(), 16);
        return block[0];
    };
    mixer.setHostGains(0.5f, 1.0f);
    EXPECT_FLOAT_EQ(level(), 0.4f) << "music at half, effects at full";
    mixer.setMusicVolume(0.0f); // the game's sound button: off
    EXPECT_FLOAT_EQ(level(), 0.2f);
    mixer.setMusicVolume(1.0f); // and on again: at the host's half
    mixer.setHostGains(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(level(), 0.25f);
    mixer.setHostGains(2.0f, -1.0f); // clamped to full and silent
    EXPECT_FLOAT_EQ(level(), 0.4f);
}

} // namespace
