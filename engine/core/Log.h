#pragma once

#include <functional>
#include <string>

namespace engine
{

enum class LogLevel
{
    Info,
    Error
};

/// Where log lines go. The default writes to standard error; hosts route lines into their trace.
using LogSink = std::function<void(LogLevel, const std::string&)>;

void setLogSink(LogSink sink);

/// printf-style informational line.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// printf-style error-level line (the platform's error log).
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Non-fatal assertion: logs "Assert failed: <message>", then an error-level line naming the
/// source file, function and line. Execution continues.
void assertFailed(const char* message, const char* file, const char* function, int line);

} // namespace engine

#define ENGINE_ASSERT(condition, message)                                                                              \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(condition))                                                                                              \
            ::engine::assertFailed((message), __FILE__, __func__, __LINE__);                                           \
    } while (false)
