#include "engine/resources/PngChunks.h"

#include <cstring>

namespace engine
{

namespace
{

const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kFrame = 12; // length, type and checksum around a chunk's data

std::uint32_t bigEndian(const std::uint8_t* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

bool isEmptyImageData(const std::uint8_t* chunk)
{
    return bigEndian(chunk) == 0 && std::memcmp(chunk + 4, "IDAT", 4) == 0;
}

} // namespace

bool withoutEmptyImageData(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out)
{
    if (!data || size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0)
        return false;
    // First a look through the chunks: almost every picture has nothing to drop and is not copied.
    bool found = false;
    for (std::size_t at = sizeof kSignature; at + kFrame <= size;)
    {
        std::size_t length = bigEndian(data + at);
        if (length > size - at - kFrame)
            break;
        found = found || isEmptyImageData(data + at);
        at += kFrame + length;
    }
    if (!found)
        return false;
    out.assign(data, data + sizeof kSignature);
    std::size_t at = sizeof kSignature;
    for (; at + kFrame <= size;)
    {
        std::size_t length = bigEndian(data + at);
        if (length > size - at - kFrame)
            break;
        if (!isEmptyImageData(data + at))
            out.insert(out.end(), data + at, data + at + kFrame + length);
        at += kFrame + length;
    }
    out.insert(out.end(), data + at, data + size); // whatever follows, as it was
    return true;
}

} // namespace engine
