#include "hosts/headless/TraceWriter.h"

#include "engine/scene/TraceLines.h"

namespace host
{

TraceWriter::TraceWriter(const std::string& path)
{
    if (path.empty() || path == "-")
        m_file = stdout;
    else
    {
        m_file = std::fopen(path.c_str(), "w");
        m_ownsFile = m_file != nullptr;
    }
    if (!m_file)
        return;
    engine::installTraceLineSinks(
        [this](const std::string& line, const std::string&, const std::vector<engine::TraceField>&)
        {
            // Each line reaches the file at once, so a crash, a kill or a hang still leaves the
            // trace up to its last event.
            std::fprintf(m_file, "%s\n", line.c_str());
            std::fflush(m_file);
        });
}

TraceWriter::~TraceWriter()
{
    engine::removeTraceLineSinks();
    flush();
    if (m_ownsFile)
        std::fclose(m_file);
}

void TraceWriter::flush()
{
    if (m_file)
        std::fflush(m_file);
}

} // namespace host
