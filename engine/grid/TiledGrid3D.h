#pragma once

#include "engine/grid/GridGeometry.h"
#include "engine/render/GridBase.h"
#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <vector>

namespace engine
{

/// A grid of separate tiles: each of the columns x rows tiles has four corners of its own, so
/// tiles move, shrink, lift and vanish independently (shuffles, fades, splits, jumps). Tile
/// (i, j) is column i from the left and row j from the bottom.
class TiledGrid3D : public GridBase
{
public:
    /// Autoreleased; `captureSize` is the window in design points.
    static TiledGrid3D* create(Size gridSize, Size windowSize, Rect captureArea = Rect());

    TileQuad getTile(int i, int j) const { return m_tiles[index(i, j)]; }
    TileQuad getOriginalTile(int i, int j) const { return m_original[index(i, j)]; }
    void setTile(int i, int j, const TileQuad& tile) { m_tiles[index(i, j)] = tile; }
    /// Collapses the tile to a point, so nothing of it is drawn.
    void turnOffTile(int i, int j);
    void turnOnTile(int i, int j) { setTile(i, j, getOriginalTile(i, j)); }

    bool isTiled() const override { return true; }
    void reuse() override;
    void restore() override;

protected:
    void blit(Renderer& renderer, Texture2D* texture) override;

private:
    TiledGrid3D(Size gridSize, Size windowSize, Rect captureArea);
    std::size_t index(int i, int j) const { return static_cast<std::size_t>(j) * getColumns() + i; }
    void sortTilesByDepth();
    void appendTile(std::size_t tile);

    std::vector<TileQuad> m_flat; // where each tile's texels belong
    std::vector<TileQuad> m_tiles;
    std::vector<TileQuad> m_original;
    std::vector<Vertex> m_drawVertices;
    std::vector<std::uint16_t> m_indices;
    std::vector<std::pair<float, std::size_t>> m_tileOrder;
};

} // namespace engine
