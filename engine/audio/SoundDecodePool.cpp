#include "engine/audio/SoundDecodePool.h"

#include "engine/backend/SoundDecoder.h"
#include "engine/core/MainThreadQueue.h"

#include <algorithm>
#include <utility>

namespace engine
{

std::shared_ptr<SoundDecodePool> SoundDecodePool::create(SoundDecoder& decoder, int threads)
{
    return std::shared_ptr<SoundDecodePool>(new SoundDecodePool(decoder, threads));
}

SoundDecodePool::SoundDecodePool(SoundDecoder& decoder, int threads) : m_decoder(decoder)
{
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { work(); });
}

SoundDecodePool::~SoundDecodePool()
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

void SoundDecodePool::decode(Job& job) const
{
    DecodedSound sound;
    sound.ok = m_decoder.decode(job.path, sound.samples, sound.error);
    if (!sound.ok)
        sound.samples.clear();
    job.sound = std::move(sound);
}

SoundDecodePool::Jobs::iterator SoundDecodePool::find(const std::string& file)
{
    return std::find_if(m_jobs.begin(), m_jobs.end(), [&](const auto& job) { return job->file == file; });
}

SoundDecodePool::Jobs::iterator SoundDecodePool::findUnstarted()
{
    return std::find_if(m_jobs.begin(), m_jobs.end(), [](const auto& job) { return !job->started; });
}

void SoundDecodePool::request(const std::string& file, const std::string& path)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (find(file) != m_jobs.end())
            return;
        auto job = std::make_shared<Job>();
        job->file = file;
        job->path = path;
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
    postStep();
}

bool SoundDecodePool::isRequested(const std::string& file) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_jobs.begin(), m_jobs.end(), [&](const auto& job) { return job->file == file; });
}

void SoundDecodePool::work()
{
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
        std::shared_ptr<Job> job = *next; // stays alive if the request is cancelled meanwhile
        job->started = true;
        lock.unlock();
        decode(*job);
        lock.lock();
        job->done = true;
        m_finished.notify_all();
    }
}

void SoundDecodePool::take(std::unique_lock<std::mutex>& lock, Jobs::iterator found, DecodedSound& sound)
{
    std::shared_ptr<Job> job = *found;
    m_jobs.erase(found);
    if (!job->started)
    {
        // Nobody has begun it: decoding here is quicker than waiting for a worker to be free.
        job->started = true;
        lock.unlock();
        decode(*job);
        sound = std::move(job->sound);
        return;
    }
    m_finished.wait(lock, [&] { return job->done; });
    sound = std::move(job->sound);
}

bool SoundDecodePool::takeNow(const std::string& file, DecodedSound& sound)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto found = find(file);
    if (found == m_jobs.end())
        return false;
    take(lock, found, sound);
    return true;
}

bool SoundDecodePool::takeOldest(std::string& file, DecodedSound& sound)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_jobs.empty())
        return false;
    file = m_jobs.front()->file;
    take(lock, m_jobs.begin(), sound);
    return true;
}

void SoundDecodePool::cancel(const std::string& file)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = find(file);
    if (found != m_jobs.end())
        m_jobs.erase(found);
}

void SoundDecodePool::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jobs.clear();
}

bool SoundDecodePool::decodeNext()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto next = findUnstarted();
    if (next == m_jobs.end())
        return false;
    std::shared_ptr<Job> job = *next;
    job->started = true;
    lock.unlock();
    decode(*job);
    lock.lock();
    job->done = true;
    m_finished.notify_all();
    return true;
}

std::size_t SoundDecodePool::getPendingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_jobs.size();
}

void SoundDecodePool::postStep()
{
    if (!m_threads.empty() || m_stepPosted)
        return;
    m_stepPosted = true;
    std::weak_ptr<SoundDecodePool> weak = weak_from_this();
    MainThreadQueue::shared().post(
        [weak]
        {
            std::shared_ptr<SoundDecodePool> pool = weak.lock();
            if (!pool) // the cache let go of it: nothing to do
                return;
            pool->m_stepPosted = false;
            pool->decodeNext();
            std::unique_lock<std::mutex> lock(pool->m_mutex);
            const bool more = pool->findUnstarted() != pool->m_jobs.end();
            lock.unlock();
            if (more)
                pool->postStep();
        });
}

} // namespace engine
