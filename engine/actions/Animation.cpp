/*
 * Builds a frame list in call order, where loading by file ends in the same append as passing a
 * texture.
 */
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
    addFrame(TextureCache::getInstance().addImage(file), file);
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
