#pragma once

#include "engine/backend/SoundDecoder.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace audiotest
{

/// What a GatedDecoder did, kept apart from it so a test can still read it once the audio engine
/// has destroyed the decoder.
class DecodeLog
{
public:
    /// Decodes of `file` (a bare file name) are held at their start until `open`.
    void hold(const std::string& file);
    void open();
    /// Blocks until `count` decodes of `file` have begun (or ended): a synchronisation, not a timing.
    void waitStarted(const std::string& file, int count = 1);
    void waitFinished(const std::string& file, int count = 1);
    int decodes(const std::string& file);
    /// Decodes begun and not ended.
    int running();
    /// Decodes that were still running when the decoder was destroyed (-1 while it lives).
    int runningAtDestruction();
    /// The thread that last decoded `file`.
    std::thread::id threadOf(const std::string& file);

    void begin(const std::string& file);
    void end(const std::string& file);
    void destroyed();

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::set<std::string> m_held;
    bool m_open = false;
    std::map<std::string, int> m_started, m_finished;
    std::map<std::string, std::thread::id> m_threads;
    int m_running = 0;
    int m_runningAtDestruction = -1;
};

/// The FFmpeg decoder, counted and held at will through a DecodeLog.
class GatedDecoder final : public engine::SoundDecoder
{
public:
    explicit GatedDecoder(std::shared_ptr<DecodeLog> log) : m_log(std::move(log)) {}
    ~GatedDecoder() override { m_log->destroyed(); }
    GatedDecoder(const GatedDecoder&) = delete;
    GatedDecoder& operator=(const GatedDecoder&) = delete;
    bool decode(const std::string& path, std::vector<float>& samples, std::string& error) override;

private:
    std::shared_ptr<DecodeLog> m_log;
};

} // namespace audiotest
