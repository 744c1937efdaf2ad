#pragma once

#include <string>
#include <vector>

/// The game's background music: a bed under the effects rather than one of them.
inline const std::string kMusic = "baground.mp3";

/// What the level checks read from a decoded sound (48 kHz stereo floats).
struct Loudness
{
    double seconds = 0.0;
    double rmsDb = -200.0;  ///< RMS of the non-silent samples, dBFS
    double peakDb = -200.0; ///< largest sample, dBFS
};

Loudness measure(const std::vector<float>& stereo48k);
