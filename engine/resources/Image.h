#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

/// Decoded RGBA8 pixels (straight alpha), rows top-down.
class Image
{
public:
    Image() = default;
    /// Takes `rgba` (width * height * 4 bytes); a size that does not match gives an empty image.
    Image(int width, int height, std::vector<std::uint8_t> rgba);

    /// Decodes a PNG file or buffer (no other format). On failure returns false, leaves the image empty
    /// and logs one line, "Cannot load picture: <name> (<reason>)", naming the path or
    /// `nameForErrors`.
    bool loadFile(const std::string& path);
    bool loadMemory(const std::uint8_t* data, std::size_t size, const std::string& nameForErrors);
    /// The same without a log line: for decoding on worker threads, where the caller decides
    /// whether and when a failure is reported. Safe to call from several threads at once.
    bool decode(const std::uint8_t* data, std::size_t size);

    /// Writes a PNG with alpha: to a temporary name beside `path`, then renamed over it, so a
    /// failure never leaves a half-written file. Logs and returns false on failure.
    bool savePng(const std::string& path) const;
    std::vector<std::uint8_t> encodePng() const;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool isEmpty() const { return m_width == 0 || m_height == 0; }
    const std::vector<std::uint8_t>& getData() const { return m_rgba; }
    std::vector<std::uint8_t>& getData() { return m_rgba; }
    /// RGBA of one pixel packed as 0xRRGGBBAA; (0, 0) is the top-left corner; 0 outside.
    std::uint32_t pixelAt(int x, int y) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_rgba;
};

} // namespace engine
