/*
 * Collects closures under a mutex and runs them in posting order on whichever thread calls
 * runPending.
 */
#include "engine/core/MainThreadQueue.h"

namespace engine
{

MainThreadQueue& MainThreadQueue::shared()
{
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> task)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

void MainThreadQueue::runPending()
{
    std::vector<std::function<void()>> tasks;
    {
        // The lock covers only the swap; tasks run unlocked, so one of them may post again without
        // deadlocking.
        std::lock_guard<std::mutex> lock(m_mutex);
        tasks.swap(m_tasks);
    }
    for (auto& task : tasks)
        task();
}

std::size_t MainThreadQueue::getPendingCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasks.size();
}

void MainThreadQueue::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.clear();
}

} // namespace engine
