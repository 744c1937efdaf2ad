/*
 * Hands out one shared texture per picture file, taken from the first place that has it:
 * `m_textures`, then a decoded preload, then the file itself. Preloads go from `preload` into the
 * decode pool, come back through `keepDecoded` into `m_decoded`, and become textures only when
 * `addImage` asks for them. `m_pinned` records the frame in which each preload was asked for;
 * `collectPreloads` advances that frame count and `releaseEarlierPreloads` compares against it to
 * let old pins go. The maps have no lock, so the methods belong on one thread; only the pool works
 * beside it.
 */
#include "engine/textures/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/WorkerThreads.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageDecodePool.h"
#include "engine/resources/SceneResources.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace engine
{

namespace
{
/// Workers for decoding: the cores the drawing thread and the sound worker leave (of those the
/// process may use), at least one and at most four; none in a build without threads (the
/// browser's main thread), where preloads are decoded a frame at a time.
int decodeThreads()
{
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 0;
#else
    // Two cores are set aside before clamping: 8 usable cores give 6, cut to 4; 2 give 0, raised
    // to 1.
    return std::clamp(usableCoreCount() - 2, 1, 4);
#endif
}
} // namespace

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

ImageDecodePool& TextureCache::pool()
{
    // Made on first request, so a game that never preloads starts no threads. Methods that only
    // ask or collect test `m_pool` themselves instead of calling this.
    if (!m_pool)
        m_pool = std::make_unique<ImageDecodePool>(decodeThreads(), &Texture2D::premultiply);
    return *m_pool;
}

std::string TextureCache::keyFor(const std::string& nameOrKey) const
{
    // Cached keys are tried first because a picture added from memory may have a key that names no
    // file. A name that resolves to nothing comes back unchanged, and the caller's lookup then
    // just misses.
    if (m_textures.count(nameOrKey))
        return nameOrKey;
    std::string full = FileUtils::getInstance().fullPathForFilename(nameOrKey);
    return full.empty() ? nameOrKey : full;
}

Texture2D* TextureCache::getPlaceholder()
{
    if (!m_placeholder)
        m_placeholder = Texture2D::createPlaceholder();
    return m_placeholder.get();
}

Texture2D* TextureCache::addImage(const std::string& file, Upload upload)
{
    // Noted ahead of every early return, so pictures that are already cached or missing are noted
    // as well.
    SceneResources::shared().note(file);
    std::string full = FileUtils::getInstance().fullPathForFilename(file);
    if (full.empty())
    {
        logError("Cannot load picture: %s (no such file)", file.c_str());
        return getPlaceholder();
    }
    auto found = m_textures.find(full);
    if (found != m_textures.end())
        return found->second.get();
    if (Texture2D* preloaded = finishPreloadOf(full, upload))
        return preloaded;
    // Not preloaded, or the preload failed: read it here, reporting any fault.
    std::vector<std::uint8_t> bytes;
    if (!FileUtils::getInstance().readFile(full, bytes))
    {
        logError("Cannot load picture: %s (cannot read the file)", file.c_str());
        return getPlaceholder();
    }
    // One damaged picture is reported once, however many times and names it is asked for by.
    std::size_t hash = std::hash<std::string>{}(std::string(bytes.begin(), bytes.end()));
    // The hash is of the file's contents, so the file is read on each ask, but unchanged bad bytes
    // are not decoded again. A repaired file has another hash and gets a fresh try.
    auto failed = m_undecodable.find(full);
    if (failed != m_undecodable.end() && failed->second == hash)
        return getPlaceholder();
    Image image;
    if (!image.loadMemory(bytes.data(), bytes.size(), file))
    {
        m_undecodable[full] = hash;
        return getPlaceholder();
    }
    m_undecodable.erase(full);
    return uploadPicture(full, file, image, upload);
}

namespace
{
/// After a context loss a picture is read from its file again rather than kept in memory.
Texture2D::Source rereading(const std::string& full, const std::string& file)
{
    // Both names are captured by value, since the texture may call this long after the caller's
    // strings are gone. An unreadable file gives an empty picture.
    return [full, file]
    {
        std::vector<std::uint8_t> again;
        Image picture;
        if (FileUtils::getInstance().readFile(full, again))
            picture.loadMemory(again.data(), again.size(), file);
        return picture;
    };
}
} // namespace

Texture2D* TextureCache::uploadPicture(const std::string& full, const std::string& file, const Image& image,
                                       Upload upload)
{
    Texture2D* texture = nullptr;
    if (upload == Upload::WhenDrawn)
    {
        // `image` is const and premultiplying changes pixels in place, so this path works on a
        // copy, whose buffer is then moved into the texture.
        Image pixels(image);
        Texture2D::premultiply(pixels);
        texture = Texture2D::createWhenDrawn(pixels.getWidth(), pixels.getHeight(), std::move(pixels.getData()),
                                             rereading(full, file), file);
    }
    else
        texture = Texture2D::createWithImage(image, rereading(full, file), file);
    if (!texture)
    {
        // The placeholder is not stored under `full`, so the next ask tries again.
        logError("Cannot load picture: %s (cannot make a texture of %dx%d)", file.c_str(), image.getWidth(),
                 image.getHeight());
        return getPlaceholder();
    }
    m_textures[full] = texture;
    return texture;
}

void TextureCache::preload(const std::vector<std::string>& files)
{
    if (!m_preloading)
        return;
    std::vector<std::string> asked;
    for (const std::string& file : files)
    {
        std::string full = FileUtils::getInstance().fullPathForFilename(file);
        if (full.empty())
            continue;
        // Pinned before the check below, so asking again for a picture already cached or decoded
        // still renews its frame and keeps it for the coming scene.
        m_pinned[full] = Pin{m_frame, file};
        if (m_textures.count(full) || m_decoded.count(full))
            continue;
        // `emplace` leaves an earlier name in place while that decode is still pending.
        m_preloadNames.emplace(full, file);
        asked.push_back(full);
    }
    if (!asked.empty())
        pool().request(asked);
}

void TextureCache::keepDecoded(const std::string& full, Image pixels)
{
    // The name entry lives only as long as the decode is pending, so it goes whether or not the
    // decode worked.
    auto name = m_preloadNames.find(full);
    std::string file = name == m_preloadNames.end() ? full : name->second;
    if (name != m_preloadNames.end())
        m_preloadNames.erase(name);
    // Empty pixels mean a failed decode. Pixels for a path that already has a texture are dropped
    // too, as `addImage` would find the texture first and never use them.
    if (!pixels.isEmpty() && !m_textures.count(full))
        m_decoded[full] = Decoded{file, std::move(pixels)};
}

Texture2D* TextureCache::uploadDecoded(const std::string& full, Decoded decoded, Upload upload)
{
    Image& pixels = decoded.pixels;
    if (upload == Upload::WhenDrawn)
    {
        // The pool has already premultiplied these pixels, so unlike in `uploadPicture` nothing is
        // converted here.
        Texture2D* waiting =
            Texture2D::createWhenDrawn(pixels.getWidth(), pixels.getHeight(), std::move(pixels.getData()),
                                       rereading(full, decoded.file), decoded.file);
        if (waiting)
            m_textures[full] = waiting;
        return waiting;
    }
    // The local reference holds the texture while its rows are uploaded and lets it go if that
    // fails; on success the map's reference keeps it alive after the return.
    Ref<Texture2D> texture =
        Texture2D::createForRows(pixels.getWidth(), pixels.getHeight(), rereading(full, decoded.file), decoded.file);
    // Not made: asked for again, the picture goes the usual way, which reports why not.
    if (!texture || !texture->uploadRows(0, pixels.getHeight(), pixels.getData().data()))
        return nullptr;
    m_textures[full] = texture;
    return texture.get();
}

Texture2D* TextureCache::finishPreloadOf(const std::string& full, Upload upload)
{
    auto found = m_decoded.find(full);
    if (found == m_decoded.end())
    {
        Image pixels;
        if (!m_pool || !m_pool->takeNow(full, pixels))
            return nullptr;
        // Goes through `keepDecoded` so the pending name is cleared in one place. A failed decode
        // is not stored there, hence the second lookup.
        keepDecoded(full, std::move(pixels));
        found = m_decoded.find(full);
        if (found == m_decoded.end())
            return nullptr; // it failed to decode: the usual path says why
    }
    // Taken out of the map before the upload, so a failed upload leaves no stale entry and
    // `addImage` falls back to reading the file.
    Decoded decoded = std::move(found->second);
    m_decoded.erase(found);
    return uploadDecoded(full, std::move(decoded), upload);
}

void TextureCache::releaseEarlierPreloads()
{
    for (auto it = m_pinned.begin(); it != m_pinned.end();)
    {
        // `m_lastChange` still holds the previous change here. Something preloaded in frame 5
        // survives a change in frame 40, which then sets `m_lastChange` to 40; at the change in
        // frame 90, 5 is below 40 and the pin goes. Pixels already decoded stay until
        // `removeUnusedTextures` finds them unpinned.
        if (it->second.frame >= m_lastChange)
        {
            ++it;
            continue;
        }
        if (m_pool)
            m_pool->cancel(it->first);
        m_preloadNames.erase(it->first);
        it = m_pinned.erase(it);
    }
    m_lastChange = m_frame;
}

void TextureCache::collectPreloads()
{
    ++m_frame; // what is preloaded from now on belongs to the next frame
    std::string full;
    Image pixels;
    // Without threads, taking a picture decodes it: one a frame.
    while (m_pool && m_pool->takeReady(full, pixels))
    {
        keepDecoded(full, std::move(pixels));
        if (m_pool->getThreadCount() == 0)
            return;
    }
}

void TextureCache::finishPreloads()
{
    std::string full;
    Image pixels;
    // Unlike `collectPreloads`, this leaves `m_frame` alone, so calling it in mid-frame does not
    // shift which scene a preload counts for.
    while (m_pool && m_pool->takeOldest(full, pixels))
        keepDecoded(full, std::move(pixels));
}

std::size_t TextureCache::getPendingPreloadCount() const
{
    return m_pool ? m_pool->getPendingCount() : 0;
}

bool TextureCache::isDecodedAhead(const std::string& file) const
{
    return m_decoded.count(keyFor(file)) != 0;
}

std::size_t TextureCache::getDecodedAheadBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [full, decoded] : m_decoded)
        bytes += decoded.pixels.getData().size();
    // Pixels handed to `createWhenDrawn` have left `m_decoded`, so the texture class's own count
    // of waiting bytes is added.
    return bytes + Texture2D::getWaitingBytes();
}

void TextureCache::setPreloading(bool enabled)
{
    m_preloading = enabled;
    // Pins and finished textures stay. With the flag off, `removeUnusedTextures` requests no new
    // decodes for those pins.
    if (!enabled && m_pool)
    {
        m_pool->clear();
        m_preloadNames.clear();
        m_decoded.clear();
    }
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key)
{
    // No rereading source is passed, as there is no file behind this picture. On failure, whatever
    // was under `key` stays.
    Texture2D* texture = Texture2D::createWithImage(image);
    if (!texture)
    {
        logError("Cannot load picture: %s (empty or too large image)", key.c_str());
        return getPlaceholder();
    }
    m_textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const
{
    auto found = m_textures.find(keyFor(key));
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = m_textures.begin(); it != m_textures.end();)
    {
        // A count of 1 is the cache's own reference; anything higher means the texture is in use
        // elsewhere.
        if (it->second->getReferenceCount() != 1)
        {
            ++it;
            continue;
        }
        // A picture preloaded for a scene to come that no scene shows now is decoded again rather
        // than kept as a texture: it takes memory, but no texture memory, until that scene comes.
        auto pin = m_pinned.find(it->first);
        if (pin != m_pinned.end() && m_preloading)
        {
            // Requested before the erase, which destroys the key `it->first` refers to. The result
            // is collected only later, when the texture is gone, so `keepDecoded` does not discard
            // it.
            m_preloadNames.emplace(it->first, pin->second.file);
            pool().request(it->first);
        }
        it = m_textures.erase(it);
    }
    // Decoded pictures whose pin has been released are freed here.
    for (auto it = m_decoded.begin(); it != m_decoded.end();)
        it = m_pinned.count(it->first) ? std::next(it) : m_decoded.erase(it);
}

void TextureCache::removeAllTextures()
{
    m_pool.reset(); // its decoding threads end with it; the next preload starts them again
    m_preloadNames.clear();
    m_decoded.clear();
    m_pinned.clear();
    m_textures.clear();
    m_placeholder.reset();
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    // Resolved before the erases, because `keyFor` itself looks in `m_textures`.
    std::string full = keyFor(key);
    m_pinned.erase(full);
    m_decoded.erase(full);
    m_textures.erase(full);
}

void TextureCache::dumpCachedTextureInfo()
{
    finishPreloads();
    std::size_t totalBytes = 0;
    for (const auto& [key, texture] : m_textures)
    {
        // Whole kilobytes are rounded down, while the total adds bytes: two textures of 1536 bytes
        // each show 1 KB but count 3072 bytes.
        log("\"%s\" references=%u name=%u %dx%d => %zu KB", key.c_str(), texture->getReferenceCount(),
            texture->getName(), texture->getPixelsWide(), texture->getPixelsHigh(), texture->getMemoryBytes() / 1024);
        totalBytes += texture->getMemoryBytes();
    }
    log("TextureCache: %zu textures, %.2f MB", m_textures.size(), static_cast<double>(totalBytes) / (1024.0 * 1024.0));
}

} // namespace engine
