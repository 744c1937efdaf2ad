#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>

namespace engine
{

class Image;

/// A GL texture holding premultiplied RGBA. Content size is in points (1 point = 1 pixel here).
/// Texture coordinate v = 0 is the first row in memory: the top row of an image, the bottom row
/// of a render target. Factories return autoreleased objects; they need a current GL context.
class Texture2D : public Object
{
public:
    /// Uploads `image` (straight alpha; premultiplied on upload). Null, with a log line, when the
    /// image is empty, larger than the graphics library allows, or the upload fails.
    static Texture2D* createWithImage(const Image& image);
    /// A texture of the given size cleared to transparent black (for render targets).
    static Texture2D* createEmpty(int width, int height);
    /// The 32 x 32 magenta-and-white checker drawn in place of a missing or corrupt picture.
    static Texture2D* createPlaceholder();
    ~Texture2D() override;

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(static_cast<float>(m_width), static_cast<float>(m_height)); }
    std::uint32_t getName() const { return m_name; }
    bool isPlaceholder() const { return m_placeholder; }

    /// Nearest-neighbour sampling (crisp pixels, exact masks).
    void setAliasTexParameters();
    /// Linear sampling (the default).
    void setAntiAliasTexParameters();

    /// Bytes of texture memory, for the cache's usage report.
    std::size_t getMemoryBytes() const { return static_cast<std::size_t>(m_width) * m_height * 4; }

private:
    Texture2D() = default;
    bool upload(int width, int height, const std::uint8_t* premultipliedRgba);

    std::uint32_t m_name = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_placeholder = false;
};

} // namespace engine
