#pragma once

#include "engine/grid/GridAction.h"

namespace engine
{

/// The picture is turned away like a page of a book: it lifts at the bottom-right corner, rolls
/// over a cylinder whose fold line sweeps to the left while it straightens up, and lies on its
/// back on the far side, until the whole page has left the window. The curl is lit (darker where
/// the paper turns edge-on, the back slightly dim) and comes towards the viewer in perspective.
class PageTurn3D : public Grid3DAction
{
public:
    /// Where the page folds, in window points: the points p with dot(p, direction) > offset are
    /// lifted, rolled over a cylinder of `radius`. `direction` points from the fold to the part
    /// already lifted (towards the bottom-right).
    struct Fold
    {
        Vec2 direction{1, 0};
        float offset = 0;
        float radius = 0;
    };

    static PageTurn3D* create(float durationSeconds, Size gridSize);
    void update(float t) override;
    /// The fold of the last update (a transition shades the uncovered scene along it).
    Fold getFold() const { return m_fold; }

private:
    PageTurn3D(float durationSeconds, Size gridSize) : Grid3DAction(durationSeconds, gridSize) {}
    void curl(int i, int j);

    Fold m_fold;
};

} // namespace engine
