#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <string>

namespace engine
{

class Image;

/// The shared texture cache: one texture per file name, loaded on first use.
class TextureCache
{
public:
    static TextureCache& getInstance();

    /// The texture of a picture file. A missing or corrupt file logs one line naming it and gives
    /// the placeholder texture (not cached under that name, so a later fix of the file is seen).
    Texture2D* addImage(const std::string& file);
    /// Adds a decoded image under `key` (replacing what was there).
    Texture2D* addImage(const Image& image, const std::string& key);
    Texture2D* textureForKey(const std::string& key) const;

    /// Drops the textures that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    void removeTextureForKey(const std::string& key);
    /// Logs one line per texture and a total.
    void dumpCachedTextureInfo() const;
    std::size_t getCount() const { return m_textures.size(); }

private:
    std::map<std::string, Ref<Texture2D>> m_textures;
    Ref<Texture2D> m_placeholder;
};

} // namespace engine
