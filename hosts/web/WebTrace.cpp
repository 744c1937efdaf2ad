#include "hosts/web/WebTrace.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/Director.h"
#include "hosts/web/WebPage.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdio>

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
    engine::Trace::setSink(
        [this](const std::string& type, const std::vector<engine::TraceField>& fields)
        {
            std::string encoded;
            bool written = false;
            for (const engine::TraceField& field : fields)
            {
                encoded += "," + engine::jsonQuote(field.key) + ":" + field.json;
                written = written || (type == "file" && field.key == "name" &&
                                      field.json.compare(1, m_writableFolder.size(), m_writableFolder) == 0);
            }
            write(type, encoded);
            if (written)
                quillon_persist();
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

WebTrace::~WebTrace()
{
    engine::Trace::setSink(nullptr);
    engine::setLogSink(nullptr);
}

void WebTrace::write(const std::string& type, const std::string& fields)
{
    const engine::Director& director = engine::Director::getInstance();
    double t = std::round(director.getTotalTime() * 1e6) / 1e6;
    char head[96];
    std::snprintf(head, sizeof head, "trace: {\"t\":%.6g,\"frame\":%llu,\"type\":", t,
                  static_cast<unsigned long long>(director.getFrameCount()));
    page::consoleLine(head + engine::jsonQuote(type) + fields + "}");
}

} // namespace host
