#pragma once

#include "engine/core/Trace.h"

#include <string>
#include <vector>

namespace host
{

/// Writes the game's trace to the browser's console, one "trace: {json}" line per event, in the
/// scenario runner's format ("t", "frame", "type", then the event's fields); log lines are "log"
/// events. A file written into `writableFolder` is told to the page, which stores the folder and
/// keeps each painting in its gallery.
class WebTrace
{
public:
    explicit WebTrace(std::string writableFolder);
    ~WebTrace();
    WebTrace(const WebTrace&) = delete;
    WebTrace& operator=(const WebTrace&) = delete;

private:
    /// The full path of a file the event says was written into the writable folder, or "".
    std::string writtenPath(const std::vector<engine::TraceField>& fields) const;

    std::string m_writableFolder;
};

} // namespace host
