/*
 * Builds heap-allocated game strings: the formatted form comes back autoreleased, the plain forms
 * leave the release to the caller.
 */
#include "Classes/kit/QelString.h"

#include <cstdarg>

QelString* QelString::stringWithFormat(const char* pattern, ...)
{
    std::va_list args;
    va_start(args, pattern);
    std::string text = engine::String::format(pattern, args);
    va_end(args);
    return engine::autoreleased(new QelString(text));
}

QelString* QelString::string(const std::string& text)
{
    return new QelString(text);
}

QelString* QelString::string(const char* text)
{
    // Null gives an empty string, since constructing std::string from a null pointer is undefined.
    return new QelString(text ? std::string(text) : std::string());
}
