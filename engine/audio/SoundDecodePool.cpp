/*
 * Runs the sound decoder for queued files, on worker threads or, when there are none, in steps
 * posted to the main-thread queue. Each step decodes and then posts the next while unstarted
 * requests remain.
 */
#include "engine/audio/SoundDecodePool.h"

#include "engine/backend/SoundDecoder.h"
#include "engine/core/MainThreadQueue.h"

#include <utility>

namespace engine
{

std::shared_ptr<SoundDecodePool> SoundDecodePool::create(SoundDecoder& decoder, int threads)
{
    return std::shared_ptr<SoundDecodePool>(new SoundDecodePool(decoder, threads));
}

SoundDecodePool::SoundDecodePool(SoundDecoder& decoder, int threads)
    : DecodePool<DecodedSound>(threads,
                               [&decoder](const std::string& path, DecodedSound& sound)
                               {
                                   sound = DecodedSound();
                                   sound.ok = decoder.decode(path, sound.samples, sound.error);
                                   if (!sound.ok)
                                       sound.samples.clear();
                               })
{
}

void SoundDecodePool::request(const std::string& file, const std::string& path)
{
    request({{file, path}});
}

void SoundDecodePool::request(const std::vector<std::pair<std::string, std::string>>& filesAndPaths)
{
    DecodePool<DecodedSound>::request(filesAndPaths);
    postStep();
}

void SoundDecodePool::postStep()
{
    // The flag keeps at most one step queued: three requests made before it runs still post one
    // step, which then chains the rest.
    if (getThreadCount() > 0 || m_stepPosted)
        return;
    m_stepPosted = true;
    // A weak pointer, so a queued step does not keep a dropped pool alive.
    std::weak_ptr<SoundDecodePool> weak = weak_from_this();
    MainThreadQueue::shared().post(
        [weak]
        {
            std::shared_ptr<SoundDecodePool> pool = weak.lock();
            if (!pool) // the cache let go of it: nothing to do
                return;
            // Cleared before the `postStep` below, which would otherwise return early and end the
            // chain.
            pool->m_stepPosted = false;
            pool->decodeNext();
            if (pool->hasUnstarted())
                pool->postStep();
        });
}

} // namespace engine
