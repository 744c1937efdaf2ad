/*
 * Copies the engine's trace lines to the browser's console and tells the page which files were
 * written into the writable folder. The sink installed by the constructor captures this object, so
 * the destructor has to remove it.
 */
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
EM_JS(void, quillon_file_written, (const char* path), { QuillonWeb.fileWritten(UTF8ToString(path)); });
// clang-format on

} // namespace

WebTrace::WebTrace(std::string writableFolder) : m_writableFolder(std::move(writableFolder))
{
    engine::installTraceLineSinks(
        [this](const std::string& line, const std::string& type, const std::vector<engine::TraceField>& fields)
        {
            page::consoleLine("trace: " + line);
            if (type != "file")
                return;
            std::string path = writtenPath(fields);
            if (!path.empty())
                quillon_file_written(path.c_str());
        });
}

WebTrace::~WebTrace()
{
    engine::removeTraceLineSinks();
}

// With the folder "/persistent/", "Save_Temp.png" gives "/persistent/Save_Temp.png", a name
// already under the folder is returned as it is, and "/other/a.png" gives "".
std::string WebTrace::writtenPath(const std::vector<engine::TraceField>& fields) const
{
    for (const engine::TraceField& field : fields)
    {
        // The value is JSON text with its quotes, which are cut off below; escapes are not
        // decoded, so a relative name with a backslash is passed over.
        if (field.key != "name" || field.json.size() < 2)
            continue;
        // The engine names files in the writable folder relative to it ("Save_Temp.png").
        std::string name = field.json.substr(1, field.json.size() - 2);
        if (name.compare(0, m_writableFolder.size(), m_writableFolder) == 0)
            return name;
        if (!name.empty() && name[0] != '/' && name.find('\\') == std::string::npos)
            return m_writableFolder + name;
    }
    return "";
}

} // namespace host
