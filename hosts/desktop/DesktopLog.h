#pragma once

#include "engine/core/Trace.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace host
{

/// Where the desktop game's log lines go, so that the terminal stays quiet for a player: into a
/// plain log file (or, when a trace is asked for, into the trace as "log" events beside every
/// other event), and onto standard error only with `verbose`, save the run's first error line,
/// which always reaches the terminal. Installs itself as the engine's
/// log and trace sink while open, and tells the host of the files the engine writes.
class DesktopLog
{
public:
    DesktopLog() = default;
    ~DesktopLog();
    DesktopLog(const DesktopLog&) = delete;
    DesktopLog& operator=(const DesktopLog&) = delete;

    /// `tracePath` non-empty: trace lines (JSON) there; else plain log lines to `logPath`.
    /// False, with the file left unwritten, when neither can be opened (lines then go to
    /// standard error only if verbose).
    bool open(const std::string& tracePath, const std::string& logPath, bool verbose);
    void close();
    /// Told the name of each file the engine reports written (as the trace names it).
    void onFileWritten(std::function<void(const std::string& name)> handler) { m_fileWritten = std::move(handler); }
    /// The file lines are written to.
    const std::string& getPath() const { return m_path; }
    /// The last error line, for a start that fails before the window opens.
    const std::string& getLastError() const { return m_lastError; }
    /// How many error lines there were (the first was shown on the terminal).
    int getErrorCount() const { return m_errorCount; }

private:
    void write(bool error, const std::string& text);

    void traceEvent(const std::string& type, const std::vector<engine::TraceField>& fields);

    std::FILE* m_file = nullptr;
    std::function<void(const std::string&)> m_fileWritten;
    std::string m_path;
    std::string m_lastError;
    int m_errorCount = 0;
    bool m_trace = false;
    bool m_verbose = false;
};

} // namespace host
