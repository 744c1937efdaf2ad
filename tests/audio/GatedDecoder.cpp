/*
 * Wraps the FFmpeg decoder so that a test can count decodes, hold them at their start and wait for
 * them. The decoding threads and the test meet in the log, whose state is guarded by one mutex and
 * whose changes are announced on one condition variable. A hold must be set before the decode
 * begins to catch it.
 */
#include "tests/audio/GatedDecoder.h"

#include "hosts/native/FfmpegSoundDecoder.h"

#include <filesystem>

namespace audiotest
{

void DecodeLog::hold(const std::string& file)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held.insert(file);
}

void DecodeLog::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = true;
    m_changed.notify_all();
}

void DecodeLog::waitStarted(const std::string& file, int count)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Looking up a file not seen yet adds a zero count, so waiting may start before its decode
    // does.
    m_changed.wait(lock, [&] { return m_started[file] >= count; });
}

void DecodeLog::waitFinished(const std::string& file, int count)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return m_finished[file] >= count; });
}

int DecodeLog::decodes(const std::string& file)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_started[file];
}

int DecodeLog::running()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running;
}

int DecodeLog::runningAtDestruction()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_runningAtDestruction;
}

void DecodeLog::destroyed()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_runningAtDestruction = m_running;
}

std::thread::id DecodeLog::threadOf(const std::string& file)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_threads[file];
}

void DecodeLog::begin(const std::string& file)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_started[file];
    ++m_running;
    m_threads[file] = std::this_thread::get_id();
    m_changed.notify_all();
    // The start is counted and announced before this gate, so waitStarted returns while the decode
    // is held. Waiting releases the mutex; after `open`, later holds have no effect.
    m_changed.wait(lock, [&] { return m_open || !m_held.count(file); });
}

void DecodeLog::end(const std::string& file)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_finished[file];
    --m_running;
    m_changed.notify_all();
}

bool GatedDecoder::decode(const std::string& path, std::vector<float>& samples, std::string& error)
{
    const std::string file = std::filesystem::path(path).filename().string();
    m_log->begin(file);
    const bool ok = FfmpegSoundDecoder().decode(path, samples, error);
    m_log->end(file);
    return ok;
}

} // namespace audiotest
