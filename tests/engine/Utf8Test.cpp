/*
 * Checks that bytes which are not UTF-8 never reach text output raw. The first test fixes the rule
 * of validUtf8 case by case, the second follows such bytes through JSON quoting, and the last
 * sends them through the image decoder into a captured error line.
 */
#include "engine/core/Utf8.h"
#include "engine/core/Trace.h"
#include "engine/resources/Image.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

struct Case
{
    const char* what;
    std::string in;
    std::string out;
};

TEST(Utf8, KeepsWellFormedTextAndSpellsOutEveryOtherByte)
{
    // Every byte of a bad sequence is spelled out separately, so the two bytes of the overlong
    // slash become eight characters. The literal after \xff is split because the hex escape would
    // otherwise take in the b, and the zero-byte case passes its length because a plain literal
    // would end at the zero.
    const Case cases[] = {
        {"plain", "Save_Temp.png", "Save_Temp.png"},
        {"two, three and four bytes", "caf\xc3\xa9 \xe2\x80\xa6 \xf0\x9f\x8e\xa8",
         "caf\xc3\xa9 \xe2\x80\xa6 \xf0\x9f\x8e\xa8"},
        {"a stray byte",
         "a\xff"
         "b",
         "a\\xffb"},
        {"a cut sequence at the end", "a\xe2\x80", "a\\xe2\\x80"},
        {"a lead byte before plain text", "\xc3(", "\\xc3("},
        {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"an overlong three-byte form", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"a zero byte stays text", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::validUtf8(c.in), c.out) << c.what;
}

TEST(Utf8, JsonOfBadBytesIsValidText)
{
    std::string json = engine::jsonQuote("\x8f\xff name");
    // The backslash that spells out a bad byte is itself escaped for JSON, so the result holds two
    // backslashes before each x.
    EXPECT_EQ(json, "\"\\\\x8f\\\\xff name\"");
}

// A PNG whose second chunk has an unknown critical type made of bytes that are no UTF-8: the
// decoder quotes the type in its reason.
std::vector<std::uint8_t> pngWithStrangeChunk()
{
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    // A 13-byte header chunk for a 1 x 1 picture with 8 bits per channel and colour type 6, RGBA.
    const std::uint8_t header[] = {0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 1, 0, 0, 0, 1, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    // Length zero, four type bytes, then the checksum field. Bit 0x20 of the first type byte,
    // 0x8f, is clear, which is how PNG marks a chunk as critical.
    const std::uint8_t strange[] = {0, 0, 0, 0, 0x8f, 0xff, 0xfe, 0xc3, 0, 0, 0, 0};
    png.insert(png.end(), std::begin(header), std::end(header));
    png.insert(png.end(), std::begin(strange), std::end(strange));
    return png;
}

TEST(Utf8, DamagedPictureLogsValidText)
{
    testsupport::LogCapture capture;
    std::vector<std::uint8_t> png = pngWithStrangeChunk();
    engine::Image image;
    ASSERT_FALSE(image.loadMemory(png.data(), png.size(), "strange.png"));
    ASSERT_EQ(capture.errors().size(), 1u);
    const std::string line = capture.errors()[0];
    // validUtf8 returns well-formed text unchanged, so a line equal to its own conversion is
    // valid.
    EXPECT_EQ(engine::validUtf8(line), line) << line;
    EXPECT_NE(line.find("\\x8f\\xff\\xfe\\xc3"), std::string::npos) << line;
}

} // namespace
