#pragma once

#include "engine/core/Object.h"

#include <cstdarg>
#include <cstddef>
#include <string>
#include <utility>

namespace engine
{

/// A reference-counted piece of text, for containers of objects (names in an array).
class String : public Object
{
public:
    static String* create(const std::string& text);
    /// printf-style; autoreleased.
    static String* createWithFormat(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
    /// The printf-style text of `pattern` with `args` (any length).
    static std::string format(const char* pattern, std::va_list args) __attribute__((format(printf, 1, 0)));

    String() = default;
    explicit String(std::string text) : m_text(std::move(text)) {}

    const std::string& getString() const { return m_text; }
    const char* getCString() const { return m_text.c_str(); }
    void setString(const std::string& text) { m_text = text; }
    std::size_t length() const { return m_text.size(); }
    bool isEqual(const String* other) const { return other && other->m_text == m_text; }

private:
    std::string m_text;
};

} // namespace engine
