#pragma once

#include "engine/core/String.h"

#include <string>

/// The game's string object: the engine's reference-counted string, with the toolkit's names.
class QelString : public engine::String
{
public:
    /// printf-style text in a new autoreleased string.
    static QelString* stringWithFormat(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
    /// A new string holding `text`, not autoreleased: the caller owns its one reference.
    static QelString* string(const std::string& text);
    static QelString* string(const char* text);

    QelString() = default;
    explicit QelString(const std::string& text) : engine::String(text) {}

    /// The characters, valid until the text is changed or the string goes.
    const char* fetchstring() const { return getCString(); }
    void applystring(const std::string& text) { setString(text); }
};
