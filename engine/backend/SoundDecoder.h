#pragma once

#include <string>
#include <vector>

namespace engine
{

/// Turns a sound file (the game's ".mp3" and ".m4a" resources) into PCM for the mixer. Hosts fill
/// it in with the platform's decoder.
class SoundDecoder
{
public:
    virtual ~SoundDecoder() = default;

    /// Decodes the whole file at `path` into interleaved float stereo at 48 kHz (AudioFormat),
    /// resampling and up- or down-mixing as needed. On failure returns false and puts a short
    /// reason (without the file name) in `error`; `samples` is then left empty.
    virtual bool decode(const std::string& path, std::vector<float>& samples, std::string& error) = 0;
};

} // namespace engine
