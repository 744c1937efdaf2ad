#pragma once

#include "engine/transitions/TransitionGridEffect.h"

namespace engine
{

class PageTurn3D;

/// The old scene is turned away like a page (PageTurn3D) uncovering the new one, on which the
/// lifted page casts a soft shadow along its curl.
class TransitionPageCurl : public TransitionGridEffect
{
public:
    static TransitionPageCurl* create(float durationSeconds, Scene* inScene, Size gridSize, const std::string& name);
    /// Before the page starts to lift it lies flat over the whole window: the old scene alone.
    bool showsOnlyOutScene() const override;

protected:
    TransitionPageCurl() = default;
    void drawScenes(Renderer& renderer) override;

private:
    void drawShadow(Renderer& renderer) const;
    /// The window's box (design points) in which the page has lifted off the new scene.
    Rect liftedArea() const;
    /// The page: the area the old scene's grid captured (all that the window showed when the
    /// turn began), in design points.
    Rect pageArea() const;

    Ref<PageTurn3D> m_turn;
};

} // namespace engine
