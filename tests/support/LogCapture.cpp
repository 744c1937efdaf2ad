/*
 * Hooks the log for as long as the object lives and answers whether some stored line contains a
 * text; error lines are stored with "error: " in front, so a search can include the level.
 */
#include "tests/support/LogCapture.h"

#include "engine/core/Log.h"

namespace testsupport
{

LogCapture::LogCapture()
{
    engine::setLogSink([this](engine::LogLevel level, const std::string& line)
                       { m_lines.push_back((level == engine::LogLevel::Error ? "error: " : "") + line); });
}

LogCapture::~LogCapture()
{
    engine::setLogSink(nullptr);
}

bool LogCapture::contains(const std::string& text) const
{
    for (const std::string& line : m_lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace testsupport
