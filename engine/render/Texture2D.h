#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/DamageRegion.h"
#include "engine/render/GLResource.h"
#include "engine/render/OpaqueArea.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine
{

class Image;

/// A GL texture holding premultiplied RGBA. Content size is in points (1 point = 1 pixel here).
/// Texture coordinate v = 0 is the first row in memory: the top row of an image, the bottom row
/// of a render target. Factories return autoreleased objects; they need a current GL context,
/// except while it is lost, when the texture is made once the context is back.
///
/// Every texture knows what it was made of, so that it can be made again after a context loss:
/// a picture file is read again, other pictures are kept in memory, render targets start empty.
class Texture2D : public Object, private GLResource
{
public:
    /// Gives the picture again (straight alpha) when the texture has to be made anew; an empty
    /// image when that is no longer possible.
    using Source = std::function<Image()>;

    /// Uploads `image` (straight alpha; premultiplied on upload), keeping a copy of it to make
    /// the texture again after a context loss. Null, with a log line, when the image is empty,
    /// larger than the graphics library allows, or the upload fails.
    static Texture2D* createWithImage(const Image& image);
    /// The same with `source` to make it again instead of a copy (a file read anew, say);
    /// `name` says what it is in log lines.
    static Texture2D* createWithImage(const Image& image, Source source, const std::string& name);
    /// A texture of `width` x `height` whose pixels are sent later in bands of rows
    /// (`uploadRows`), so that a large picture can go over several frames; until they are all
    /// sent its content is undefined. `source` gives the picture again after a context loss.
    static Texture2D* createForRows(int width, int height, Source source, const std::string& name);
    /// Multiplies the colour of every pixel by its alpha, as textures hold them (done on worker
    /// threads for pictures sent by rows).
    static void premultiply(Image& image);
    /// A texture of the given size cleared to transparent black (for render targets).
    static Texture2D* createEmpty(int width, int height);
    /// The 32 x 32 magenta-and-white checker drawn in place of a missing or corrupt picture.
    static Texture2D* createPlaceholder();
    ~Texture2D() override;

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(static_cast<float>(m_width), static_cast<float>(m_height)); }
    /// The GL name; 0 while the context is lost.
    std::uint32_t getName() const { return m_name; }
    bool isPlaceholder() const { return m_placeholder; }

    /// Nearest-neighbour sampling (crisp pixels, exact masks).
    void setAliasTexParameters();
    /// Linear sampling (the default).
    void setAntiAliasTexParameters();

    /// Replaces every pixel with `premultipliedRgba` (rows in memory order, as read back from a
    /// framebuffer). False, with a log line, when GL refuses.
    bool replacePixels(const std::uint8_t* premultipliedRgba);
    /// Sends `rowCount` rows of premultiplied RGBA from row `firstRow` on (row 0 is the top of
    /// the picture, the first in memory). False, with a log line, when GL refuses.
    bool uploadRows(int firstRow, int rowCount, const std::uint8_t* premultipliedRows);

    /// Changes whenever what the texture shows may have changed (pixels sent, drawn into as a
    /// render target, sampling changed, made again); never repeats, even for a new texture that
    /// gets the GL name of an old one. A frame compares it to tell whether a picture still looks
    /// the same.
    std::uint64_t getContentVersion() const { return m_version; }
    void markContentChanged();
    /// For a picture: true, with the box of its texels that are not fully transparent (x from
    /// the left, rows from the top; empty when none is). False for render targets, which may
    /// show anything anywhere.
    bool getVisibleTexels(PixelRect& box) const;
    /// For a picture: whether every texel has been sent and is fully opaque, so that drawing it
    /// at full opacity replaces what lies under it whatever the blend pair. False for render
    /// targets.
    bool isOpaque() const { return m_tracksVisible && m_height > 0 && m_opaqueRows == m_height; }
    /// For a picture: true, with a large box of texels that are all fully opaque (empty when
    /// there is none), in the same terms. False for render targets.
    bool getOpaqueTexels(PixelRect& box) const;

    /// Bytes of texture memory, for the cache's usage report.
    std::size_t getMemoryBytes() const { return static_cast<std::size_t>(m_width) * m_height * 4; }
    /// Bytes of every texture alive (pictures, render targets, placeholders), and the most there
    /// were at once since `resetPeakBytes`.
    static std::size_t getLiveBytes();
    static std::size_t getPeakBytes();
    static void resetPeakBytes();

private:
    Texture2D();
    bool upload(int width, int height, const std::uint8_t* premultipliedRgba);
    /// Widens the visible box by the texels of `rows` rows from `firstRow` that are not transparent,
    /// and looks for opaque ones.
    void noteVisibleRows(const std::uint8_t* premultipliedRows, int firstRow, int rows);
    /// Notes whether row `row`, whose first alpha byte is at `alpha` (every fourth byte), is opaque.
    void noteRowOpacity(int row, const std::uint8_t* alpha);
    void forgetGLObjects() override;
    void remakeGLObjects() override;

    std::uint32_t m_name = 0;
    int m_width = 0;
    int m_height = 0;
    int m_filter = 0; // the GL filter, linear unless aliased
    bool m_placeholder = false;
    std::uint64_t m_version = 0;
    std::size_t m_countedBytes = 0; // what this texture adds to getLiveBytes
    bool m_tracksVisible = false;   // a picture, whose transparent margins are known
    PixelRect m_visible;            // see getVisibleTexels
    std::vector<bool> m_rowOpaque;  // of a picture: whether each row was sent with no alpha below 255
    int m_opaqueRows = 0;           // how many of m_rowOpaque are true
    OpaqueArea m_opaque;            // see getOpaqueTexels
    Source m_source;                // empty for render targets, which start cleared
    std::string m_label;            // what the texture shows, for log lines
};

} // namespace engine
