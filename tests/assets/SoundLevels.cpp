/*
 * Reduces interleaved 48 kHz stereo samples to a length, a peak and an RMS level in one pass.
 */
#include "tests/assets/SoundLevels.h"

#include <algorithm>
#include <cmath>

Loudness measure(const std::vector<float>& stereo48k)
{
    double sum = 0.0;
    std::size_t counted = 0;
    float peak = 0.0f;
    for (float v : stereo48k)
    {
        peak = std::max(peak, std::fabs(v));
        // Samples at or below -60 dBFS are left out, so pauses do not pull the RMS down.
        if (std::fabs(v) > 1e-3f)
        {
            sum += double(v) * v;
            ++counted;
        }
    }
    Loudness result;
    result.seconds = double(stereo48k.size()) / 2.0 / 48000.0;
    if (counted > 0)
    {
        result.rmsDb = 10.0 * std::log10(sum / double(counted));
    }
    if (peak > 0.0f)
    {
        result.peakDb = 20.0 * std::log10(double(peak));
    }
    return result;
}
