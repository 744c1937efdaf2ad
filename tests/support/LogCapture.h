/*
 * Stores each log line with its level, from construction to destruction, for a test to inspect.
 * Nothing here locks, so logging and reading must not overlap across threads.
 */
#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace testsupport
{

/// Collects every log line while alive, then puts the default sink back.
class LogCapture
{
public:
    struct Line
    {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture()
    {
        engine::setLogSink(
            [this](engine::LogLevel level, const std::string& text) {
                m_lines.push_back({level, text});
            });
    }
    ~LogCapture() { engine::setLogSink(nullptr); }
    // The sink captured `this`, so a copy would not receive lines, yet its destructor would remove
    // the sink.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // A live reference: later log lines grow it and clear() empties it.
    const std::vector<Line>& lines() const { return m_lines; }
    std::vector<std::string> errors() const
    {
        std::vector<std::string> out;
        for (const Line& line : m_lines)
            if (line.level == engine::LogLevel::Error)
                out.push_back(line.text);
        return out;
    }
    void clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
};

} // namespace testsupport
