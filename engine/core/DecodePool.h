#pragma once

#include "engine/core/WorkerThreads.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine
{

/// Decodes files on worker threads into `Result`s for the drawing thread to take: the one pool
/// behind preloaded pictures and sounds. Requests are keyed by a name and served first come,
/// first served; the decode function runs on a worker (or on the taker's thread, for a request
/// needed before a worker got to it) and must not touch shared state. With no worker threads,
/// requests are decoded only when taken or by `decodeNext`.
template <typename Result> class DecodePool
{
public:
    using Decode = std::function<void(const std::string& path, Result& result)>;

    DecodePool(int threads, Decode decode) : m_decode(std::move(decode))
    {
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back([this] { work(); });
    }
    /// Drops what is queued and waits for the decodes under way.
    ~DecodePool()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
            m_jobs.clear();
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }
    DecodePool(const DecodePool&) = delete;
    DecodePool& operator=(const DecodePool&) = delete;

    /// Queues `key` (its file at the full `path`) unless it is queued already.
    void request(const std::string& key, const std::string& path) { request({{key, path}}); }
    /// Queues each (key, path) as `request` does, taking the lock once and waking the workers
    /// once: a worker woken by each would take the lock in between, and one that the system
    /// then sets aside (they run at a lower priority) would hold up the drawing thread, blocked
    /// on the lock, until the worker runs again.
    void request(const std::vector<std::pair<std::string, std::string>>& keysAndPaths)
    {
        bool queued = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const auto& [key, path] : keysAndPaths)
            {
                if (find(key) != m_jobs.end())
                    continue;
                auto job = std::make_shared<Job>();
                job->key = key;
                job->path = path;
                m_jobs.push_back(std::move(job));
                queued = true;
            }
        }
        if (queued)
            m_wake.notify_all();
    }
    bool isRequested(const std::string& key) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::any_of(m_jobs.begin(), m_jobs.end(), [&](const auto& job) { return job->key == key; });
    }
    /// The oldest request when it is decoded (without workers: decoded here, one a call). False
    /// when nothing is asked for or the oldest is still being decoded; never waits.
    bool takeReady(std::string& key, Result& result)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_jobs.empty() || (!m_jobs.front()->done && (!m_threads.empty() || m_jobs.front()->started)))
            return false;
        key = m_jobs.front()->key;
        take(lock, m_jobs.begin(), result);
        return true;
    }
    /// The request for `key`, now: the worker's result, waited for if a worker has started on it,
    /// or decoded on this thread if none has. False when `key` was not requested.
    bool takeNow(const std::string& key, Result& result)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto found = find(key);
        if (found == m_jobs.end())
            return false;
        take(lock, found, result);
        return true;
    }
    /// The oldest request, now, as `takeNow` takes it; false when nothing is requested.
    bool takeOldest(std::string& key, Result& result)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_jobs.empty())
            return false;
        key = m_jobs.front()->key;
        take(lock, m_jobs.begin(), result);
        return true;
    }
    /// Forgets the request for `key`; a decode under way finishes and is thrown away.
    void cancel(const std::string& key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = find(key);
        if (found != m_jobs.end())
            m_jobs.erase(found);
    }
    /// Forgets every request, as `cancel` does.
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.clear();
    }
    /// Decodes the oldest request no worker has started, on this thread; false when there is none.
    bool decodeNext()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto next = findUnstarted();
        if (next == m_jobs.end())
            return false;
        run(lock, *next);
        return true;
    }
    /// Whether a request waits for a worker (or for `decodeNext`).
    bool hasUnstarted() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::any_of(m_jobs.begin(), m_jobs.end(), [](const auto& job) { return !job->started; });
    }
    std::size_t getPendingCount() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_jobs.size();
    }
    int getThreadCount() const { return static_cast<int>(m_threads.size()); }

private:
    struct Job
    {
        std::string key, path;
        bool started = false;
        bool done = false;
        Result result;
    };
    using Jobs = std::deque<std::shared_ptr<Job>>;

    typename Jobs::iterator find(const std::string& key)
    {
        return std::find_if(m_jobs.begin(), m_jobs.end(), [&](const auto& job) { return job->key == key; });
    }
    typename Jobs::iterator findUnstarted()
    {
        return std::find_if(m_jobs.begin(), m_jobs.end(), [](const auto& job) { return !job->started; });
    }
    /// Decodes `job` outside the lock; the job stays alive if its request is dropped meanwhile.
    void run(std::unique_lock<std::mutex>& lock, std::shared_ptr<Job> job)
    {
        job->started = true;
        lock.unlock();
        m_decode(job->path, job->result);
        lock.lock();
        job->done = true;
        m_finished.notify_all();
    }
    /// Takes `found` out of the queue and hands its result over; `lock` holds the mutex.
    void take(std::unique_lock<std::mutex>& lock, typename Jobs::iterator found, Result& result)
    {
        std::shared_ptr<Job> job = *found;
        m_jobs.erase(found);
        if (!job->started)
        {
            // Nobody has begun it: decoding here is quicker than waiting for a worker to be free.
            job->started = true;
            lock.unlock();
            m_decode(job->path, result);
            return;
        }
        m_finished.wait(lock, [&] { return job->done; });
        result = std::move(job->result);
    }
    void work()
    {
        lowerCurrentThreadPriority(); // a preload must never hold up a frame
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;)
        {
            auto next = m_jobs.end();
            m_wake.wait(lock,
                        [&]
                        {
                            next = findUnstarted();
                            return m_stopping || next != m_jobs.end();
                        });
            if (m_stopping)
                return;
            run(lock, *next);
        }
    }

    Decode m_decode;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;     // workers: a job was queued, or the pool ends
    std::condition_variable m_finished; // takers: a job was done
    Jobs m_jobs;                        // in request order
    std::vector<std::thread> m_threads;
    bool m_stopping = false;
};

} // namespace engine
