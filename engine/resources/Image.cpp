#include "engine/resources/Image.h"

#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PngChunks.h"

// The decoder and encoder are compiled here, once, with their own warnings silenced: they are
// third-party code that our warning set was not written for.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// PNG only: the game ships nothing else, and every other decoder is more code that outside
// bytes could reach.
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// Refuses pictures whose declared size would need gigabytes, instead of trying to allocate them.
#define STBI_MAX_DIMENSIONS 16384
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <climits>
#include <utility>

namespace engine
{

namespace
{

// Callback for the PNG writer; `context` is the vector being filled. It appends, so the result
// does not depend on how many pieces the data comes in.
void appendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

Image::Image(int width, int height, std::vector<std::uint8_t> rgba)
{
    // The product is taken in size_t, as large dimensions would overflow int. On a mismatch the
    // members keep their zero defaults.
    if (width > 0 && height > 0 &&
        rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    {
        m_width = width;
        m_height = height;
        m_rgba = std::move(rgba);
    }
}

bool Image::loadFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    // loadMemory is not reached when reading fails, so the old picture has to be dropped here.
    if (!FileUtils::getInstance().readFile(path, bytes))
    {
        *this = Image();
        logError("Cannot load picture: %s (cannot read the file)", path.c_str());
        return false;
    }
    return loadMemory(bytes.data(), bytes.size(), path);
}

bool Image::loadMemory(const std::uint8_t* data, std::size_t size, const std::string& nameForErrors)
{
    if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX))
    {
        *this = Image();
        logError("Cannot load picture: %s (empty file)", nameForErrors.c_str());
        return false;
    }
    if (decode(data, size))
        return true;
    // The decoder names most faults, but not every cut: data that ends inside a chunk leaves
    // its reason empty.
    const char* reason = stbi_failure_reason();
    logError("Cannot load picture: %s (%s)", nameForErrors.c_str(),
             reason && *reason ? reason : "damaged or cut-off picture data");
    return false;
}

bool Image::decode(const std::uint8_t* data, std::size_t size)
{
    *this = Image();
    if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX))
        return false;
    std::vector<std::uint8_t> repaired;
    if (withoutEmptyImageData(data, size, repaired))
    {
        data = repaired.data();
        size = repaired.size();
    }
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
    if (!pixels)
        return false;
    const auto bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    m_rgba.assign(pixels, pixels + bytes);
    m_width = width;
    m_height = height;
    stbi_image_free(pixels);
    return true;
}

std::vector<std::uint8_t> Image::encodePng() const
{
    std::vector<std::uint8_t> out;
    if (isEmpty())
        return out;
    // The last argument is the row stride in bytes; rows are packed without padding. A failed
    // encode is reported as an empty vector, which savePng checks.
    if (!stbi_write_png_to_func(appendBytes, &out, m_width, m_height, 4, m_rgba.data(), m_width * 4))
        out.clear();
    return out;
}

bool Image::savePng(const std::string& path) const
{
    std::vector<std::uint8_t> png = encodePng();
    if (png.empty())
    {
        logError("Cannot write %s (nothing to encode)", path.c_str());
        return false;
    }
    return FileUtils::getInstance().writeFileAtomically(path, png);
}

std::uint32_t Image::pixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    // In a picture 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36. Bytes 10 20 30 ff there
    // give 0x102030ff.
    const std::uint8_t* p = &m_rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + x) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

} // namespace engine
