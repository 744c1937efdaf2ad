#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

#include <cstddef>
#include <map>
#include <string>

namespace engine
{

class Image;

/// The shared texture cache: one texture per picture file, loaded on first use and held (one
/// reference) by the cache until dropped. Pictures are keyed by their full resource path, so two
/// spellings of the same file share a texture; images added under a key keep that key.
class TextureCache
{
public:
    static TextureCache& getInstance();

    /// The texture of a picture file. A missing or corrupt file logs one line naming it
    /// ("Cannot load picture: <file> (<reason>)") and gives the placeholder texture, which is not
    /// cached under that name, so a later fix of the file is seen; the same damaged bytes asked
    /// for again (under any spelling) give the placeholder without another line. Null only without GL.
    Texture2D* addImage(const std::string& file);
    /// Uploads a decoded image under `key`, replacing what was there. An empty image gives the
    /// placeholder (not cached).
    Texture2D* addImage(const Image& image, const std::string& key);
    /// The cached texture for a key or a picture file name, or null.
    Texture2D* textureForKey(const std::string& key) const;
    /// The checker drawn for missing pictures (made on first use, held by the cache).
    Texture2D* getPlaceholder();

    /// Drops the textures that only the cache holds (reference count 1).
    void removeUnusedTextures();
    /// Drops every texture and the placeholder; textures still used elsewhere live on there.
    void removeAllTextures();
    void removeTextureForKey(const std::string& key);
    /// Logs one line per texture (key, references, size, memory) and a total line.
    void dumpCachedTextureInfo() const;
    std::size_t getCount() const { return m_textures.size(); }

private:
    std::string keyFor(const std::string& nameOrKey) const;

    std::map<std::string, Ref<Texture2D>> m_textures;
    std::map<std::string, std::size_t> m_undecodable; // full path: hash of the bytes that failed
    Ref<Texture2D> m_placeholder;
};

} // namespace engine
