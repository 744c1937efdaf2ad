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
    static PageTurn3D* create(float durationSeconds, Size gridSize);
    void update(float t) override;

private:
    PageTurn3D(float durationSeconds, Size gridSize) : Grid3DAction(durationSeconds, gridSize) {}
    void curl(int i, int j, float foldAngle, float foldOffset, float radius);
};

} // namespace engine
