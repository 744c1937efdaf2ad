/*
 * Builds autoreleased text objects, formatting in two passes: one to measure, one to write.
 */
#include "engine/core/String.h"

#include <cstdio>
#include <vector>

namespace engine
{

String* String::create(const std::string& text)
{
    return autoreleased(new String(text));
}

String* String::createWithFormat(const char* pattern, ...)
{
    std::va_list args;
    va_start(args, pattern);
    std::string text = format(pattern, args);
    va_end(args);
    return create(text);
}

std::string String::format(const char* pattern, std::va_list args)
{
    if (!pattern)
        return {};
    std::va_list measure;
    // Each vsnprintf call uses up its list, so measuring works on a copy and args is left for the
    // write.
    va_copy(measure, args);
    int length = std::vsnprintf(nullptr, 0, pattern, measure);
    va_end(measure);
    if (length <= 0)
        return {};
    // One extra byte for the terminator, which the returned string leaves out.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), pattern, args);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

} // namespace engine
