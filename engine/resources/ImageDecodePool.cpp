#include "engine/resources/ImageDecodePool.h"

#include "engine/resources/FileUtils.h"

#include <algorithm>
#include <utility>

namespace engine
{

ImageDecodePool::ImageDecodePool(int threads, std::function<void(Image&)> finish) : m_finish(std::move(finish))
{
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { work(); });
}

ImageDecodePool::~ImageDecodePool()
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

void ImageDecodePool::decodeFile(const std::string& path, Image& image) const
{
    std::vector<std::uint8_t> bytes;
    if (FileUtils::getInstance().readFile(path, bytes))
        image.decode(bytes.data(), bytes.size());
    else
        image = Image();
    if (m_finish && !image.isEmpty())
        m_finish(image);
}

std::deque<std::shared_ptr<ImageDecodePool::Job>>::iterator ImageDecodePool::find(const std::string& path)
{
    return std::find_if(m_jobs.begin(), m_jobs.end(), [&](const auto& job) { return job->path == path; });
}

void ImageDecodePool::request(const std::string& path)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (find(path) != m_jobs.end())
            return;
        auto job = std::make_shared<Job>();
        job->path = path;
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

bool ImageDecodePool::isRequested(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_jobs.begin(), m_jobs.end(), [&](const auto& job) { return job->path == path; });
}

void ImageDecodePool::work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        auto next = m_jobs.end();
        m_wake.wait(lock,
                    [&]
                    {
                        next =
                            std::find_if(m_jobs.begin(), m_jobs.end(), [](const auto& job) { return !job->started; });
                        return m_stopping || next != m_jobs.end();
                    });
        if (m_stopping)
            return;
        std::shared_ptr<Job> job = *next; // stays alive if the pool is cleared meanwhile
        job->started = true;
        lock.unlock();
        Image image;
        decodeFile(job->path, image);
        lock.lock();
        job->image = std::move(image);
        job->done = true;
        m_finished.notify_all();
    }
}

bool ImageDecodePool::takeReady(std::string& path, Image& image)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_jobs.empty())
        return false;
    std::shared_ptr<Job> job = m_jobs.front();
    if (!job->done)
    {
        if (!m_threads.empty() || job->started)
            return false;
        job->started = true; // no workers: decode the oldest here, one a call
        lock.unlock();
        decodeFile(job->path, job->image);
        lock.lock();
        job->done = true;
    }
    path = job->path;
    image = std::move(job->image);
    m_jobs.pop_front();
    return true;
}

bool ImageDecodePool::takeNow(const std::string& path, Image& image)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto found = find(path);
    if (found == m_jobs.end())
        return false;
    std::shared_ptr<Job> job = *found;
    m_jobs.erase(found);
    if (!job->started)
    {
        job->started = true;
        lock.unlock();
        decodeFile(path, image);
        return true;
    }
    m_finished.wait(lock, [&] { return job->done; });
    image = std::move(job->image);
    return true;
}

void ImageDecodePool::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jobs.clear();
}

std::size_t ImageDecodePool::getPendingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_jobs.size();
}

} // namespace engine
