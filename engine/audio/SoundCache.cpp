/*
 * Turns a sound's file name into shared PCM data and keeps the result for later plays. A lookup
 * tries the map first, then the preload pool, and only then decodes on the calling thread. Both
 * decoding routes end in the same map, where a failure is kept as an empty vector. Preloaded
 * results wait in the pool until a call here takes them, so the workers never touch the map.
 */
#include "engine/audio/SoundCache.h"

#include "engine/audio/SoundDecodePool.h"
#include "engine/backend/SoundDecoder.h"
#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SceneResources.h"

#include <utility>
#include <vector>

namespace engine
{

namespace
{

/// Sounds are short and few to a scene: one worker decodes a scene's worth long before it is
/// needed, and leaves the other cores to the picture decoders. None in a build without threads
/// (the browser's main thread), where preloads are decoded a frame at a time.
int preloadThreads()
{
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 0;
#else
    return 1;
#endif
}

void logFailure(const std::string& file, const std::string& error)
{
    logError("Audio: cannot decode sound file \"%s\": %s", file.c_str(), error.c_str());
}

} // namespace

SoundCache::SoundCache() = default;
SoundCache::~SoundCache() = default;

void SoundCache::setDecoder(SoundDecoder* decoder)
{
    m_pool.reset(); // its workers use the old decoder: they end before it may go
    m_decoder = decoder;
}

PcmData SoundCache::load(const std::string& file)
{
    SceneResources::shared().note(file);
    auto found = m_sounds.find(file);
    if (found != m_sounds.end())
        return found->second;
    DecodedSound preloaded;
    if (m_pool && m_pool->takeNow(file, preloaded))
        return adopt(file, preloaded);
    PcmData data = decode(file);
    // Stored even when empty, so a file that failed stays silent without another attempt until
    // `remove` or `clear` drops it.
    m_sounds.emplace(file, data);
    return data;
}

PcmData SoundCache::adopt(const std::string& file, DecodedSound& sound)
{
    if (!sound.ok)
        logFailure(file, sound.error);
    PcmData data = std::make_shared<const std::vector<float>>(std::move(sound.samples));
    m_sounds.emplace(file, data);
    return data;
}

void SoundCache::setPreloading(bool enabled)
{
    m_preloading = enabled;
    if (!enabled && m_pool)
        m_pool->clear();
}

void SoundCache::preload(const std::vector<std::string>& files)
{
    if (!m_decoder || !m_preloading)
        return;
    // Pairs of requested name and resolved path: `load` later asks the pool by name, while the
    // decoder opens the path. With files a, b and c, where a is cached and c has no path, only b
    // is requested.
    std::vector<std::pair<std::string, std::string>> asked;
    for (const std::string& file : files)
    {
        if (m_sounds.count(file))
            continue;
        const std::string path = FileUtils::getInstance().fullPathForFilename(file);
        if (!path.empty())
            asked.emplace_back(file, path);
    }
    if (asked.empty())
        return;
    if (!m_pool)
        m_pool = SoundDecodePool::create(*m_decoder, preloadThreads());
    m_pool->request(asked);
}

void SoundCache::finishPreloads()
{
    std::string file;
    DecodedSound sound;
    while (m_pool && m_pool->takeOldest(file, sound))
        adopt(file, sound);
}

std::size_t SoundCache::getPendingPreloadCount() const
{
    return m_pool ? m_pool->getPendingCount() : 0;
}

bool SoundCache::isPreloading(const std::string& file) const
{
    return m_pool && m_pool->isRequested(file);
}

void SoundCache::remove(const std::string& file)
{
    // Only the map's reference goes; a voice still playing the sound keeps the samples alive
    // through its own.
    m_sounds.erase(file);
    if (m_pool)
        m_pool->cancel(file);
}

void SoundCache::clear()
{
    m_sounds.clear();
    if (m_pool)
        m_pool->clear();
}

PcmData SoundCache::decode(const std::string& file) const
{
    // Every exit returns this pointer, so a failure gives callers an empty vector, never null.
    auto samples = std::make_shared<std::vector<float>>();
    const std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty())
    {
        logError("Audio: sound file not found: \"%s\"", file.c_str());
        return samples;
    }
    if (!m_decoder)
    {
        logError("Audio: no sound decoder installed for \"%s\"", file.c_str());
        return samples;
    }
    std::string error;
    if (!m_decoder->decode(path, *samples, error))
    {
        logFailure(file, error);
        // Drops whatever a failed decode may have left, so no partial sound is played.
        samples->clear();
    }
    return samples;
}

} // namespace engine
