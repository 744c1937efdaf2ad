#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine
{

/// Hands work from other threads (platform callbacks, HTTP completions) to the drawing thread.
/// Any thread may post; the director runs what was posted at the start of each frame, in order.
class MainThreadQueue
{
public:
    static MainThreadQueue& shared();

    void post(std::function<void()> task);
    /// Runs the tasks posted before this call. Tasks posted while running wait for the next frame.
    void runPending();
    /// Tasks posted and not yet run.
    std::size_t getPendingCount();
    /// Drops whatever is pending (at shutdown, so nothing runs against a torn-down game).
    void clear();

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
};

} // namespace engine
