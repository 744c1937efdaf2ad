// The web build's floating-point from_chars against the standard library's: the same value, the
// same end and the same error for each text.
#include "hosts/web/libs/FloatFromChars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace
{

// Feeds each text to both parsers, in three formats and for both double and float, and compares
// the results. The standard library's answer is the expectation, so a new case needs only its text
// here. The texts cover signs, bare dots, cut-off exponents, infinities and NaNs, values out of
// range, trailing characters and the empty string.
const char* const kTexts[] = {"0",
                              "-0",
                              "1.5",
                              "90",
                              " 1",
                              "+1",
                              "-",
                              ".",
                              ".5",
                              "5.",
                              "1e3",
                              "1E-3",
                              "1e",
                              "1e+",
                              "2e+2x",
                              "inf",
                              "-Infinity",
                              "INFx",
                              "nan",
                              "nan(123)",
                              "nan(",
                              "1e400",
                              "-1e400",
                              "1e-400",
                              "0x1p3",
                              "abc",
                              "",
                              "12.5.6",
                              "3.14159265358979323846",
                              "0.000001",
                              "123456789012345678901234567890"};

template <typename Real> void expectSame(const char* text, std::chars_format format)
{
    const char* end = text + std::strlen(text);
    // Both results start from the same number, which none of the texts spells. For "abc" neither
    // parser should store anything, so both must still hold -7; a parser that wrote 0 on failure
    // would be noticed.
    Real expected = Real(-7);
    Real got = Real(-7);
    std::from_chars_result want = std::from_chars(text, end, expected, format);
    std::from_chars_result have = host::charconv::parse(text, end, got, format);
    // Compares how far each parser read: in general format "12.5.6" stops after 4 characters and
    // "0x1p3" after 1.
    EXPECT_EQ(have.ptr - text, want.ptr - text) << '"' << text << '"';
    EXPECT_EQ(have.ec, want.ec) << '"' << text << '"';
    // NaN is unequal to itself, so EXPECT_EQ would fail even when both parsers agree.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(got)) << '"' << text << '"';
    else
        EXPECT_EQ(got, expected) << '"' << text << '"';
}

TEST(FloatFromChars, MatchesTheStandardLibrary)
{
    for (const char* text : kTexts)
        for (std::chars_format format :
             {std::chars_format::general, std::chars_format::fixed, std::chars_format::scientific})
        {
            expectSame<double>(text, format);
            expectSame<float>(text, format);
        }
}

} // namespace
