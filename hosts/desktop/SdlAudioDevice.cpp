#include "hosts/desktop/SdlAudioDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace
{
constexpr int kBlockFrames = 512; // well inside one 1/60 s frame, large enough not to starve
}

SdlAudioDevice::~SdlAudioDevice()
{
    close();
}

void SdlAudioDevice::fill(void* self, std::uint8_t* stream, int bytes)
{
    auto* device = static_cast<SdlAudioDevice*>(self);
    // A frame is one float per channel, so in stereo 4096 bytes are 512 frames.
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * engine::AudioFormat::kChannels);
    device->m_pull(reinterpret_cast<float*>(stream), frames);
}

bool SdlAudioDevice::open(PullCallback pull)
{
    close();
    if (!SDL_WasInit(SDL_INIT_AUDIO))
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        {
            // A machine without sound is no fault of the game's: a log line, not an error for the terminal.
            engine::log("Audio: cannot start SDL audio, running silent: %s", SDL_GetError());
            return false;
        }
        m_ownsSubsystem = true;
    }
    m_pull = std::move(pull);
    SDL_AudioSpec wanted{};
    wanted.freq = engine::AudioFormat::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = engine::AudioFormat::kChannels;
    wanted.samples = kBlockFrames;
    wanted.callback = &SdlAudioDevice::fill;
    wanted.userdata = this;
    SDL_AudioSpec granted{};
    // No changes allowed: SDL converts our format to the hardware's, so the mixer has one format.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &granted, 0);
    if (m_device == 0)
    {
        engine::log("Audio: cannot open the audio device, running silent: %s", SDL_GetError());
        close();
        return false;
    }
    m_blockFrames = granted.samples;
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void SdlAudioDevice::close()
{
    if (m_device != 0)
        SDL_CloseAudioDevice(m_device); // waits for a running callback to return
    m_device = 0;
    m_pull = nullptr;
    if (m_ownsSubsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_ownsSubsystem = false;
}
