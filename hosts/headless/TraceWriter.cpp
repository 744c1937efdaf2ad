#include "hosts/headless/TraceWriter.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/Director.h"

#include <cmath>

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
    engine::Trace::setSink(
        [this](const std::string& type, const std::vector<engine::TraceField>& fields)
        {
            std::string encoded;
            for (const engine::TraceField& field : fields)
                encoded += "," + engine::jsonQuote(field.key) + ":" + field.json;
            write(type, encoded);
        });
    engine::setLogSink(
        [this](engine::LogLevel level, const std::string& line)
        {
            std::string fields = ",\"text\":" + engine::jsonQuote(line);
            if (level == engine::LogLevel::Error)
                fields += ",\"level\":\"error\"";
            write("log", fields);
        });
}

TraceWriter::~TraceWriter()
{
    engine::Trace::setSink(nullptr);
    engine::setLogSink(nullptr);
    flush();
    if (m_ownsFile)
        std::fclose(m_file);
}

void TraceWriter::flush()
{
    if (m_file)
        std::fflush(m_file);
}

void TraceWriter::write(const std::string& type, const std::string& fields)
{
    const engine::Director& director = engine::Director::getInstance();
    // Game time is a sum of fixed steps: rounding to microseconds keeps it readable and exact.
    double t = std::round(director.getTotalTime() * 1e6) / 1e6;
    std::fprintf(m_file, "{\"t\":%.6g,\"frame\":%llu,\"type\":%s%s}\n", t,
                 static_cast<unsigned long long>(director.getFrameCount()), engine::jsonQuote(type).c_str(),
                 fields.c_str());
}

} // namespace host
