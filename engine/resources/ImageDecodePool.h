#pragma once

#include "engine/resources/Image.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine
{

/// Reads and decodes picture files on worker threads, for the texture cache to upload on the
/// drawing thread. Requests are served first come, first served; results are taken in the order
/// they were asked for, so what the drawing thread does with them never depends on which worker
/// was faster. The workers never log: a file that cannot be read or decoded is only marked as
/// failed, and the taker reports it if and when it needs the picture.
///
/// With no worker threads (a build without threads) nothing is decoded in the background:
/// `takeReady` decodes the oldest request itself, one a call.
class ImageDecodePool
{
public:
    /// `finish` runs on every picture decoded, on the thread that decoded it (the texture cache
    /// premultiplies there); it may be empty.
    ImageDecodePool(int threads, std::function<void(Image&)> finish);
    ~ImageDecodePool();
    ImageDecodePool(const ImageDecodePool&) = delete;
    ImageDecodePool& operator=(const ImageDecodePool&) = delete;

    /// Queues the file at `path` (a full path) unless it is queued already.
    void request(const std::string& path);
    bool isRequested(const std::string& path) const;
    /// The oldest request, when it is decoded (true; `image` empty when it failed). False when
    /// nothing is asked for or the oldest is still being decoded; never waits.
    bool takeReady(std::string& path, Image& image);
    /// The request for `path`, now: waits for a worker that has started on it, or decodes it on
    /// this thread when none has. False when `path` was not requested. `image` is empty on failure.
    bool takeNow(const std::string& path, Image& image);
    /// Forgets every request; decodes under way finish and are thrown away.
    void clear();
    std::size_t getPendingCount() const;
    int getThreadCount() const { return static_cast<int>(m_threads.size()); }

private:
    struct Job
    {
        std::string path;
        bool started = false;
        bool done = false;
        Image image;
    };

    void work();
    void decodeFile(const std::string& path, Image& image) const;
    std::deque<std::shared_ptr<Job>>::iterator find(const std::string& path);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;          // workers: a job was queued, or the pool ends
    std::condition_variable m_finished;      // takers: a job was done
    std::deque<std::shared_ptr<Job>> m_jobs; // in request order
    std::function<void(Image&)> m_finish;
    std::vector<std::thread> m_threads;
    bool m_stopping = false;
};

} // namespace engine
