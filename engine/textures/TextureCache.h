#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Image.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class ImageDecodePool;

/// The shared texture cache: one texture per picture file, loaded on first use and held (one
/// reference) by the cache until dropped. Pictures are keyed by their full resource path, so two
/// spellings of the same file share a texture; images added under a key keep that key.
///
/// Pictures can be preloaded: read and decoded by a pool of worker threads, and kept decoded (not
/// yet textures) until asked for, so a scene built a little later only uploads them instead of
/// decoding them all in one frame, and a scene to come takes no texture memory while the one on
/// screen runs. A picture asked for while its preload is still under way is finished at once, so
/// what is drawn never depends on how far the workers have got; the only difference is when the
/// work is done.
class TextureCache
{
public:
    static TextureCache& getInstance();
    TextureCache();
    ~TextureCache();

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

    /// Drops the textures that only the cache holds (reference count 1) and the decoded preloads,
    /// but for what was preloaded for the scene on screen or one to come (see `preload`): such a
    /// texture goes too, and its picture is decoded again, to wait as the other preloads do.
    void removeUnusedTextures();
    /// Drops every texture and the placeholder (textures still used elsewhere live on there) and
    /// ends the decoding threads with what they were doing.
    void removeAllTextures();
    void removeTextureForKey(const std::string& key);
    /// Logs one line per texture (key, references, size, memory) and a total line. Preloads
    /// under way are finished first, so the report is the same however fast they went.
    void dumpCachedTextureInfo();
    std::size_t getCount() const { return m_textures.size(); }

    /// Starts decoding `files` in the background (those not cached or asked for already). They
    /// are kept, decoded or as textures once used, even while no node holds them
    /// (`removeUnusedTextures` keeps them decoded), for the scene to come and while it runs:
    /// until the second `releaseEarlierPreloads` after the frame of the call. A file that cannot be read or
    /// decoded is skipped quietly; `addImage` reports it when used.
    void preload(const std::vector<std::string>& files);
    /// A scene change: what was preloaded before the change before this one was for the scene
    /// leaving now, and may go (decodes of it not yet done are dropped). The director calls it.
    void releaseEarlierPreloads();
    /// Keeps the preloaded pictures whose decoding is done, oldest first (without decoding
    /// threads, decodes one). The director calls it once a frame, after the frame's scene change;
    /// it also ends the frame for `releaseEarlierPreloads`.
    void collectPreloads();
    /// Finishes every preload now (decoding here what no worker has started).
    void finishPreloads();
    std::size_t getPendingPreloadCount() const;
    /// Whether a preloaded picture is decoded and waits to be asked for (it is no texture yet).
    bool isDecodedAhead(const std::string& file) const;
    /// Bytes of the decoded pictures that wait to be asked for (memory, not texture memory).
    std::size_t getDecodedAheadBytes() const;
    /// Off: `preload` does nothing and every picture is decoded when asked for (for comparing).
    void setPreloading(bool enabled);

private:
    std::string keyFor(const std::string& nameOrKey) const;
    /// A preloaded picture, decoded (premultiplied) and waiting to be asked for.
    struct Decoded
    {
        std::string file;
        Image pixels;
    };

    /// The texture of a decoded picture file, cached under its full path.
    Texture2D* uploadPicture(const std::string& full, const std::string& file, const Image& image);
    /// Caches the texture of a preloaded picture; null when it failed to decode or cannot be made.
    Texture2D* uploadDecoded(const std::string& full, Decoded decoded);
    /// Keeps a decoded preload for when it is asked for; a failed one is forgotten.
    void keepDecoded(const std::string& full, Image pixels);
    /// The preload of `full`, decoded or still decoding, made a texture now; null if none.
    Texture2D* finishPreloadOf(const std::string& full);
    ImageDecodePool& pool();

    std::map<std::string, Ref<Texture2D>> m_textures;
    std::map<std::string, std::size_t> m_undecodable; // full path: hash of the bytes that failed
    Ref<Texture2D> m_placeholder;
    std::unique_ptr<ImageDecodePool> m_pool;
    std::map<std::string, std::string> m_preloadNames; // full path -> the name it was asked by
    std::map<std::string, Decoded> m_decoded;          // full path -> its decoded preload
    /// A preloaded picture's frame of asking, and the name it was asked by.
    struct Pin
    {
        std::uint64_t frame;
        std::string file;
    };
    std::map<std::string, Pin> m_pinned; // full path -> its preload
    std::uint64_t m_frame = 0;           // counted by collectPreloads
    std::uint64_t m_lastChange = 0;      // the frame of the last releaseEarlierPreloads
    bool m_preloading = true;
};

} // namespace engine
