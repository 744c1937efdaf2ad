#pragma once

#include "engine/core/DecodePool.h"
#include "engine/resources/Image.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine
{

/// Reads and decodes picture files on worker threads, for the texture cache to upload on the
/// drawing thread; requests are keyed by their full path. Results are taken in the order they
/// were asked for (`takeReady`), so what the drawing thread does with them never depends on
/// which worker was faster. The workers never log: a file that cannot be read or decoded gives an
/// empty image, and the taker reports it if and when it needs the picture.
///
/// With no worker threads (a build without threads) nothing is decoded in the background:
/// `takeReady` decodes the oldest request itself, one a call.
class ImageDecodePool : public DecodePool<Image>
{
public:
    /// `finish` runs on every picture decoded, on the thread that decoded it (the texture cache
    /// premultiplies there); it may be empty.
    ImageDecodePool(int threads, std::function<void(Image&)> finish);

    /// Queues the file at `path` (a full path) unless it is queued already.
    void request(const std::string& path) { DecodePool<Image>::request(path, path); }
    /// Queues every path of `paths` at once (see DecodePool::request).
    void request(const std::vector<std::string>& paths)
    {
        std::vector<std::pair<std::string, std::string>> keysAndPaths;
        keysAndPaths.reserve(paths.size());
        for (const std::string& path : paths)
            keysAndPaths.emplace_back(path, path);
        DecodePool<Image>::request(keysAndPaths);
    }
};

} // namespace engine
