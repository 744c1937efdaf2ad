/*
 * Readies the grid a node is drawn through when an effect starts, then gives effects typed access
 * to its points. Starting takes one of three ways: carry on from the grid's present shape, flatten
 * it, or make a new grid. The action keeps the chosen grid, and the vertex and tile accessors go
 * through it, so they need a started action.
 */
#include "engine/grid/GridAction.h"

#include "engine/grid/Grid3D.h"
#include "engine/grid/TiledGrid3D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine
{

void GridAction::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    GridBase* current = target->getGrid();
    bool sameShape = current && current->isTiled() == wantsTiles() && current->getGridSize() == m_gridSize;
    if (sameShape && current->isActive() && current->getReuseGrid() > 0)
        current->reuse();
    else if (sameShape)
        current->restore(); // a repeated effect keeps its render target instead of making another
    else
    {
        // A scene fills the window, so its grid takes in all that the window shows around the
        // design rectangle; any other node keeps to the design rectangle.
        Director& director = Director::getInstance();
        Size window = director.getWinSize();
        Rect area = dynamic_cast<Scene*>(target) ? director.getVisibleRect() : Rect();
        if (wantsTiles())
            current = TiledGrid3D::create(m_gridSize, window, area);
        else
            current = Grid3D::create(m_gridSize, window, area);
        target->setGrid(current);
    }
    // A grid of the right shape may have been left inactive, which sends it to restore() above, so
    // it is switched on here in each case.
    current->setActive(true);
    m_grid = current;
}

Grid3D& Grid3DAction::grid() const
{
    // The cast is unchecked; it holds because startWithTarget() keeps only a grid whose isTiled()
    // equals wantsTiles(), false here.
    return static_cast<Grid3D&>(*getGridBase());
}

Vec3 Grid3DAction::getVertex(int i, int j) const
{
    return grid().getVertex(i, j);
}

Vec3 Grid3DAction::getOriginalVertex(int i, int j) const
{
    return grid().getOriginalVertex(i, j);
}

void Grid3DAction::setVertex(int i, int j, Vec3 vertex)
{
    grid().setVertex(i, j, vertex);
}

int Grid3DAction::columns() const
{
    return grid().getColumns();
}

int Grid3DAction::rows() const
{
    return grid().getRows();
}

TiledGrid3D& TiledGrid3DAction::grid() const
{
    return static_cast<TiledGrid3D&>(*getGridBase());
}

TileQuad TiledGrid3DAction::getTile(int i, int j) const
{
    return grid().getTile(i, j);
}

TileQuad TiledGrid3DAction::getOriginalTile(int i, int j) const
{
    return grid().getOriginalTile(i, j);
}

void TiledGrid3DAction::setTile(int i, int j, const TileQuad& tile)
{
    grid().setTile(i, j, tile);
}

int TiledGrid3DAction::columns() const
{
    // Tile indices stop at columns() - 1, while the shared grid's vertices run up to columns()
    // itself.
    return grid().getColumns();
}

int TiledGrid3DAction::rows() const
{
    return grid().getRows();
}

} // namespace engine
