#include "engine/resources/Image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<std::uint8_t>;

void appendBig32(Bytes& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t crc32(const Bytes& bytes, std::size_t from)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i)
    {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendChunk(Bytes& png, const char* type, const Bytes& data)
{
    appendBig32(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    appendBig32(png, crc32(png, start));
}

/// A zlib stream holding `raw` in one stored (uncompressed) block.
Bytes storedZlib(const Bytes& raw)
{
    Bytes out{0x78, 0x01, 0x01};
    const auto size = static_cast<std::uint16_t>(raw.size());
    for (std::uint16_t half : {size, static_cast<std::uint16_t>(~size)})
    {
        out.push_back(static_cast<std::uint8_t>(half & 0xFF));
        out.push_back(static_cast<std::uint8_t>(half >> 8));
    }
    out.insert(out.end(), raw.begin(), raw.end());
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw)
    {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    appendBig32(out, (b << 16) | a);
    return out;
}

/// A 2 x 2 picture of 8-bit palette indices 0 1 / 2 3, as the web build's picture copies are
/// stored: four colours, and alphas for the first three only (the fourth is opaque).
Bytes palettePng()
{
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    appendBig32(header, 2);
    appendBig32(header, 2);
    header.insert(header.end(), {8, 3, 0, 0, 0}); // 8 bits, palette colour, no interlace
    appendChunk(png, "IHDR", header);
    appendChunk(png, "PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
    appendChunk(png, "tRNS", {255, 128, 0});
    appendChunk(png, "IDAT", storedZlib({0, 0, 1, 0, 2, 3})); // each row: filter 0, then indices
    appendChunk(png, "IEND", {});
    return png;
}

TEST(PalettePng, DecodesToTheColoursAndAlphasOfItsPaletteAndTransparencyChunk)
{
    const Bytes png = palettePng();
    engine::Image image;
    ASSERT_TRUE(image.decode(png.data(), png.size()));
    ASSERT_EQ(image.getWidth(), 2);
    ASSERT_EQ(image.getHeight(), 2);
    // Straight alpha, colours kept where the alpha is 0; an index past the alphas is opaque.
    const Bytes expected{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 255, 255, 255, 255};
    EXPECT_EQ(image.getData(), expected);
}

} // namespace
