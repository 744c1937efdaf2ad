#pragma once

#include "engine/transitions/TransitionGridEffect.h"

#include <vector>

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
    /// How many bands of rows the new scene is drawn in: each more visits its nodes once more
    /// and leaves out more of what the flat page hides.
    static constexpr int Bands = 4;
    struct LiftedBands
    {
        Rect areas[Bands];
        int count = 0;
    };

    void drawShadow(Renderer& renderer) const;
    /// Boxes (design points) that together hold the part of the window where the page has
    /// lifted off the new scene, meeting on whole pixel rows without overlapping.
    LiftedBands liftedBands() const;
    /// The part of the page past the fold line (design points), its corners in order.
    std::vector<Vec2> liftedPolygon() const;
    /// The x range of `polygon` (convex) between the rows y0 and y1: the extremes of the result.
    static std::vector<float> spanAcross(const std::vector<Vec2>& polygon, float y0, float y1);
    /// The page: the area the old scene's grid captured (all that the window showed when the
    /// turn began), in design points.
    Rect pageArea() const;

    Ref<PageTurn3D> m_turn;
};

} // namespace engine
