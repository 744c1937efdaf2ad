#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine
{

/// A list of pictures shown one after another, each for the same delay. Holds its textures.
class Animation : public Object
{
public:
    struct Frame
    {
        Ref<Texture2D> texture;
        std::string file;
    };

    static Animation* create(float delayPerFrameSeconds);
    explicit Animation(float delayPerFrameSeconds) : m_delay(delayPerFrameSeconds > 0 ? delayPerFrameSeconds : 0) {}

    /// Appends the picture of `file`, loaded through the shared texture cache now (a missing file
    /// gives the cache's placeholder and one log line) and uploaded when first drawn.
    void addFrameWithFile(const std::string& file);
    /// Appends an already loaded texture; `file` names it for diagnostics. A null texture leaves the
    /// sprite's picture as it is when the frame comes up.
    void addFrame(Texture2D* texture, const std::string& file);

    float getDelayPerFrame() const { return m_delay; }
    std::size_t getFrameCount() const { return m_frames.size(); }
    const Frame& getFrame(std::size_t index) const { return m_frames[index]; }
    /// Frames times delay.
    float getDuration() const;

private:
    std::vector<Frame> m_frames;
    float m_delay = 0;
};

} // namespace engine
