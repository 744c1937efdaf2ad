#pragma once

#include <string>
#include <vector>

namespace engine
{

/// Turns a sound file (the game's ".mp3" and ".m4a" resources) into PCM for the mixer. Hosts fill
/// it in with the platform's decoder. Sounds are preloaded on a worker thread while the drawing
/// thread may decode another at the same time: `decode` must be safe to call from two threads at
/// once (each call its own decoding state).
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
