#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace engine
{
class Image;
}

namespace host
{

/// Writes one line per frame, "FRAME HASH", the hash taken over every byte of the picture the
/// window shows after that frame: two runs that present the same pictures write the same file.
class FrameHashes
{
public:
    bool open(const std::string& path);
    bool isOpen() const { return m_file.is_open(); }
    void add(std::uint64_t frame, const engine::Image& picture);
    bool close();

private:
    std::ofstream m_file;
};

/// A 64-bit hash of `size` bytes.
std::uint64_t hashBytes(const std::uint8_t* bytes, std::size_t size);

} // namespace host
