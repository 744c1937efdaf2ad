#pragma once

#include <cstddef>
#include <functional>

namespace engine
{

/// The one output format of the engine's mixer: interleaved float stereo at 48 kHz.
struct AudioFormat
{
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
};

/// A sound output that pulls mixed samples. Each host fills it in: a sound card pulls from its own
/// thread, a recording device pulls when the host tells it to. The pull callback must be safe to run
/// on the device's thread; the engine's mixer guards itself.
class AudioDevice
{
public:
    /// Fills `frames` frames of interleaved stereo floats (2 * frames values) at `out`.
    using PullCallback = std::function<void(float* out, std::size_t frames)>;

    virtual ~AudioDevice() = default;

    /// Starts pulling from `pull` in AudioFormat. Logs one line and returns false when the device
    /// cannot be opened; the engine then runs silently.
    virtual bool open(PullCallback pull) = 0;
    /// Stops pulling; after it returns the callback is never called again.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};

} // namespace engine
