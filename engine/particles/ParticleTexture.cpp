/*
 * Turns a particle description into a texture, trying a picture file first and the embedded data
 * second. Embedded text is decoded from base64, inflated unless it is already a PNG, read as an
 * image and stored in the texture cache, so later loads with the same key skip the decoding. Each
 * decoding stage reports failure by returning false, and the loading functions answer that with
 * the cache's placeholder.
 */
#include "engine/particles/ParticleTexture.h"

#include "engine/core/Log.h"
#include "engine/particles/ParticleDescription.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/textures/TextureCache.h"

#include <zlib.h>

#include <climits>
#include <cstring>

namespace engine
{

namespace
{

// The 6-bit value of a base64 character, 0 to 63 ('b' gives 27), or -1 for one outside the
// alphabet. '=' also gives -1, so decodeBase64 handles it before calling this.
int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool isPng(const std::vector<std::uint8_t>& bytes)
{
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The size test comes first so that memcmp cannot read past a short buffer.
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

std::string folderOf(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    // The slash is kept so that a file name can be appended directly: "fx/fire.plist" gives "fx/".
    // A path without a slash gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

/// The picture file next to the description, else the resource of that name; empty when neither exists.
std::string findPictureFile(const std::string& name, const std::string& descriptionFile)
{
    if (name.empty())
        return {};
    FileUtils& files = FileUtils::getInstance();
    std::string beside = folderOf(files.fullPathForFilename(descriptionFile));
    // A name starting with '/' is already a full path and must not be joined to the folder.
    if (!beside.empty() && name[0] != '/' && files.isFileExist(beside + name))
        return beside + name;
    return files.fullPathForFilename(name);
}

Texture2D* loadEmbedded(const ParticleDescription& d, const std::string& descriptionFile)
{
    TextureCache& cache = TextureCache::getInstance();
    // Keyed by description too: two descriptions may embed different pictures under one name.
    std::string key = descriptionFile + ":" + (d.textureFileName.empty() ? "textureImageData" : d.textureFileName);
    if (Texture2D* cached = cache.textureForKey(key))
        return cached;
    std::vector<std::uint8_t> picture;
    std::string error;
    Image image;
    if (!ParticleTexture::decodeEmbedded(d.textureImageData, picture, error))
    {
        logError("Cannot load particle texture: %s (embedded picture: %s)", descriptionFile.c_str(), error.c_str());
        // The placeholder is not stored under the key here, so the next load of this description
        // tries to decode again.
        return cache.getPlaceholder();
    }
    if (!image.loadMemory(picture.data(), picture.size(), descriptionFile + " (embedded picture)"))
        return cache.getPlaceholder();
    return cache.addImage(image, key);
}

} // namespace

Texture2D* ParticleTexture::load(const ParticleDescription& description, const std::string& descriptionFile)
{
    TextureCache& cache = TextureCache::getInstance();
    std::string file = findPictureFile(description.textureFileName, descriptionFile);
    // An existing file wins even when the description also carries embedded data.
    if (!file.empty())
        return cache.addImage(file);
    if (!description.textureImageData.empty())
        return loadEmbedded(description, descriptionFile);
    // The joined message is a temporary string that lives until the whole call ends, so its
    // c_str() stays valid while logError runs.
    logError("Cannot load particle texture: %s (%s)", descriptionFile.c_str(),
             description.textureFileName.empty()
                 ? "no textureFileName and no textureImageData"
                 : ("no picture " + description.textureFileName + " and no textureImageData").c_str());
    return cache.getPlaceholder();
}

bool ParticleTexture::decodeBase64(const std::string& text, std::vector<std::uint8_t>& out)
{
    out.clear();
    out.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int count = 0, padding = 0;
    for (char c : text)
    {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        if (c == '=')
        {
            ++padding;
            continue;
        }
        int value = base64Value(c);
        if (value < 0 || padding > 0)
            return false; // a foreign character, or data after the padding
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        if (++count == 4)
        {
            // Four characters make 24 bits, sent out high byte first; the casts keep the low 8
            // bits of each shift. "TWFu" gives the bytes of "Man".
            out.push_back(static_cast<std::uint8_t>(bits >> 16));
            out.push_back(static_cast<std::uint8_t>(bits >> 8));
            out.push_back(static_cast<std::uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // A single leftover character holds 6 bits, too few for a byte. Missing padding is accepted:
    // "TQ" decodes like "TQ==".
    if (count == 1 || padding > 2)
        return false;
    // Two characters hold 12 bits, of which the low 4 are filler: "TQ" is 19 * 64 + 16 = 1232, and
    // 1232 >> 4 = 77, 'M'.
    if (count == 2)
        out.push_back(static_cast<std::uint8_t>(bits >> 4));
    // Three characters hold 18 bits: two bytes and 2 filler bits.
    if (count == 3)
    {
        out.push_back(static_cast<std::uint8_t>(bits >> 10));
        out.push_back(static_cast<std::uint8_t>(bits >> 2));
    }
    return true;
}

bool ParticleTexture::inflate(const std::vector<std::uint8_t>& compressed, std::vector<std::uint8_t>& out,
                              std::string& error, std::size_t limitBytes)
{
    out.clear();
    // zlib counts its input in a uInt, so a larger size would be cut short by the cast below.
    if (compressed.empty() || compressed.size() > UINT_MAX)
    {
        error = "no compressed data";
        return false;
    }
    z_stream stream{};
    // 32 + window bits: zlib reads the gzip or the zlib header, whichever the data has.
    if (inflateInit2(&stream, 32 + MAX_WBITS) != Z_OK)
    {
        error = "zlib did not start";
        return false;
    }
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::uint8_t chunk[16384];
    int status = Z_OK;
    while (status == Z_OK)
    {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        // The leading :: selects zlib's function; without it the name would mean this method.
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        // Checked after each chunk, so out passes the limit by at most one chunk before it is
        // refused. Output of exactly limitBytes is accepted.
        if (out.size() > limitBytes)
        {
            status = Z_MEM_ERROR;
            break;
        }
        // A completely filled chunk is not treated as an early end, since zlib may still hold
        // output that the next pass collects.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            status = Z_BUF_ERROR; // the input ran out before the stream ended
    }
    // The loop leaves only by break or by its condition, so zlib's state is released on success
    // and failure alike.
    inflateEnd(&stream);
    if (status == Z_STREAM_END)
        return true;
    error = status == Z_MEM_ERROR   ? "inflated picture too large"
            : status == Z_BUF_ERROR ? "compressed data ends early"
                                    : "compressed data is corrupt";
    // Callers get no partial output after a failure.
    out.clear();
    return false;
}

bool ParticleTexture::decodeEmbedded(const std::string& base64, std::vector<std::uint8_t>& picture, std::string& error)
{
    std::vector<std::uint8_t> bytes;
    // Empty text decodes successfully to no bytes, so emptiness needs its own test.
    if (!decodeBase64(base64, bytes) || bytes.empty())
    {
        error = "textureImageData is not base64";
        return false;
    }
    if (isPng(bytes))
    {
        picture = std::move(bytes);
        return true;
    }
    return inflate(bytes, picture, error);
}

} // namespace engine
