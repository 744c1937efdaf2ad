/*
 * Carries calls from C++ into the page's QuillonWeb object and the browser's own functions,
 * converting strings at the border. Text that comes back is allocated on the module's heap, and
 * the C++ wrappers free it.
 */
#include "hosts/web/WebPage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace
{

// Returns a malloc'd copy of the parameter's value, or null when the address lacks it.
// JavaScript, kept as written.
// clang-format off
EM_JS(char*, quillon_query_parameter, (const char* name), {
    var value = QuillonWeb.queryParameter(UTF8ToString(name));
    if (value == null)
        return 0;
    var size = lengthBytesUTF8(value) + 1;
    var copy = _malloc(size);
    stringToUTF8(value, copy, size);
    return copy;
});

// JSON.parse throws on malformed text, so `detail` must be valid JSON; "null" gives a null detail.
EM_JS(void, quillon_dispatch, (const char* name, const char* detail),
      { QuillonWeb.dispatch(UTF8ToString(name), JSON.parse(UTF8ToString(detail))); });

EM_JS(void, quillon_console_line, (const char* line), { console.log(UTF8ToString(line)); });

EM_JS(double, quillon_since_load, (), { return performance.now(); });
// clang-format on

} // namespace

namespace host::page
{

// An absent parameter and one with an empty value both give an empty string; hasQueryParameter()
// tells them apart.
std::string queryParameter(const char* name)
{
    char* value = quillon_query_parameter(name);
    if (!value)
        return {};
    std::string copy = value;
    std::free(value);
    return copy;
}

bool hasQueryParameter(const char* name)
{
    // The copy is made only to test for null; free() accepts null, so absence needs no branch.
    char* value = quillon_query_parameter(name);
    std::free(value);
    return value != nullptr;
}

void dispatch(const char* name, const std::string& detailJson)
{
    quillon_dispatch(name, detailJson.c_str());
}

void consoleLine(const std::string& line)
{
    quillon_console_line(line.c_str());
}

double millisecondsSinceLoad()
{
    return quillon_since_load();
}

} // namespace host::page
