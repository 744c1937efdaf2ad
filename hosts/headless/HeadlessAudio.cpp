/*
 * Installs a recording device in the engine's audio and advances it by the seconds given, asking
 * the engine for it each time instead of keeping a pointer.
 */
#include "hosts/headless/HeadlessAudio.h"

#include "engine/audio/AudioEngine.h"
#include "hosts/native/FfmpegSoundDecoder.h"

#include <memory>

RecordingAudioDevice& installHeadlessAudio()
{
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.setDecoder(std::make_unique<FfmpegSoundDecoder>());
    auto device = std::make_unique<RecordingAudioDevice>();
    // Taken before the move, which leaves device null but the object where it was.
    RecordingAudioDevice& installed = *device;
    audio.setDevice(std::move(device));
    return installed;
}

RecordingAudioDevice* getHeadlessAudioDevice()
{
    // Also null when the engine's device is of another type.
    return dynamic_cast<RecordingAudioDevice*>(engine::AudioEngine::getInstance().getDevice());
}

void pumpHeadlessAudio(double seconds)
{
    if (RecordingAudioDevice* device = getHeadlessAudioDevice())
        device->advance(seconds);
}

void shutdownHeadlessAudio()
{
    engine::AudioEngine::getInstance().shutdown();
}
