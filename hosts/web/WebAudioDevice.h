#pragma once

#include "engine/backend/AudioDevice.h"

namespace host
{

/// Web Audio output: an audio worklet plays blocks of 1024 frames that the page's thread mixes
/// about 85 ms ahead, so that a busy moment on that thread (a scene being built) does not break
/// the sound; where worklets are missing, a script processor pulls the mixer instead. The audio
/// context is made by the first touch, click or key, as browsers require; until then nothing is
/// pulled, so no sound is lost. One device at a time.
class WebAudioDevice final : public engine::AudioDevice
{
public:
    ~WebAudioDevice() override;

    bool open(PullCallback pull) override;
    void close() override;
    bool isOpen() const override { return m_open; }

    /// Mixes `frames` frames for the page into a buffer that stays valid until the next pull.
    static const float* pullForPage(int frames);

private:
    bool m_open = false;
};

} // namespace host
