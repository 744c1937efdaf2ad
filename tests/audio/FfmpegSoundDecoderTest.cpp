#include "hosts/native/FfmpegSoundDecoder.h"

#include "tests/audio/AudioFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace audiotest
{
namespace
{

struct Measured
{
    double seconds = 0;
    double rmsLeft = 0;
    double rmsRight = 0;
    double hertz = 0; // from upward zero crossings of the left channel
};

/// Measures the middle of the sound, away from the encoder's fade-in and the last frame.
Measured measure(const std::vector<float>& samples)
{
    Measured result;
    const std::size_t frames = samples.size() / 2;
    result.seconds = static_cast<double>(frames) / kRate;
    const std::size_t first = frames / 5;
    const std::size_t last = frames - frames / 5;
    int crossings = 0;
    for (std::size_t i = first; i < last; ++i)
    {
        result.rmsLeft += samples[2 * i] * samples[2 * i];
        result.rmsRight += samples[2 * i + 1] * samples[2 * i + 1];
        crossings += (samples[2 * i - 2] < 0.0f && samples[2 * i] >= 0.0f) ? 1 : 0;
    }
    const double count = static_cast<double>(last - first);
    result.rmsLeft = std::sqrt(result.rmsLeft / count);
    result.rmsRight = std::sqrt(result.rmsRight / count);
    result.hertz = crossings / (count / kRate);
    return result;
}

struct DecodeCase
{
    const char* file;
    double seconds;
    double hertz;
};

class DecodesTestSound : public ::testing::TestWithParam<DecodeCase>
{
};

// Length, level and pitch together catch a wrong sample rate, a lost channel, a missing flush of
// the decoder or resampler, and samples of the wrong format.
TEST_P(DecodesTestSound, ToStereoAt48kHzWithItsLengthLevelAndPitch)
{
    ASSERT_FALSE(soundFolder().empty());
    const DecodeCase& sound = GetParam();
    std::vector<float> samples;
    std::string error;
    ASSERT_TRUE(::FfmpegSoundDecoder().decode(soundFolder() + "/" + sound.file, samples, error)) << error;
    ASSERT_EQ(samples.size() % 2, 0u);
    const Measured measured = measure(samples);
    EXPECT_NEAR(measured.seconds, sound.seconds, 0.03);
    EXPECT_NEAR(measured.rmsLeft, kToneRms, 0.02);
    EXPECT_NEAR(measured.rmsRight, kToneRms, 0.02);
    EXPECT_NEAR(measured.hertz, sound.hertz, sound.hertz * 0.03);
}

INSTANTIATE_TEST_SUITE_P(FfmpegSoundDecoder, DecodesTestSound,
                         ::testing::Values(DecodeCase{"tone.mp3", 0.5, 440}, DecodeCase{"tone.m4a", 0.5, 1000},
                                           DecodeCase{"music.mp3", 1.0, 220}));

TEST(FfmpegSoundDecoder, FailsWithAReasonOnMissingAndCorruptFiles)
{
    ASSERT_FALSE(soundFolder().empty());
    for (const std::string& path : {soundFolder() + "/no such sound.mp3", soundFolder() + "/corrupt.mp3"})
    {
        std::vector<float> samples{1.0f};
        std::string error;
        EXPECT_FALSE(::FfmpegSoundDecoder().decode(path, samples, error)) << path;
        EXPECT_TRUE(samples.empty()) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
}

} // namespace
} // namespace audiotest
