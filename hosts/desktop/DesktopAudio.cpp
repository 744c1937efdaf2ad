/*
 * Plugs the decoder and then the device into the shared AudioEngine, which owns both from then on,
 * and reports whether the device opened.
 */
#include "hosts/desktop/DesktopAudio.h"

#include "engine/audio/AudioEngine.h"
#include "hosts/desktop/SdlAudioDevice.h"
#include "hosts/native/FfmpegSoundDecoder.h"

#include <memory>

bool installDesktopAudio()
{
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.setDecoder(std::make_unique<FfmpegSoundDecoder>());
    audio.setDevice(std::make_unique<SdlAudioDevice>());
    return audio.getDevice()->isOpen();
}

void shutdownDesktopAudio()
{
    engine::AudioEngine::getInstance().shutdown();
}
