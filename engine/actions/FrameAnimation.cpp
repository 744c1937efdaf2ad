/*
 * Maps progress to a frame index and touches the sprite only when that index changes.
 * startWithTarget finds the sprite and forgets the last shown frame, so a new run always sets its
 * first picture.
 */
#include "engine/actions/FrameAnimation.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace engine
{

FrameAnimation* FrameAnimation::create(Animation* animation)
{
    return autoreleased(new FrameAnimation(animation));
}

// The duration is fixed here, so frames added to the animation later share this time instead of
// extending it.
FrameAnimation::FrameAnimation(Animation* animation)
    : ActionInterval(animation ? animation->getDuration() : 0.0f), m_animation(animation)
{
}

void FrameAnimation::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_sprite = dynamic_cast<Sprite*>(target);
    ENGINE_ASSERT(m_sprite || !target, "a frame animation runs on a sprite");
    m_anyShown = false;
}

void FrameAnimation::update(float t)
{
    if (!m_sprite || !m_target || !m_animation || m_animation->getFrameCount() == 0)
        return;
    const std::size_t count = m_animation->getFrameCount();
    // Frame k starts at k x delay; the tolerance keeps float frame times from showing a frame late.
    const double delay = m_animation->getDelayPerFrame();
    // With 4 frames of 0.1 s, t = 0.5 gives floor(2.0001), frame 2. A zero delay would divide by
    // zero, hence the separate case.
    double position = delay > 0 ? std::floor(static_cast<double>(t) * count + TimeTolerance / delay) : 0;
    if (t >= 1.0f)
        position = static_cast<double>(count);
    std::size_t index = 0;
    if (position > 0)
        index = position >= count ? count - 1 : static_cast<std::size_t>(position);
    if (!m_anyShown || index != m_shown)
        showFrame(index);
}

void FrameAnimation::showFrame(std::size_t index)
{
    const Animation::Frame& frame = m_animation->getFrame(index);
    if (frame.texture)
        m_sprite->setTexture(frame.texture.get());
    // Set even when the texture is null and the old picture stays.
    m_sprite->setFile(frame.file);
    m_shown = index;
    m_anyShown = true;
}

} // namespace engine
