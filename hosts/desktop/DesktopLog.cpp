/*
 * Takes the engine's log lines and trace events through two sinks that live from open to close,
 * and sends them to one file, the terminal and the host's file handler. Both sinks hold a pointer
 * to this object, so close must run before it goes away.
 */
#include "hosts/desktop/DesktopLog.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/TraceLines.h"

#include <vector>

namespace host
{

DesktopLog::~DesktopLog()
{
    close();
}

bool DesktopLog::open(const std::string& tracePath, const std::string& logPath, bool verbose)
{
    close();
    m_verbose = verbose;
    m_trace = !tracePath.empty();
    m_path = m_trace ? tracePath : logPath;
    // The sinks go in even when this fails, so errors still reach the terminal and the handler
    // still hears of files.
    m_file = std::fopen(m_path.c_str(), "w");
    engine::Trace::setSink([this](const std::string& type, const std::vector<engine::TraceField>& fields)
                           { traceEvent(type, fields); });
    engine::setLogSink([this](engine::LogLevel level, const std::string& text)
                       { write(level == engine::LogLevel::Error, text); });
    return m_file != nullptr;
}

void DesktopLog::traceEvent(const std::string& type, const std::vector<engine::TraceField>& fields)
{
    if (m_trace && m_file)
    {
        std::fprintf(m_file, "%s\n", engine::formatTraceLine(type, fields).c_str());
        std::fflush(m_file); // the trace is read while the game runs
    }
    // File events are passed on whether or not a trace is kept.
    if (type != "file" || !m_fileWritten)
        return;
    for (const engine::TraceField& field : fields)
        if (field.key == "name" && field.json.size() >= 2)
            m_fileWritten(field.json.substr(1, field.json.size() - 2));
}

void DesktopLog::write(bool error, const std::string& text)
{
    if (error)
    {
        m_lastError = text;
        // Counted before the terminal check below, so the first error is the one that finds 1.
        ++m_errorCount;
    }
    if (m_verbose)
        std::fprintf(stderr, "%s%s\n", error ? "error: " : "", text.c_str());
    else if (error && m_errorCount == 1)
    {
        // A player sees that something went wrong, and where to read more, without a flood.
        std::fprintf(stderr, "quillon: error: %s\n", text.c_str());
        if (m_file)
            std::fprintf(stderr, "quillon: (any further lines are in %s)\n", m_path.c_str());
    }
    if (!m_file)
        return;
    if (m_trace)
    {
        std::vector<engine::TraceField> fields{{"text", text}};
        if (error)
            fields.emplace_back("level", "error");
        std::fprintf(m_file, "%s\n", engine::formatTraceLine("log", fields).c_str());
    }
    else
        std::fprintf(m_file, "%s%s\n", error ? "error: " : "", text.c_str());
    std::fflush(m_file);
}

void DesktopLog::close()
{
    // A failed open leaves a path but no file, and its sinks must still be removed.
    if (!m_file && m_path.empty())
        return;
    engine::Trace::setSink(nullptr);
    engine::setLogSink(nullptr);
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    m_path.clear();
}

} // namespace host
