#pragma once

#include "engine/transitions/TransitionScene.h"

namespace engine
{

/// The window edge a scene comes in from.
enum class SceneEdge
{
    Left,
    Right,
    Top,
    Bottom
};

/// The new scene moves in from `edge` and covers the old one, which stays still (`push` false);
/// or slides in from `edge` pushing the old one out at the opposite edge (`push` true). Both
/// slow down as they arrive. Each scene shows only inside the window-sized area where it stands,
/// and the old one only where the new one does not stand yet.
class TransitionMoveIn : public TransitionScene
{
public:
    static TransitionMoveIn* create(float durationSeconds, Scene* inScene, SceneEdge edge, bool push,
                                    const std::string& name);
    /// Before it moves the new scene stands wholly outside the window: the old scene alone.
    bool showsOnlyOutScene() const override;

protected:
    TransitionMoveIn() = default;
    void updateEffect(float t) override;
    void drawScenes(Renderer& renderer) override;

private:
    SceneEdge m_edge = SceneEdge::Right;
    bool m_push = false;
};

/// The old scene shrinks to half size and jumps out to the left in two hops; the new one jumps
/// in from the right at half size, then grows to full size.
class TransitionJumpAndZoom : public TransitionScene
{
public:
    static TransitionJumpAndZoom* create(float durationSeconds, Scene* inScene, const std::string& name);

protected:
    TransitionJumpAndZoom() = default;
    void updateEffect(float t) override;
};

/// The old scene spins two turns clockwise while shrinking to nothing, then the new one spins
/// in from nothing the same way to full size.
class TransitionSpinZoom : public TransitionScene
{
public:
    static TransitionSpinZoom* create(float durationSeconds, Scene* inScene, const std::string& name);

protected:
    TransitionSpinZoom() = default;
    void updateEffect(float t) override;
};

/// The old scene shrinks away towards a point right of the centre while the new one grows over
/// it from a point left of the centre.
class TransitionShrinkAndGrow : public TransitionScene
{
public:
    static TransitionShrinkAndGrow* create(float durationSeconds, Scene* inScene, const std::string& name);

protected:
    TransitionShrinkAndGrow() = default;
    void startEffect() override;
    void updateEffect(float t) override;
};

} // namespace engine
