#pragma once

#include "engine/transitions/SceneTexture.h"
#include "engine/transitions/TransitionScene.h"

namespace engine
{

/// The axis a flip turns the scenes about, through the window's centre.
enum class FlipAxis
{
    Vertical,   ///< a turn like a door: the sides swing
    Horizontal, ///< a turn like a hatch: top and bottom swing
    Diagonal    ///< about the line from the bottom-left to the top-right corner
};

/// Half a turn, in perspective: the old scene turns edge-on in the first half, the new one turns
/// from edge-on to face the viewer in the second, like the two sides of a card. With `zoom`, the
/// card also moves away to half size at the middle and comes back. Each scene is drawn into a
/// picture that is turned as a whole.
class TransitionFlip : public TransitionScene
{
public:
    static TransitionFlip* create(float durationSeconds, Scene* inScene, FlipAxis axis, bool zoom,
                                  const std::string& name);

protected:
    TransitionFlip() = default;
    void updateEffect(float) override {}
    void drawScenes(Renderer& renderer) override;

private:
    Mat4 cardTransform(float degrees, float scale) const;

    FlipAxis m_axis = FlipAxis::Vertical;
    bool m_zoom = false;
    SceneTexture m_picture;
};

} // namespace engine
