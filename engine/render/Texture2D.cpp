/*
 * Makes GL textures from premultiplied pixels and keeps beside each what is needed to count its
 * memory, skip hidden drawing and make it again. The factories end in `upload`, which resets the
 * bookkeeping and counts the bytes before it touches GL, so it also succeeds while the context is
 * lost. Later pixels come through `uploadRows` or `replacePixels`, which update the same boxes and
 * row flags. After a context loss `forgetGLObjects` drops the name, and `remakeGLObjects` runs
 * `upload` again with pixels from the source, or with zeros.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Log.h"
#include "engine/render/GLCheck.h"
#include "engine/resources/Image.h"

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace engine
{

namespace
{

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

std::vector<std::uint8_t> premultiplied(const Image& image)
{
    // Works on a copy because the caller's image must keep its straight alpha; multiplying the
    // same pixels twice would darken them.
    Image copy(image);
    Texture2D::premultiply(copy);
    return std::move(copy.getData());
}

/// Restores the texture binding it found, so that making a texture in the middle of drawing
/// does not disturb what the renderer has bound.
class TextureBindingGuard
{
public:
    // GL reports the binding of the active texture unit only, so the unit must not change while a
    // guard lives.
    TextureBindingGuard() { GL_CALL(glGetIntegerv(GL_TEXTURE_BINDING_2D, &m_saved)); }
    ~TextureBindingGuard() { GL_CALL(glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(m_saved))); }
    TextureBindingGuard(const TextureBindingGuard&) = delete;
    TextureBindingGuard& operator=(const TextureBindingGuard&) = delete;

private:
    GLint m_saved = 0;
};

/// The checker drawn for missing pictures.
Image checker()
{
    const int size = 32, square = 8;
    std::vector<std::uint8_t> pixels(size * size * 4, 255);
    // Texel (0,0) gives 0 + 0, even, so magenta; (8,0) gives 1 + 0, odd, and stays white; (8,8)
    // gives 2, magenta again.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (((x / square) + (y / square)) % 2 == 0)
                pixels[static_cast<std::size_t>((y * size + x) * 4 + 1)] = 0; // magenta: no green
    return Image(size, size, std::move(pixels));
}

void setFilter(GLuint name, GLint filter)
{
    if (!name)
        return; // no context: the filter is applied when the texture is made
    TextureBindingGuard guard;
    GL_CALL(glBindTexture(GL_TEXTURE_2D, name));
    GL_CALL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter));
    GL_CALL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter));
}

} // namespace

Texture2D::Texture2D() : GLResource(Stage::Textures), m_filter(GL_LINEAR) {}

Texture2D* Texture2D::createWithImage(const Image& image)
{
    if (image.isEmpty())
        return nullptr;
    // The source is a copyable `std::function`, so the picture sits behind a shared pointer:
    // copying the function does not copy the pixels, and they outlive the caller's image.
    auto kept = std::make_shared<const Image>(image);
    return createWithImage(
        image, [kept] { return *kept; }, "a picture in memory");
}

Texture2D* Texture2D::createWithImage(const Image& image, Source source, const std::string& name)
{
    if (image.isEmpty())
        return nullptr;
    auto* texture = new Texture2D();
    texture->m_source = std::move(source);
    texture->m_label = name;
    // Must be set before `upload`, which notes visible and opaque texels only for textures with
    // this flag.
    texture->m_tracksVisible = true;
    if (!texture->upload(image.getWidth(), image.getHeight(), premultiplied(image).data()))
    {
        // `upload` has counted the bytes by the time it fails; the destructor takes them off the
        // live total again.
        texture->release();
        return nullptr;
    }
    return autoreleased(texture);
}

Texture2D* Texture2D::createForRows(int width, int height, Source source, const std::string& name)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    auto* texture = new Texture2D();
    texture->m_source = std::move(source);
    texture->m_label = name;
    texture->m_tracksVisible = true;
    // With null pixels no row is noted, so the visible box is empty and `isOpaque` stays false
    // until every row has been sent opaque.
    if (!texture->upload(width, height, nullptr)) // storage only: the rows come later
    {
        texture->release();
        return nullptr;
    }
    return autoreleased(texture);
}

// Adding 127 before the division rounds to nearest: colour 255 at alpha 128 gives 32767 / 255 =
// 128. Alpha 255 leaves a colour unchanged, alpha 0 makes it 0, and the alpha byte itself is not
// touched.
void Texture2D::premultiply(Image& image)
{
    std::vector<std::uint8_t>& out = image.getData();
    for (std::size_t i = 0; i + 3 < out.size(); i += 4)
    {
        unsigned a = out[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            out[i + c] = static_cast<std::uint8_t>((out[i + c] * a + 127) / 255);
    }
}

bool Texture2D::uploadRows(int firstRow, int rowCount, const std::uint8_t* premultipliedRows)
{
    // The band must lie wholly inside the texture: with a height of 100, four rows from row 96
    // pass and five are refused, without a log line.
    if (!premultipliedRows || firstRow < 0 || rowCount <= 0 || firstRow + rowCount > m_height)
        return false;
    if (!m_name)
        return true; // the context is lost: the texture is made whole from its source when it is back
    markContentChanged();
    noteVisibleRows(premultipliedRows, firstRow, rowCount);
    TextureBindingGuard guard;
    GL_CALL(glBindTexture(GL_TEXTURE_2D, m_name));
    GL_CALL(glPixelStorei(GL_UNPACK_ALIGNMENT, 1));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, m_width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE, premultipliedRows);
    return gl::checkErrors("glTexSubImage2D", __FILE__, __LINE__);
}

Texture2D* Texture2D::createEmpty(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    // Zeros are sent explicitly because GL leaves the content undefined when it is given no
    // pixels.
    std::vector<std::uint8_t> zeros(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    auto* texture = new Texture2D();
    texture->m_label = "an empty " + std::to_string(width) + "x" + std::to_string(height) + " texture";
    if (!texture->upload(width, height, zeros.data()))
    {
        texture->release();
        return nullptr;
    }
    return autoreleased(texture);
}

Texture2D* Texture2D::createPlaceholder()
{
    // The generating function doubles as the source, so no copy of the checker is kept for a
    // context loss.
    Texture2D* texture = createWithImage(checker(), &checker, "the placeholder");
    if (texture)
        texture->m_placeholder = true;
    return texture;
}

Texture2D::~Texture2D()
{
    // The bytes were counted even if no GL object was ever made, so they are taken off whatever
    // `m_name` is; a name of 0 means there is nothing to delete.
    liveBytes -= m_countedBytes;
    if (m_name)
        GL_CALL(glDeleteTextures(1, &m_name));
}

bool Texture2D::upload(int width, int height, const std::uint8_t* premultipliedRgba)
{
    markContentChanged();
    m_width = width;
    m_height = height;
    m_visible = {};
    // The flags and their count are reset together, since `noteRowOpacity` only adjusts the count
    // when a flag flips.
    m_rowOpaque.assign(static_cast<std::size_t>(height), false);
    m_opaqueRows = 0;
    m_opaque.begin(width);
    if (premultipliedRgba)
        noteVisibleRows(premultipliedRgba, 0, height);
    // Adds only the difference from what this texture already counted: a new 64x64 texture adds
    // 16384 bytes, and remaking it at the same size adds 0.
    liveBytes += getMemoryBytes() - m_countedBytes;
    m_countedBytes = getMemoryBytes();
    std::size_t live = liveBytes;
    // Raises the peak without a lock. A failed exchange reloads `peak`, so the loop ends once this
    // value is stored or another thread has stored one at least as high.
    for (std::size_t peak = peakBytes; live > peak && !peakBytes.compare_exchange_weak(peak, live);)
    {
    }
    // Without a context the texture is made when it comes back, from its source.
    if (GLResource::isContextLost())
        return true;
    GLint maxSize = 0;
    GL_CALL(glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize));
    // No limit at all: the context went before the host heard of it, which it will; the texture
    // is made with the others when the context is back.
    if (maxSize <= 0)
        return true;
    if (width > maxSize || height > maxSize)
    {
        logError("Texture of %dx%d is larger than the limit of %d", width, height, maxSize);
        return false;
    }
    TextureBindingGuard guard;
    GL_CALL(glGenTextures(1, &m_name));
    GL_CALL(glBindTexture(GL_TEXTURE_2D, m_name));
    // Rows are tightly packed, and this setting is shared GL state. Under an alignment of 8, for
    // example, a row 3 texels wide (12 bytes) would be read as 16 and the picture would shear.
    GL_CALL(glPixelStorei(GL_UNPACK_ALIGNMENT, 1));
    // Clamping and no mipmaps keep any size legal on GL ES 2 and WebGL 1.
    GL_CALL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE));
    GL_CALL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE));
    // GL's default minifying filter expects mipmaps, and a texture without them would be
    // incomplete. Using `m_filter` also brings an earlier filter choice back after a context loss.
    GL_CALL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_filter));
    GL_CALL(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, m_filter));
    // Checked in every build: running out of texture memory must give a placeholder, not a black quad.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultipliedRgba);
    return gl::checkErrors("glTexImage2D", __FILE__, __LINE__);
}

// Returns false while the context is lost and leaves the version and boxes as they were. The row
// flags need no reset here, because every row is noted again.
bool Texture2D::replacePixels(const std::uint8_t* premultipliedRgba)
{
    if (!m_name || !premultipliedRgba)
        return false;
    markContentChanged();
    m_visible = {};
    m_opaque.begin(m_width);
    noteVisibleRows(premultipliedRgba, 0, m_height);
    TextureBindingGuard guard;
    GL_CALL(glBindTexture(GL_TEXTURE_2D, m_name));
    GL_CALL(glPixelStorei(GL_UNPACK_ALIGNMENT, 1));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, premultipliedRgba);
    return gl::checkErrors("glTexSubImage2D", __FILE__, __LINE__);
}

std::size_t Texture2D::getLiveBytes()
{
    return liveBytes;
}

std::size_t Texture2D::getPeakBytes()
{
    return peakBytes;
}

void Texture2D::resetPeakBytes()
{
    peakBytes = liveBytes.load();
}

bool Texture2D::getVisibleTexels(PixelRect& box) const
{
    // The box is written even when the result is false, so callers must check the result before
    // using it.
    box = m_visible;
    return m_tracksVisible;
}

bool Texture2D::getOpaqueTexels(PixelRect& box) const
{
    box = m_opaque.getBox();
    return m_tracksVisible;
}

void Texture2D::noteVisibleRows(const std::uint8_t* premultipliedRows, int firstRow, int rows)
{
    if (!m_tracksVisible)
        return;
    m_opaque.addRows(premultipliedRows, firstRow, rows);
    // The box only grows, so sending a row again with fewer visible texels does not shrink it. For
    // row 5 with alphas 0, 255, 128, 0, `first` is 1 and `last` is 2, which adds the half-open box
    // {1, 5, 3, 6}.
    for (int row = 0; row < rows; ++row)
    {
        const std::uint8_t* alpha = premultipliedRows + static_cast<std::size_t>(row) * m_width * 4 + 3;
        noteRowOpacity(firstRow + row, alpha);
        int first = 0, last = m_width - 1;
        while (first < m_width && alpha[first * 4] == 0)
            ++first;
        if (first == m_width)
            continue; // a transparent row
        // Needs no bounds check: the row has a visible texel at `first`, where this stops at the
        // latest.
        while (alpha[last * 4] == 0)
            --last;
        m_visible = m_visible.united({first, firstRow + row, last + 1, firstRow + row + 1});
    }
}

void Texture2D::noteRowOpacity(int row, const std::uint8_t* alpha)
{
    bool opaque = true;
    for (int x = 0; x < m_width && opaque; ++x)
        opaque = alpha[x * 4] == 255;
    auto k = static_cast<std::size_t>(row);
    // A row sent twice must not count twice, or `m_opaqueRows` could reach the height while other
    // rows are still unsent.
    if (m_rowOpaque[k] == opaque)
        return;
    m_opaqueRows += opaque ? 1 : -1;
    m_rowOpaque[k] = opaque;
}

// One atomic counter serves all textures, so two threads cannot draw the same version. The first
// one given out is 1, which leaves 0 for a texture not yet marked.
void Texture2D::markContentChanged()
{
    static std::atomic<std::uint64_t> lastVersion{0};
    m_version = ++lastVersion;
}

void Texture2D::forgetGLObjects()
{
    // The name is dropped, not deleted: it died with its context, and in a new one the same number
    // may belong to another texture.
    m_name = 0;
}

void Texture2D::remakeGLObjects()
{
    m_name = 0;
    std::vector<std::uint8_t> pixels;
    if (m_source)
    {
        Image image = m_source();
        // The size must match because the texture keeps its old width and height; an empty image
        // from a source that is gone fails here too.
        if (image.getWidth() == m_width && image.getHeight() == m_height)
            pixels = premultiplied(image);
        else
            logError("Cannot make %s again after the graphics context was lost; it stays empty", m_label.c_str());
    }
    // Render targets start cleared, and so does a picture whose source is gone.
    if (pixels.empty())
        pixels.assign(getMemoryBytes(), 0);
    if (!upload(m_width, m_height, pixels.data()))
        logError("Cannot make %s again after the graphics context was lost", m_label.c_str());
}

void Texture2D::setAliasTexParameters()
{
    // Stored even without a GL object, so that `upload` applies it when the texture is made.
    m_filter = GL_NEAREST;
    markContentChanged();
    setFilter(m_name, GL_NEAREST);
}

void Texture2D::setAntiAliasTexParameters()
{
    m_filter = GL_LINEAR;
    markContentChanged();
    setFilter(m_name, GL_LINEAR);
}

} // namespace engine
