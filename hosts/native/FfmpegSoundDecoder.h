#pragma once

#include "engine/backend/SoundDecoder.h"

/// Decodes ".mp3", ".m4a" and whatever else FFmpeg's libraries read into the mixer's format
/// (interleaved float stereo, 48 kHz), resampling and remixing channels on the way.
class FfmpegSoundDecoder : public engine::SoundDecoder
{
public:
    FfmpegSoundDecoder();
    bool decode(const std::string& path, std::vector<float>& samples, std::string& error) override;
};
