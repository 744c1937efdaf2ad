#include "engine/grid/Grid3D.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine
{

Grid3D* Grid3D::create(Size gridSize, Size captureSize)
{
    return autoreleased(new Grid3D(gridSize, captureSize));
}

// 255 cells each way keep (columns + 1) x (rows + 1) vertices within 16-bit indices.
Grid3D::Grid3D(Size gridSize, Size captureSize) : GridBase(gridSize, captureSize, 255)
{
    const int columns = getColumns(), rows = getRows();
    const Vec2 step = getStep();
    m_flat.reserve(static_cast<std::size_t>(columns + 1) * (rows + 1));
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= columns; ++i)
            m_flat.emplace_back(static_cast<float>(i) * step.x, static_cast<float>(j) * step.y, 0.0f);
    m_original = m_flat;
    m_vertices = m_flat;
    m_shade.assign(m_flat.size(), 255);
}

void Grid3D::reuse()
{
    m_original = m_vertices;
    setReuseGrid(getReuseGrid() - 1);
}

void Grid3D::restore()
{
    m_original = m_flat;
    m_vertices = m_flat;
    std::fill(m_shade.begin(), m_shade.end(), 255);
    forgetCapture();
}

void Grid3D::sortCellsByDepth()
{
    // Painter's order: cells further from the viewer first, so a curl that folds over the picture
    // covers it without needing a depth buffer (render targets have none).
    const int columns = getColumns(), rows = getRows();
    m_cellOrder.clear();
    bool flat = true;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
        {
            float z = getVertex(i, j).z + getVertex(i + 1, j).z + getVertex(i, j + 1).z + getVertex(i + 1, j + 1).z;
            flat = flat && z == 0;
            m_cellOrder.emplace_back(z, j * columns + i);
        }
    if (!flat)
        std::stable_sort(m_cellOrder.begin(), m_cellOrder.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
}

void Grid3D::blit(Renderer& renderer, Texture2D* texture)
{
    m_drawVertices.resize(m_vertices.size());
    for (std::size_t k = 0; k < m_vertices.size(); ++k)
    {
        Vertex& v = m_drawVertices[k];
        v.x = m_vertices[k].x;
        v.y = m_vertices[k].y;
        v.z = m_vertices[k].z;
        std::uint8_t shade = m_shade[k];
        v.color = Color4B{shade, shade, shade, 255}; // premultiplied: only the colour darkens
        v.u = textureU(m_flat[k].x);
        v.v = textureV(m_flat[k].y);
    }
    sortCellsByDepth();
    const int columns = getColumns();
    m_indices.clear();
    for (const auto& cell : m_cellOrder)
    {
        int i = cell.second % columns, j = cell.second / columns;
        auto bl = static_cast<std::uint16_t>(index(i, j)), br = static_cast<std::uint16_t>(index(i + 1, j));
        auto tl = static_cast<std::uint16_t>(index(i, j + 1)), tr = static_cast<std::uint16_t>(index(i + 1, j + 1));
        m_indices.insert(m_indices.end(), {bl, br, tl, tr, tl, br});
    }
    renderer.drawTriangles(m_drawVertices.data(), m_drawVertices.size(), m_indices.data(), m_indices.size(), texture,
                           BlendFunc::premultiplied(), Mat4::identity());
}

} // namespace engine
