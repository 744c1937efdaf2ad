/*
 * Maps names to retained frames; null frames are refused, so stored entries can be dereferenced
 * unchecked.
 */
#include "engine/textures/SpriteFrameCache.h"

namespace engine
{

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (frame)
        m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrame(const std::string& name) const
{
    auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFrame(const std::string& name)
{
    m_frames.erase(name);
}

// A count of 1 means only the cache holds the frame. One stored under two names counts at least 2
// and stays.
void SpriteFrameCache::removeUnusedSpriteFrames()
{
    for (auto it = m_frames.begin(); it != m_frames.end();)
    {
        if (it->second->getReferenceCount() == 1)
            it = m_frames.erase(it);
        else
            ++it;
    }
}

void SpriteFrameCache::removeAllSpriteFrames()
{
    m_frames.clear();
}

} // namespace engine
