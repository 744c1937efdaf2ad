#pragma once

#include "engine/audio/Mixer.h"

#include <string>
#include <unordered_map>

namespace engine
{

class SoundDecoder;

/// Decoded sounds by resource file name, loaded on first use and kept until removed. A file that
/// cannot be found or decoded is logged once and cached as empty (silent) data, so playing it again
/// costs nothing and logs nothing.
class SoundCache
{
public:
    /// The decoder is not owned; null makes every load fail with a logged line.
    void setDecoder(SoundDecoder* decoder) { m_decoder = decoder; }

    /// The sound for `file`, decoding it if needed. Never null; empty when the file failed.
    PcmData load(const std::string& file);
    bool contains(const std::string& file) const { return m_sounds.count(file) != 0; }
    void remove(const std::string& file) { m_sounds.erase(file); }
    void clear() { m_sounds.clear(); }

private:
    PcmData decode(const std::string& file) const;

    SoundDecoder* m_decoder = nullptr;
    std::unordered_map<std::string, PcmData> m_sounds;
};

} // namespace engine
