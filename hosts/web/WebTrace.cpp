#include "hosts/web/WebTrace.h"

#include "engine/scene/TraceLines.h"
#include "hosts/web/WebPage.h"

#include <emscripten/emscripten.h>

namespace host
{

namespace
{

// JavaScript, kept as written.
// clang-format off
EM_JS(void, quillon_persist, (), { QuillonWeb.persist(); });
// clang-format on

} // namespace

WebTrace::WebTrace(std::string writableFolder) : m_writableFolder(std::move(writableFolder))
{
    engine::installTraceLineSinks(
        [this](const std::string& line, const std::string& type, const std::vector<engine::TraceField>& fields)
        {
            page::consoleLine("trace: " + line);
            if (type == "file" && wroteIntoWritableFolder(fields))
                quillon_persist();
        });
}

WebTrace::~WebTrace()
{
    engine::removeTraceLineSinks();
}

bool WebTrace::wroteIntoWritableFolder(const std::vector<engine::TraceField>& fields) const
{
    for (const engine::TraceField& field : fields)
        if (field.key == "name" && field.json.compare(1, m_writableFolder.size(), m_writableFolder) == 0)
            return true;
    return false;
}

} // namespace host
