/*
 * Turns trace events and log messages into JSON lines stamped with the director's time and frame
 * count. Both sinks go through formatTraceLine and then call the same writer.
 */
#include "engine/scene/TraceLines.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

#include <cmath>
#include <cstdio>

namespace engine
{

std::string formatTraceLine(const std::string& type, const std::vector<TraceField>& fields)
{
    const Director& director = Director::getInstance();
    // Game time is a sum of fixed steps: rounding to microseconds keeps it readable and exact.
    double t = std::round(director.getTotalTime() * 1e6) / 1e6;
    char head[64];
    // Fits the buffer: at most 13 characters of time, 20 digits of frame count and 22 of fixed
    // text make 55.
    std::snprintf(head, sizeof head, "{\"t\":%.6g,\"frame\":%llu,\"type\":", t,
                  static_cast<unsigned long long>(director.getFrameCount()));
    std::string line = head + jsonQuote(type);
    for (const TraceField& field : fields)
        line += "," + jsonQuote(field.key) + ":" + field.json;
    return line + "}";
}

void installTraceLineSinks(TraceLineWriter writer)
{
    Trace::setSink([writer](const std::string& type, const std::vector<TraceField>& fields)
                   { writer(formatTraceLine(type, fields), type, fields); });
    setLogSink(
        [writer](LogLevel level, const std::string& text)
        {
            std::vector<TraceField> fields{{"text", text}};
            if (level == LogLevel::Error)
                fields.emplace_back("level", "error");
            // Each sink holds its own copy of the writer.
            writer(formatTraceLine("log", fields), "log", fields);
        });
}

void removeTraceLineSinks()
{
    Trace::setSink(nullptr);
    setLogSink(nullptr);
}

} // namespace engine
