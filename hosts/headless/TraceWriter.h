#pragma once

#include <cstdio>
#include <string>

namespace host
{

/// Writes the scenario trace: one JSON object a line with "t" (game seconds), "frame" and "type",
/// then the event's own fields. Installs itself as the engine's trace and log sink while it lives.
class TraceWriter
{
public:
    /// `path` "-" or empty writes to standard output.
    explicit TraceWriter(const std::string& path);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    bool isOpen() const { return m_file != nullptr; }
    void flush();

private:
    std::FILE* m_file = nullptr;
    bool m_ownsFile = false;
};

} // namespace host
