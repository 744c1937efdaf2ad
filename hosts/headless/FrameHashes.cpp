/*
 * Writes a text line per frame with the hash of its pixels. Lines pass through a buffered stream,
 * so close() gives the final word on whether they were written.
 */
#include "hosts/headless/FrameHashes.h"

#include "engine/resources/Image.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace host
{

bool FrameHashes::open(const std::string& path)
{
    m_file.open(path, std::ios::binary | std::ios::trunc);
    return m_file.is_open();
}

void FrameHashes::add(std::uint64_t frame, const engine::Image& picture)
{
    const auto& data = picture.getData();
    char line[64];
    std::snprintf(line, sizeof line, "%" PRIu64 " %016" PRIx64 "\n", frame, hashBytes(data.data(), data.size()));
    m_file << line;
}

bool FrameHashes::close()
{
    // A file that was never opened counts as success, so callers can close unconditionally.
    if (!m_file.is_open())
        return true;
    // Closing flushes what is buffered; an earlier failed write also still shows in fail().
    m_file.close();
    return !m_file.fail();
}

std::uint64_t hashBytes(const std::uint8_t* bytes, std::size_t size)
{
    // FNV-1a taken a 64-bit word at a time: a frame is 3 MB, hashed every frame.
    std::uint64_t hash = 14695981039346656037ull;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8)
    {
        std::uint64_t word;
        // Copying avoids an unaligned read.
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 1099511628211ull;
    }
    // Leftover bytes go in singly: 20 bytes make two words and four single steps.
    for (; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

} // namespace host
