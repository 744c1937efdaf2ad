#pragma once

// Shared by the fuzz targets: a quiet engine log, and a check that stops the run with a message
// when a property the parser promises does not hold (the fuzzer keeps the input that did it).

#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace fuzzsupport
{

/// Counts the error lines instead of printing every line of every input.
inline int& errorLines()
{
    static int count = 0;
    return count;
}

inline void quietLog()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    engine::setLogSink(
        [](engine::LogLevel level, const std::string&)
        {
            if (level == engine::LogLevel::Error)
                ++errorLines();
        });
}

inline void expect(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz target: %s\n", what);
    std::abort();
}

} // namespace fuzzsupport
