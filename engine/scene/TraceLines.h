#pragma once

#include "engine/core/Trace.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{

/// Receives each trace event as the JSON line hosts write, with the event's type and fields.
using TraceLineWriter =
    std::function<void(const std::string& line, const std::string& type, const std::vector<TraceField>& fields)>;

/// One event as a line: {"t":game seconds,"frame":frames run,"type":type, then the fields}.
std::string formatTraceLine(const std::string& type, const std::vector<TraceField>& fields);

/// Routes every trace event and every log line (as a "log" event with "text", and "level":"error"
/// for error lines) to `writer`, until removeTraceLineSinks().
void installTraceLineSinks(TraceLineWriter writer);
void removeTraceLineSinks();

} // namespace engine
