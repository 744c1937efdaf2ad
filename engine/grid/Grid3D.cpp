#include "engine/grid/Grid3D.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine
{

Grid3D* Grid3D::create(Size gridSize, Size windowSize, Rect captureArea)
{
    return autoreleased(new Grid3D(gridSize, windowSize, captureArea));
}

// 255 cells each way keep (columns + 1) x (rows + 1) vertices within 16-bit indices.
Grid3D::Grid3D(Size gridSize, Size windowSize, Rect captureArea) : GridBase(gridSize, windowSize, captureArea, 255)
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

bool Grid3D::isFlat(int i, int j) const
{
    for (int dj = 0; dj <= 1; ++dj)
        for (int di = 0; di <= 1; ++di)
        {
            std::size_t k = index(i + di, j + dj);
            const Vec3 &v = m_vertices[k], &f = m_flat[k];
            if (v.x != f.x || v.y != f.y || v.z != f.z || m_shade[k] != 255)
                return false;
        }
    return true;
}

bool Grid3D::sortMovedCellsByDepth()
{
    // Painter's order: cells further from the viewer first, so a curl that folds over the picture
    // covers it without needing a depth buffer (render targets have none).
    const int columns = getColumns(), rows = getRows();
    m_cellOrder.clear();
    bool inFront = true;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
        {
            if (isFlat(i, j))
                continue;
            float z = getVertex(i, j).z + getVertex(i + 1, j).z + getVertex(i, j + 1).z + getVertex(i + 1, j + 1).z;
            inFront = inFront && z >= 0;
            m_cellOrder.emplace_back(z, j * columns + i);
        }
    std::stable_sort(m_cellOrder.begin(), m_cellOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return inFront;
}

void Grid3D::drawFlatRuns(Renderer& renderer, Texture2D* texture)
{
    // Each run of flat cells along a row is one rectangle of the picture where it belongs, drawn
    // as a plain quad through the orthographic camera, which shows the flat plane exactly as the
    // perspective one does and is the renderer's cheap path.
    auto corner = [&](int i, int j)
    {
        Vertex v;
        const Vec3& f = m_flat[index(i, j)];
        v.x = f.x + getCaptureOrigin().x;
        v.y = f.y + getCaptureOrigin().y;
        v.color = Color4B{255, 255, 255, 255};
        v.u = textureU(f.x);
        v.v = textureV(f.y);
        return v;
    };
    Mat4 perspective = renderer.getProjection();
    renderer.setProjection(Renderer::orthographicFor(getDrawSpace()));
    const int columns = getColumns(), rows = getRows();
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns;)
        {
            if (!isFlat(i, j))
            {
                ++i;
                continue;
            }
            int start = i;
            while (i < columns && isFlat(i, j))
                ++i;
            renderer.drawQuad(Quad{corner(start, j), corner(i, j), corner(start, j + 1), corner(i, j + 1)}, texture,
                              BlendFunc::premultiplied());
        }
    renderer.setProjection(perspective);
}

void Grid3D::drawMesh(Renderer& renderer, Texture2D* texture, bool flatCellsToo)
{
    const int columns = getColumns(), rows = getRows();
    m_indices.clear();
    auto addCell = [&](int cell)
    {
        int i = cell % columns, j = cell / columns;
        auto bl = static_cast<std::uint16_t>(index(i, j)), br = static_cast<std::uint16_t>(index(i + 1, j));
        auto tl = static_cast<std::uint16_t>(index(i, j + 1)), tr = static_cast<std::uint16_t>(index(i + 1, j + 1));
        m_indices.insert(m_indices.end(), {bl, br, tl, tr, tl, br});
    };
    if (flatCellsToo)
    {
        // Something lies behind the plane: everything goes in one depth order, flat cells at 0.
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i)
                if (isFlat(i, j))
                    m_cellOrder.emplace_back(0.0f, j * columns + i);
        std::stable_sort(m_cellOrder.begin(), m_cellOrder.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    for (const auto& cell : m_cellOrder)
        addCell(cell.second);
    if (m_indices.empty())
        return;
    renderer.drawTriangles(m_drawVertices.data(), m_drawVertices.size(), m_indices.data(), m_indices.size(), texture,
                           BlendFunc::premultiplied(), placement());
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
    // Flat cells lie furthest back unless a moved one is behind the plane; they are drawn first.
    bool flatFirst = sortMovedCellsByDepth();
    if (flatFirst)
        drawFlatRuns(renderer, texture);
    drawMesh(renderer, texture, !flatFirst);
}

} // namespace engine
