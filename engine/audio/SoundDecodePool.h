#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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
class SoundDecodePool : public std::enable_shared_from_this<SoundDecodePool>
{
public:
    /// The decoder is not owned and must outlive the pool; it is called from the workers and,
    /// for a sound needed at once, from the drawing thread at the same time.
    static std::shared_ptr<SoundDecodePool> create(SoundDecoder& decoder, int threads);
    /// Drops what is queued and waits for the decodes under way.
    ~SoundDecodePool();
    SoundDecodePool(const SoundDecodePool&) = delete;
    SoundDecodePool& operator=(const SoundDecodePool&) = delete;

    /// Queues `file` (found at the full `path`) unless it is queued already.
    void request(const std::string& file, const std::string& path);
    bool isRequested(const std::string& file) const;
    /// The request for `file`, now: the worker's result, waited for if a worker has started on it,
    /// or decoded on this thread if none has. False when `file` was not requested.
    bool takeNow(const std::string& file, DecodedSound& sound);
    /// The oldest request, now, as `takeNow` takes it; false when nothing is requested.
    bool takeOldest(std::string& file, DecodedSound& sound);
    /// Forgets the request for `file`; a decode under way finishes and is thrown away.
    void cancel(const std::string& file);
    /// Forgets every request, as `cancel` does.
    void clear();
    /// Decodes the oldest request no worker has started, on this thread; false when there is none.
    bool decodeNext();
    std::size_t getPendingCount() const;
    int getThreadCount() const { return static_cast<int>(m_threads.size()); }

private:
    struct Job
    {
        std::string file;
        std::string path;
        bool started = false;
        bool done = false;
        DecodedSound sound;
    };
    using Jobs = std::deque<std::shared_ptr<Job>>;

    SoundDecodePool(SoundDecoder& decoder, int threads);
    void work();
    void decode(Job& job) const;
    /// Takes `found` out of the queue and hands its sound over; `lock` holds the mutex.
    void take(std::unique_lock<std::mutex>& lock, Jobs::iterator found, DecodedSound& sound);
    Jobs::iterator find(const std::string& file);
    Jobs::iterator findUnstarted();
    /// Without workers: makes sure a step of `decodeNext` is posted for the next frame.
    void postStep();

    SoundDecoder& m_decoder;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;     // workers: a job was queued, or the pool ends
    std::condition_variable m_finished; // takers: a job was done
    Jobs m_jobs;                        // in request order
    std::vector<std::thread> m_threads;
    bool m_stopping = false;
    bool m_stepPosted = false; // drawing thread only
};

} // namespace engine
