#include "engine/core/Log.h"

#include "engine/core/Utf8.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine
{

namespace
{

std::mutex g_sinkMutex; // the HTTP worker and platform threads may log too
LogSink g_sink;

std::string format(const char* fmt, va_list args)
{
    // vsnprintf uses up the list it reads, so the measuring pass gets a copy and args stays fresh
    // for the writing pass.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (length < 0)
        return fmt;
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

void emit(LogLevel level, const std::string& raw)
{
    // A damaged file's bytes can reach a line (a decoder quoting what it read); every sink, the
    // trace, the log file and the browser's console, gets valid text.
    std::string line = validUtf8(raw);
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    if (g_sink)
        g_sink(level, line);
    else
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", line.c_str());
}

} // namespace

void setLogSink(LogSink sink)
{
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    g_sink = std::move(sink);
}

void log(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string line = format(fmt, args);
    va_end(args);
    emit(LogLevel::Info, line);
}

void logError(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string line = format(fmt, args);
    va_end(args);
    emit(LogLevel::Error, line);
}

void assertFailed(const char* message, const char* file, const char* function, int line)
{
    log("Assert failed: %s", message ? message : "");
    logError("%s function:%s line:%d", file, function, line);
}

} // namespace engine
