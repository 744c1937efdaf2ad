#pragma once

#include "engine/backend/AudioDevice.h"

#include <cstdint>

/// The desktop's sound card through SDL2: SDL's audio thread pulls float stereo at 48 kHz from the
/// mixer in small blocks (512 frames, about 11 ms), SDL converting to whatever the hardware takes.
class SdlAudioDevice : public engine::AudioDevice
{
public:
    ~SdlAudioDevice() override;

    bool open(PullCallback pull) override;
    void close() override;
    bool isOpen() const override { return m_device != 0; }

    /// Frames SDL pulls per callback, as granted by the driver.
    int getBlockFrames() const { return m_blockFrames; }

private:
    static void fill(void* self, std::uint8_t* stream, int bytes);

    PullCallback m_pull;
    std::uint32_t m_device = 0;
    int m_blockFrames = 0;
    bool m_ownsSubsystem = false;
};
