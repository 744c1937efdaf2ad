#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/core/Ref.h"

namespace engine
{

class Sprite;

/// Plays an animation once on a sprite: frame k is shown from k x delay on, the last one stays.
/// Each frame is given with Sprite::setTexture, which keeps the sprite's texture rectangle, so the
/// frames are drawn in the rectangle the sprite already had. On a node that is not a sprite it
/// does nothing.
class FrameAnimation : public ActionInterval
{
public:
    static FrameAnimation* create(Animation* animation);
    explicit FrameAnimation(Animation* animation);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Animation* getAnimation() const { return m_animation.get(); }

private:
    void showFrame(std::size_t index);

    Ref<Animation> m_animation;
    Sprite* m_sprite = nullptr; // the target, when it is a sprite
    std::size_t m_shown = 0;
    bool m_anyShown = false;
};

} // namespace engine
