#pragma once

#include "engine/audio/Mixer.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

struct DecodedSound;
class SoundDecodePool;
class SoundDecoder;

/// Decoded sounds by resource file name, loaded on first use and kept until removed. A file that
/// cannot be found or decoded is logged once and cached as empty (silent) data, so playing it again
/// costs nothing and logs nothing.
///
/// Sounds can be preloaded: decoded on a worker thread ahead of their first play, and taken into
/// the cache on the drawing thread when first asked for. A sound asked for while its preload is
/// under way is waited for, or decoded at once if no worker has begun it, so it is never decoded
/// twice and plays the same samples either way; a preload that failed is reported, like any
/// other failure, when the sound is first asked for.
class SoundCache
{
public:
    SoundCache();
    ~SoundCache();
    SoundCache(const SoundCache&) = delete;
    SoundCache& operator=(const SoundCache&) = delete;

    /// The decoder is not owned; null makes every load fail with a logged line. Preloads on the
    /// previous decoder are dropped first (a decode under way is waited for), so it may go after.
    void setDecoder(SoundDecoder* decoder);

    /// The sound for `file`, decoding it if needed. Never null; empty when the file failed.
    PcmData load(const std::string& file);
    /// Starts decoding `files` in the background, those not cached or preloading already. A file
    /// that cannot be found is skipped; `load` reports it when it is asked for.
    void preload(const std::vector<std::string>& files);
    /// Off: `preload` does nothing and what is under way is dropped, so every sound is decoded
    /// on first use (for comparing).
    void setPreloading(bool enabled);
    /// Takes every preload into the cache now, waiting for or doing what is left.
    void finishPreloads();
    std::size_t getPendingPreloadCount() const;
    bool isPreloading(const std::string& file) const;
    /// Whether `file` is decoded and cached (a preload counts once it is taken).
    bool contains(const std::string& file) const { return m_sounds.count(file) != 0; }
    /// Forgets `file`, and its preload if one is under way.
    void remove(const std::string& file);
    /// Forgets every sound and every preload.
    void clear();

private:
    PcmData decode(const std::string& file) const;
    /// Caches what a preload made of `file`, reporting a failure as `load` would.
    PcmData adopt(const std::string& file, DecodedSound& sound);

    SoundDecoder* m_decoder = nullptr;
    std::shared_ptr<SoundDecodePool> m_pool; // made on the first preload
    std::unordered_map<std::string, PcmData> m_sounds;
    bool m_preloading = true;
};

} // namespace engine
