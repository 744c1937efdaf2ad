#pragma once

#include "engine/transitions/SceneTexture.h"
#include "engine/transitions/TransitionScene.h"

#include <vector>

namespace engine
{

/// The shape through which one scene shows over the other.
enum class RevealShape
{
    BarHorizontal, ///< the new scene behind a bar growing from the left edge to the right
    BarVertical,   ///< the new scene behind a bar growing from the bottom edge up
    CentreOut,     ///< the new scene in a rectangle growing from the centre
    CentreIn,      ///< the old scene in a rectangle shrinking towards the centre
    RadialCW,      ///< the new scene in a wedge sweeping clockwise from twelve o'clock
    RadialCCW      ///< the same, counter-clockwise
};

/// One scene is uncovered through a growing (or shrinking) shape drawn over the other. The scene
/// inside the shape is drawn into a picture, and the part of it inside the shape is drawn.
class TransitionReveal : public TransitionScene
{
public:
    static TransitionReveal* create(float durationSeconds, Scene* inScene, RevealShape shape, const std::string& name);

    /// The wedge of a radial wipe at progress t as a fan: the centre first, then points along
    /// the window's border, clockwise from twelve o'clock (mirrored when counter-clockwise).
    static std::vector<Vec2> radialFan(Size window, float t, bool clockwise);

protected:
    TransitionReveal() = default;
    void updateEffect(float) override {}
    void drawScenes(Renderer& renderer) override;

private:
    Rect revealedRect(float t) const;

    RevealShape m_shape = RevealShape::BarHorizontal;
    SceneTexture m_picture;
};

} // namespace engine
