// Levels across the built sounds: nothing reaches full scale once decoded (an encoder's overshoot
// clips in the mixer), and the music sits under the effects as a background bed.
#include "hosts/native/FfmpegSoundDecoder.h"
#include "tests/assets/ResourceList.h"
#include "tests/assets/SoundLevels.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

const double kPeakLimitDb = -1.0;

/// Every listed sound, decoded once for the whole suite.
const std::map<std::string, Loudness>& levels()
{
    static const std::map<std::string, Loudness> measured = []
    {
        std::map<std::string, Loudness> result;
        FfmpegSoundDecoder decoder;
        for (const auto& entry : readResourceList(testsupport::testSourceDir() + "/assets/expected_resources.txt"))
        {
            std::vector<float> samples;
            std::string error;
            if (isSoundName(entry.name) &&
                decoder.decode(testsupport::resourceDir() + "/" + entry.name, samples, error))
            {
                result[entry.name] = measure(samples);
            }
        }
        return result;
    }();
    return measured;
}

TEST(SoundLevels, NoSoundPeaksAtMinusOneDecibelOrAbove)
{
    ASSERT_FALSE(levels().empty());
    for (const auto& [name, loud] : levels())
    {
        EXPECT_LT(loud.peakDb, kPeakLimitDb) << name << " peaks at " << loud.peakDb << " dBFS once decoded";
    }
}

TEST(SoundLevels, TheMusicSitsSixToTenDecibelsUnderTheEffects)
{
    ASSERT_TRUE(levels().count(kMusic)) << kMusic << " did not decode";
    double sum = 0.0;
    int effects = 0;
    for (const auto& [name, loud] : levels())
    {
        if (name != kMusic)
        {
            sum += loud.rmsDb;
            ++effects;
        }
    }
    ASSERT_GT(effects, 0);
    const double under = sum / effects - levels().at(kMusic).rmsDb;
    EXPECT_GE(under, 6.0) << "the music is too loud under the effects";
    EXPECT_LE(under, 10.0) << "the music is lost under the effects";
}

} // namespace
