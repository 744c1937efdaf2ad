/*
 * Encodes event values as JSON text and passes events to one process-wide sink. Each field is
 * encoded when it is constructed, strings through jsonQuote, while its key is kept as given,
 * unescaped. Installing, testing and calling the sink share one mutex.
 */
#include "engine/core/Trace.h"

#include "engine/core/Utf8.h"

#include <cmath>
#include <cstdio>
#include <mutex>

namespace engine
{

namespace
{
std::mutex g_traceMutex;
Trace::Sink g_traceSink;
} // namespace

std::string jsonQuote(const std::string& text)
{
    std::string out = "\"";
    // Bytes that are no UTF-8 would make the line invalid JSON: they arrive spelt out in hex.
    for (unsigned char c : validUtf8(text))
    {
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        // Also doubles the backslash validUtf8 writes for a bad byte: 0xFF becomes \xff there and
        // \\xff here.
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20)
            {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            }
            else
                out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

TraceField::TraceField(std::string k, const std::string& value) : key(std::move(k)), json(jsonQuote(value)) {}
TraceField::TraceField(std::string k, const char* value) : key(std::move(k)), json(jsonQuote(value ? value : "")) {}
TraceField::TraceField(std::string k, bool value) : key(std::move(k)), json(value ? "true" : "false") {}
TraceField::TraceField(std::string k, int value) : key(std::move(k)), json(std::to_string(value)) {}
TraceField::TraceField(std::string k, unsigned value) : key(std::move(k)), json(std::to_string(value)) {}
TraceField::TraceField(std::string k, long long value) : key(std::move(k)), json(std::to_string(value)) {}
TraceField::TraceField(std::string k, double value) : key(std::move(k))
{
    // JSON has no NaN or infinity.
    if (!std::isfinite(value))
    {
        json = "null";
        return;
    }
    char buffer[32];
    // Keeps six significant digits, so 1234567.0 is written as 1.23457e+06.
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    json = buffer;
}

void Trace::setSink(Sink sink)
{
    std::lock_guard<std::mutex> lock(g_traceMutex);
    g_traceSink = std::move(sink);
}

bool Trace::isEnabled()
{
    std::lock_guard<std::mutex> lock(g_traceMutex);
    return static_cast<bool>(g_traceSink);
}

void Trace::emit(const std::string& type, const std::vector<TraceField>& fields)
{
    // Held while the sink runs, so events reach it one at a time; a sink must not call back into
    // Trace, as this mutex is not recursive.
    std::lock_guard<std::mutex> lock(g_traceMutex);
    if (g_traceSink)
        g_traceSink(type, fields);
}

} // namespace engine
