#pragma once

#include "engine/backend/SoundDecoder.h"

namespace host
{

/// The browser's own decoder: the host has the page decode every sound file of the resource folder
/// before the game starts (decodeAudioData, at 48 kHz), so a decode here copies what it made. A file
/// the browser could not decode, or one it was never given, fails with the reason.
class WebSoundDecoder final : public engine::SoundDecoder
{
public:
    bool decode(const std::string& path, std::vector<float>& samples, std::string& error) override;
};

} // namespace host
