#pragma once

#include "engine/core/Ref.h"
#include "engine/textures/SpriteFrame.h"

#include <cstddef>
#include <map>
#include <string>

namespace engine
{

/// Named sprite frames shared by the game (frame animations look their frames up by name).
/// The cache holds one reference on each frame it keeps.
class SpriteFrameCache
{
public:
    static SpriteFrameCache& getInstance();

    /// Keeps `frame` under `name`, replacing what was there. A null frame is ignored.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// The frame kept under `name`, or null (no log line: callers may probe).
    SpriteFrame* getSpriteFrame(const std::string& name) const;
    void removeSpriteFrame(const std::string& name);
    /// Drops the frames that only the cache holds.
    void removeUnusedSpriteFrames();
    void removeAllSpriteFrames();
    std::size_t getCount() const { return m_frames.size(); }

private:
    std::map<std::string, Ref<SpriteFrame>> m_frames;
};

} // namespace engine
