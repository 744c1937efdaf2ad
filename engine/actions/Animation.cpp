#include "engine/actions/Animation.h"

#include "engine/textures/TextureCache.h"

namespace engine
{

Animation* Animation::create(float delayPerFrameSeconds)
{
    return autoreleased(new Animation(delayPerFrameSeconds));
}

void Animation::addFrameWithFile(const std::string& file)
{
    // A frame may come up long after the animation is made (or never, on a hidden sprite): it
    // takes texture memory from when it is first drawn.
    addFrame(TextureCache::getInstance().addImage(file, TextureCache::Upload::WhenDrawn), file);
}

void Animation::addFrame(Texture2D* texture, const std::string& file)
{
    m_frames.push_back(Frame{Ref<Texture2D>(texture), file});
}

float Animation::getDuration() const
{
    // Multiplied in double, rounded once: 4 frames at 0.5 s give 2; no frames give 0.
    return static_cast<float>(static_cast<double>(m_delay) * static_cast<double>(m_frames.size()));
}

} // namespace engine
