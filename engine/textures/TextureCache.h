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
/// Pictures can be preloaded: read and decoded by a pool of worker threads, then uploaded on the
/// drawing thread a few at a time (`uploadPreloaded`, once a frame, within a byte budget), so a
/// scene built a little later finds them cached instead of decoding them all in one frame. A
/// picture asked for while its preload is still under way is finished at once, so what is drawn
/// never depends on how far the workers have got; the only difference is when the work is done.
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

    /// Drops the textures that only the cache holds (reference count 1).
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
    /// stay in the cache even while no node holds them (`removeUnusedTextures` keeps them), as
    /// they are for a scene to come, until `releaseEarlierPreloads` after the frame of the call.
    /// A file that cannot be read or decoded is skipped quietly; `addImage` reports it when used.
    void preload(const std::vector<std::string>& files);
    /// Lets `removeUnusedTextures` drop again what was preloaded before the current frame: the
    /// director calls it when a scene change happens, which is what those preloads were for.
    void releaseEarlierPreloads();
    /// Sends preloaded pictures whose decoding is done, oldest first, in bands of rows: as many
    /// rows as the budget allows (at least one), so a large picture goes over several frames.
    /// A picture is cached once all its rows are sent. The director calls it once a frame, after
    /// the frame's scene change; it also ends the frame for `releaseEarlierPreloads`.
    void uploadPreloaded();
    /// Finishes every preload now (decoding here what no worker has started).
    void finishPreloads();
    std::size_t getPendingPreloadCount() const;
    /// Whether a preloaded picture has some of its rows sent and not yet all.
    bool isSendingRows() const { return m_upload != nullptr; }
    /// Bytes of pictures `uploadPreloaded` may send in one call (default 1 MiB).
    void setUploadBudget(std::size_t bytes) { m_uploadBudget = bytes; }
    /// Off: `preload` does nothing and every picture is decoded when asked for (for comparing).
    void setPreloading(bool enabled);

private:
    std::string keyFor(const std::string& nameOrKey) const;
    /// A preloaded picture (premultiplied) being sent to its texture a band of rows at a time.
    struct PartialUpload
    {
        std::string full, file;
        Image pixels;
        Ref<Texture2D> texture;
        int rowsSent = 0;
    };

    /// The texture of a decoded picture file, cached under its full path.
    Texture2D* uploadPicture(const std::string& full, const std::string& file, const Image& image);
    /// Starts sending a preloaded picture; false when it needs nothing (failed, or cached).
    bool startUpload(const std::string& full, Image pixels);
    /// Sends up to `rows` more rows of the picture under way; caches it when it is complete.
    void continueUpload(int rows);
    /// The picture under way, or one still being decoded for `full`, finished now; null if none.
    Texture2D* finishPreloadOf(const std::string& full);
    ImageDecodePool& pool();

    std::map<std::string, Ref<Texture2D>> m_textures;
    std::map<std::string, std::size_t> m_undecodable; // full path: hash of the bytes that failed
    Ref<Texture2D> m_placeholder;
    std::unique_ptr<ImageDecodePool> m_pool;
    std::map<std::string, std::string> m_preloadNames; // full path -> the name it was asked by
    std::unique_ptr<PartialUpload> m_upload;           // the preloaded picture being sent
    std::map<std::string, std::uint64_t> m_pinned;     // preloaded picture: the frame it was asked in
    std::uint64_t m_frame = 0;                         // counted by uploadPreloaded
    std::size_t m_uploadBudget = 1u << 20;
    bool m_preloading = true;
};

} // namespace engine
