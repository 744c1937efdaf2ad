#include "engine/textures/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"

#include <functional>
#include <utility>

namespace engine
{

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
    std::string full = FileUtils::getInstance().fullPathForFilename(file);
    if (full.empty())
    {
        logError("Cannot load picture: %s (no such file)", file.c_str());
        return getPlaceholder();
    }
    auto found = m_textures.find(full);
    if (found != m_textures.end())
        return found->second.get();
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
    // After a context loss the picture is read from its file again rather than kept in memory.
    Texture2D::Source reread = [full, file]
    {
        std::vector<std::uint8_t> again;
        Image picture;
        if (FileUtils::getInstance().readFile(full, again))
            picture.loadMemory(again.data(), again.size(), file);
        return picture;
    };
    Texture2D* texture = Texture2D::createWithImage(image, std::move(reread), file);
    if (!texture)
    {
        logError("Cannot load picture: %s (cannot make a texture of %dx%d)", file.c_str(), image.getWidth(),
                 image.getHeight());
        return getPlaceholder();
    }
    m_textures[full] = texture;
    return texture;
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
        if (it->second->getReferenceCount() == 1)
            it = m_textures.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeAllTextures()
{
    m_textures.clear();
    m_placeholder.reset();
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    m_textures.erase(keyFor(key));
}

void TextureCache::dumpCachedTextureInfo() const
{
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
