#pragma once

#include <string>

/// Small calls from the web host into the page it runs in.
namespace host::page
{

/// The value of the page address's parameter `name` ("?name=value"), or empty when absent.
std::string queryParameter(const char* name);
/// True when the page address has parameter `name`, with or without a value.
bool hasQueryParameter(const char* name);
/// Sends the DOM event "quillon:<name>" on window; `detailJson` becomes its `detail`.
void dispatch(const char* name, const std::string& detailJson = "null");
/// One line on the browser's console.
void consoleLine(const std::string& line);
/// Milliseconds since the page started loading.
double millisecondsSinceLoad();

} // namespace host::page
