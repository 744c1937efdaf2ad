#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/grid/GridGeometry.h"
#include "engine/render/GridBase.h"

namespace engine
{

class Grid3D;
class TiledGrid3D;

/// An interval action that moves the vertices of its node's grid. Starting it gives the node a
/// grid of `gridSize` cells (columns, rows), active from then on: a grid of the same kind and size
/// that the node already has is used again (flattened, unless its reuse count asks to keep the
/// shape), any other is replaced. The grid stays on the node after the action ends, showing the
/// last shape, until a StopGrid (or another grid action) takes it off.
class GridAction : public ActionInterval
{
public:
    void startWithTarget(Node* target) override;

    Size getGridSize() const { return m_gridSize; }
    /// Scales the effect's amplitude (1 by default), for effects that grow or settle.
    void setAmplitudeRate(float rate) { m_amplitudeRate = rate; }
    float getAmplitudeRate() const { return m_amplitudeRate; }

protected:
    GridAction(float durationSeconds, Size gridSize) : ActionInterval(durationSeconds), m_gridSize(gridSize) {}

    virtual bool wantsTiles() const = 0;
    GridBase* getGridBase() const { return m_grid.get(); }

private:
    Ref<GridBase> m_grid; // the action's own, even if something else replaces the node's grid
    Size m_gridSize;
    float m_amplitudeRate = 1;
};

/// A grid action on a grid of shared vertices (Grid3D).
class Grid3DAction : public GridAction
{
protected:
    using GridAction::GridAction;
    bool wantsTiles() const override { return false; }
    Grid3D& grid() const;
    Vec3 getVertex(int i, int j) const;
    Vec3 getOriginalVertex(int i, int j) const;
    void setVertex(int i, int j, Vec3 vertex);
    int columns() const;
    int rows() const;
};

/// A grid action on a grid of separate tiles (TiledGrid3D).
class TiledGrid3DAction : public GridAction
{
protected:
    using GridAction::GridAction;
    bool wantsTiles() const override { return true; }
    TiledGrid3D& grid() const;
    TileQuad getTile(int i, int j) const;
    TileQuad getOriginalTile(int i, int j) const;
    void setTile(int i, int j, const TileQuad& tile);
    int columns() const;
    int rows() const;
};

} // namespace engine
