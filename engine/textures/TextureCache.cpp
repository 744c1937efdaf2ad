#include "engine/textures/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/WorkerThreads.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageDecodePool.h"
#include "engine/resources/SceneResources.h"

#include <algorithm>
#include <functional>
#include <thread>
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
    return std::clamp(usableCoreCount() - 2, 1, 4);
#endif
}
} // namespace

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

ImageDecodePool& TextureCache::pool()
{
    if (!m_pool)
        m_pool = std::make_unique<ImageDecodePool>(decodeThreads(), &Texture2D::premultiply);
    return *m_pool;
}

std::string TextureCache::keyFor(const std::string& nameOrKey) const
{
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

Texture2D* TextureCache::addImage(const std::string& file)
{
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
    if (Texture2D* preloaded = finishPreloadOf(full))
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
    return uploadPicture(full, file, image);
}

namespace
{
/// After a context loss a picture is read from its file again rather than kept in memory.
Texture2D::Source rereading(const std::string& full, const std::string& file)
{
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

Texture2D* TextureCache::uploadPicture(const std::string& full, const std::string& file, const Image& image)
{
    Texture2D* texture = Texture2D::createWithImage(image, rereading(full, file), file);
    if (!texture)
    {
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
    for (const std::string& file : files)
    {
        std::string full = FileUtils::getInstance().fullPathForFilename(file);
        if (full.empty())
            continue;
        m_pinned[full] = m_frame;
        if (m_textures.count(full))
            continue;
        m_preloadNames.emplace(full, file);
        pool().request(full);
    }
}

bool TextureCache::startUpload(const std::string& full, Image pixels)
{
    std::string file = m_preloadNames.count(full) ? m_preloadNames[full] : full;
    m_preloadNames.erase(full);
    if (pixels.isEmpty() || m_textures.count(full))
        return false; // a fault is reported if and when the picture is used
    Ref<Texture2D> texture =
        Texture2D::createForRows(pixels.getWidth(), pixels.getHeight(), rereading(full, file), file);
    if (!texture)
        return false; // asked for later, it is made by the usual path, which reports why not
    m_upload = std::make_unique<PartialUpload>(PartialUpload{full, file, std::move(pixels), texture, 0});
    return true;
}

void TextureCache::continueUpload(int rows)
{
    PartialUpload& up = *m_upload;
    const int height = up.pixels.getHeight();
    rows = std::min(rows, height - up.rowsSent);
    const std::size_t rowBytes = static_cast<std::size_t>(up.pixels.getWidth()) * 4;
    up.texture->uploadRows(up.rowsSent, rows, up.pixels.getData().data() + rowBytes * up.rowsSent);
    up.rowsSent += rows;
    if (up.rowsSent < height)
        return;
    m_textures[up.full] = up.texture;
    m_upload.reset();
}

Texture2D* TextureCache::finishPreloadOf(const std::string& full)
{
    Image pixels;
    bool under = m_upload && m_upload->full == full;
    if (!under && !(m_pool && m_pool->takeNow(full, pixels)))
        return nullptr;
    if (!under)
    {
        std::unique_ptr<PartialUpload> other = std::move(m_upload); // put aside whatever was going
        bool started = startUpload(full, std::move(pixels));
        if (started)
            continueUpload(m_upload->pixels.getHeight());
        m_upload = std::move(other);
        if (!started)
            return nullptr;
    }
    else
        continueUpload(m_upload->pixels.getHeight());
    auto found = m_textures.find(full);
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::releaseEarlierPreloads()
{
    for (auto it = m_pinned.begin(); it != m_pinned.end();)
        it = it->second < m_frame ? m_pinned.erase(it) : std::next(it);
}

void TextureCache::uploadPreloaded()
{
    ++m_frame; // what is preloaded from now on belongs to the next frame
    std::size_t budget = m_uploadBudget;
    while (budget > 0)
    {
        if (!m_upload)
        {
            std::string full;
            Image pixels;
            if (!m_pool || !m_pool->takeReady(full, pixels))
                return;
            if (!startUpload(full, std::move(pixels)))
                continue;
        }
        const std::size_t rowBytes = static_cast<std::size_t>(m_upload->pixels.getWidth()) * 4;
        const int rows = static_cast<int>(std::max<std::size_t>(1, budget / rowBytes));
        const int left = m_upload->pixels.getHeight() - m_upload->rowsSent;
        budget -= std::min(budget, rowBytes * static_cast<std::size_t>(std::min(rows, left)));
        continueUpload(rows);
    }
}

void TextureCache::finishPreloads()
{
    if (m_upload)
        continueUpload(m_upload->pixels.getHeight());
    while (m_pool && m_pool->getPendingCount() > 0)
    {
        std::string full;
        Image pixels;
        // The oldest request is waited for; anything else done meanwhile comes with it.
        if (!m_pool->takeReady(full, pixels))
        {
            std::this_thread::yield();
            continue;
        }
        if (startUpload(full, std::move(pixels)))
            continueUpload(m_upload->pixels.getHeight());
    }
}

std::size_t TextureCache::getPendingPreloadCount() const
{
    return (m_pool ? m_pool->getPendingCount() : 0) + (m_upload ? 1 : 0);
}

void TextureCache::setPreloading(bool enabled)
{
    m_preloading = enabled;
    if (!enabled && m_pool)
    {
        m_pool->clear();
        m_preloadNames.clear();
        m_upload.reset();
    }
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key)
{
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
        bool pinned = m_pinned.count(it->first) != 0;
        if (it->second->getReferenceCount() == 1 && !pinned)
            it = m_textures.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeAllTextures()
{
    m_pool.reset(); // its decoding threads end with it; the next preload starts them again
    m_preloadNames.clear();
    m_upload.reset();
    m_pinned.clear();
    m_textures.clear();
    m_placeholder.reset();
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    std::string full = keyFor(key);
    m_pinned.erase(full);
    m_textures.erase(full);
}

void TextureCache::dumpCachedTextureInfo()
{
    finishPreloads();
    std::size_t totalBytes = 0;
    for (const auto& [key, texture] : m_textures)
    {
        log("\"%s\" references=%u name=%u %dx%d => %zu KB", key.c_str(), texture->getReferenceCount(),
            texture->getName(), texture->getPixelsWide(), texture->getPixelsHigh(), texture->getMemoryBytes() / 1024);
        totalBytes += texture->getMemoryBytes();
    }
    log("TextureCache: %zu textures, %.2f MB", m_textures.size(), static_cast<double>(totalBytes) / (1024.0 * 1024.0));
}

} // namespace engine
