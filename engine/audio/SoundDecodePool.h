#pragma once

#include "engine/core/DecodePool.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine
{

class SoundDecoder;

/// What decoding one sound file gave: its samples, or the decoder's reason for failing.
struct DecodedSound
{
    bool ok = false;
    std::vector<float> samples;
    std::string error;
};

/// Decodes sound files ahead of their first play, for the sound cache to take on the drawing
/// thread. Requests are keyed by the file name the game asks for; the workers only decode, and
/// never log, so whether a sound was decoded early or late changes nothing the game can see.
///
/// With no worker threads (a build without threads), requests are decoded on the drawing thread,
/// one a frame: the pool posts a step to the main-thread queue while any is left.
class SoundDecodePool : public DecodePool<DecodedSound>, public std::enable_shared_from_this<SoundDecodePool>
{
public:
    /// The decoder is not owned and must outlive the pool; it is called from the workers and,
    /// for a sound needed at once, from the drawing thread at the same time.
    static std::shared_ptr<SoundDecodePool> create(SoundDecoder& decoder, int threads);

    /// Queues `file` (found at the full `path`) unless it is queued already; without workers,
    /// makes sure a step of `decodeNext` is posted for the next frame.
    void request(const std::string& file, const std::string& path);
    /// Queues every (file, path) at once (see DecodePool::request).
    void request(const std::vector<std::pair<std::string, std::string>>& filesAndPaths);

private:
    SoundDecodePool(SoundDecoder& decoder, int threads);
    void postStep();

    bool m_stepPosted = false; // drawing thread only
};

} // namespace engine
