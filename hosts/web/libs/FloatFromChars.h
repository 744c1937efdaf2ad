#pragma once

// The C++ library of Debian's Emscripten has std::from_chars for integers only. The web build
// includes this header ahead of every engine source so that the floating-point overloads exist
// there too, with the standard's rules: no leading space or '+', "inf", "infinity" and "nan" in
// any case, a dot and an exponent as the format allows, the longest matching prefix read, the
// value untouched on an error, and out-of-range results reported as such. (The hex format is
// refused: nothing here reads it.)

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace host::charconv
{

inline bool startsWithNoCase(const char* p, const char* last, const char* word)
{
    for (; *word; ++p, ++word)
        if (p == last || (*p | 0x20) != *word)
            return false;
    return true;
}

inline const char* skipDigits(const char* p, const char* last)
{
    while (p != last && *p >= '0' && *p <= '9')
        ++p;
    return p;
}

/// The end of the longest number at `first` in format `fmt`, or `first` when there is none.
inline const char* numberEnd(const char* first, const char* last, std::chars_format fmt)
{
    const char* p = first != last && *first == '-' ? first + 1 : first;
    if (startsWithNoCase(p, last, "inf"))
        return startsWithNoCase(p, last, "infinity") ? p + 8 : p + 3;
    if (startsWithNoCase(p, last, "nan"))
    {
        const char* q = p + 3;
        if (q == last || *q != '(')
            return q;
        const char* r = q + 1;
        while (r != last && (std::isalnum(static_cast<unsigned char>(*r)) || *r == '_'))
            ++r;
        return r != last && *r == ')' ? r + 1 : q;
    }
    const char* whole = skipDigits(p, last);
    const char* end = whole;
    if (end != last && *end == '.')
        end = skipDigits(end + 1, last);
    if (whole == p && end - whole <= 1)
        return first; // no digit at all
    bool scientific = (fmt & std::chars_format::scientific) == std::chars_format::scientific;
    bool fixed = (fmt & std::chars_format::fixed) == std::chars_format::fixed;
    if (scientific && end != last && (*end == 'e' || *end == 'E'))
    {
        const char* e = end + 1;
        if (e != last && (*e == '+' || *e == '-'))
            ++e;
        const char* digits = skipDigits(e, last);
        if (digits != e)
            return digits;
    }
    return scientific && !fixed ? first : end; // scientific alone needs an exponent
}

template <typename Real>
std::from_chars_result parse(const char* first, const char* last, Real& value, std::chars_format fmt)
{
    const char* end = fmt == std::chars_format::hex ? first : numberEnd(first, last, fmt);
    if (end == first)
        return {first, std::errc::invalid_argument};
    std::string text(first, end);
    errno = 0;
    long double parsed = std::strtold(text.c_str(), nullptr);
    Real result = static_cast<Real>(parsed);
    bool special = text.find_first_of("iInN") != std::string::npos; // infinity or not-a-number as written
    if (!special && (errno == ERANGE || std::isinf(result) || (parsed != 0 && result == 0)))
        return {end, std::errc::result_out_of_range};
    value = result;
    return {end, std::errc()};
}

} // namespace host::charconv

// Only where the library lacks them: elsewhere the parser above is compared against the real ones.
#if defined(__EMSCRIPTEN__)
namespace std
{

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format fmt = chars_format::general)
{
    return host::charconv::parse(first, last, value, fmt);
}

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format fmt = chars_format::general)
{
    return host::charconv::parse(first, last, value, fmt);
}

} // namespace std
#endif
