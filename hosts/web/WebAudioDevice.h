#pragma once

#include "engine/backend/AudioDevice.h"

namespace host
{

/// Web Audio output: a script processor on the page's thread pulls the mixer in blocks of 2048
/// frames (about 43 ms at 48 kHz). The browser keeps the output silent until the first touch,
/// click or key, which unlocks it; until then nothing is pulled, so no sound is lost. One device
/// at a time.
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
