/*
 * Keeps a picture as loose tiles and draws them back to front in one batch. Three arrays share one
 * index: the flat layout, which also fixes each tile's texels, the shape an effect starts from,
 * and the present shape. Drawing orders the tiles by depth, skips collapsed ones and rebuilds the
 * vertex and index lists.
 */
#include "engine/grid/TiledGrid3D.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine
{

TiledGrid3D* TiledGrid3D::create(Size gridSize, Size windowSize, Rect captureArea)
{
    return autoreleased(new TiledGrid3D(gridSize, windowSize, captureArea));
}

// 128 x 128 tiles of four vertices each are as many as 16-bit indices address.
TiledGrid3D::TiledGrid3D(Size gridSize, Size windowSize, Rect captureArea)
    : GridBase(gridSize, windowSize, captureArea, 128)
{
    const Vec2 step = getStep();
    // Row by row, as index() expects. With a step of 40 x 40, tile (2, 1) spans x 80 to 120 and y
    // 40 to 80.
    for (int j = 0; j < getRows(); ++j)
        for (int i = 0; i < getColumns(); ++i)
        {
            float x0 = static_cast<float>(i) * step.x, y0 = static_cast<float>(j) * step.y;
            float x1 = x0 + step.x, y1 = y0 + step.y;
            m_flat.push_back(TileQuad{{x0, y0, 0}, {x1, y0, 0}, {x0, y1, 0}, {x1, y1, 0}});
        }
    m_original = m_flat;
    m_tiles = m_flat;
    forgetCapture();
}

void TiledGrid3D::turnOffTile(int i, int j)
{
    // Taken from the starting shape, so a tile that has moved vanishes at its starting centre.
    Vec3 centre = getOriginalTile(i, j).centre();
    setTile(i, j, TileQuad{centre, centre, centre, centre});
}

void TiledGrid3D::reuse()
{
    // The present shape becomes the next effect's start, and one use is spent: a count of 2 falls
    // to 1.
    m_original = m_tiles;
    setReuseGrid(getReuseGrid() - 1);
}

void TiledGrid3D::restore()
{
    m_original = m_flat;
    m_tiles = m_flat;
}

void TiledGrid3D::sortTilesByDepth()
{
    // Painter's order, as for the shared grid: tiles lifted towards the viewer are drawn last.
    m_tileOrder.clear();
    bool flat = true;
    for (std::size_t k = 0; k < m_tiles.size(); ++k)
    {
        float z = m_tiles[k].centre().z;
        flat = flat && z == 0;
        m_tileOrder.emplace_back(z, k);
    }
    // The stable sort keeps tiles of equal depth in index order, so overlapping ones don't swap
    // between frames.
    if (!flat)
        std::stable_sort(m_tileOrder.begin(), m_tileOrder.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
}

void TiledGrid3D::appendTile(std::size_t tile)
{
    const TileQuad& at = m_tiles[tile];
    const TileQuad& texels = m_flat[tile];
    // Read before the corners are added: the third tile drawn gets base 8 and the triangles 8, 9,
    // 10 and 11, 10, 9.
    auto base = static_cast<std::uint16_t>(m_drawVertices.size());
    for (const auto& corner : {std::pair{at.bl, texels.bl}, {at.br, texels.br}, {at.tl, texels.tl}, {at.tr, texels.tr}})
    {
        Vertex v;
        v.x = corner.first.x;
        v.y = corner.first.y;
        v.z = corner.first.z;
        v.u = textureU(corner.second.x);
        v.v = textureV(corner.second.y);
        m_drawVertices.push_back(v);
    }
    m_indices.insert(m_indices.end(), {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
                                       static_cast<std::uint16_t>(base + 3), static_cast<std::uint16_t>(base + 2),
                                       static_cast<std::uint16_t>(base + 1)});
}

void TiledGrid3D::blit(Renderer& renderer, Texture2D* texture)
{
    sortTilesByDepth();
    m_drawVertices.clear();
    m_indices.clear();
    for (const auto& entry : m_tileOrder)
    {
        const TileQuad& q = m_tiles[entry.second];
        // Exact comparison is enough, since turnOffTile() stores one point in all four corners.
        if (q.bl == q.br && q.bl == q.tl && q.bl == q.tr)
            continue; // switched off
        appendTile(entry.second);
    }
    renderer.drawTriangles(m_drawVertices.data(), m_drawVertices.size(), m_indices.data(), m_indices.size(), texture,
                           BlendFunc::premultiplied(), placement());
}

} // namespace engine
