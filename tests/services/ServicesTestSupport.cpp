/*
 * Gathers what running code logs and traces, and lets the test thread stand in for the frame loop.
 * Capture's sinks append under one mutex and its readers copy under the same one, so a test may
 * read while other threads still log. The pump functions run queued main-thread work between
 * checks of a condition, and that condition may itself read a Capture.
 */
#include "tests/services/ServicesTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

#include <chrono>
#include <thread>

namespace servicestest
{

Capture::Capture()
{
    engine::setLogSink(
        [this](engine::LogLevel, const std::string& line)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(line);
        });
    engine::Trace::setSink(
        [this](const std::string& type, const std::vector<engine::TraceField>& fields)
        {
            // Built before the lock is taken, so other threads wait only for the append. A key
            // that occurs twice keeps its last value.
            std::map<std::string, std::string> values;
            for (const auto& field : fields)
                values[field.key] = field.json;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_events.emplace_back(type, std::move(values));
        });
}

Capture::~Capture()
{
    // Both sinks hold `this`, so they must be gone before the members they write to are destroyed.
    engine::setLogSink(nullptr);
    engine::Trace::setSink(nullptr);
}

std::vector<std::string> Capture::lines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

std::vector<std::map<std::string, std::string>> Capture::events(const std::string& type) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::map<std::string, std::string>> out;
    for (const auto& [eventType, fields] : m_events)
        if (eventType == type)
            out.push_back(fields);
    return out;
}

void Capture::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.clear();
    m_events.clear();
}

int pumpUntil(const std::function<bool()>& done, double timeoutSeconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    int frames = 0;
    // `done` is tested first: if it already holds, or the timeout is zero, no frame runs and 0 is
    // returned.
    while (!done() && std::chrono::steady_clock::now() < deadline)
    {
        engine::MainThreadQueue::shared().runPending();
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return frames;
}

int pumpFor(double seconds)
{
    return pumpUntil([] { return false; }, seconds);
}

} // namespace servicestest
