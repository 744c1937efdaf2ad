#pragma once

#include "engine/grid/GridGeometry.h"
#include "engine/render/GridBase.h"
#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <vector>

namespace engine
{

/// A grid whose (columns + 1) x (rows + 1) vertices are shared by neighbouring cells, so the
/// picture bends without tearing: waves, ripples, twirls, flips, the page turn. Vertex (i, j) is
/// column i from the left and row j from the bottom. Each vertex also has a shade (255 = the
/// picture as it is, lower darkens it), which the page turn uses to light its curl.
class Grid3D : public GridBase
{
public:
    /// Autoreleased; `captureSize` is the window in design points.
    static Grid3D* create(Size gridSize, Size windowSize, Rect captureArea = Rect());

    Vec3 getVertex(int i, int j) const { return m_vertices[index(i, j)]; }
    Vec3 getOriginalVertex(int i, int j) const { return m_original[index(i, j)]; }
    void setVertex(int i, int j, Vec3 vertex) { m_vertices[index(i, j)] = vertex; }
    std::uint8_t getShade(int i, int j) const { return m_shade[index(i, j)]; }
    void setShade(int i, int j, std::uint8_t shade) { m_shade[index(i, j)] = shade; }

    bool isTiled() const override { return false; }
    void reuse() override;
    void restore() override;

protected:
    void blit(Renderer& renderer, Texture2D* texture) override;

private:
    Grid3D(Size gridSize, Size windowSize, Rect captureArea);
    std::size_t index(int i, int j) const { return static_cast<std::size_t>(j) * (getColumns() + 1) + i; }
    /// Orders the cells the effect has moved for drawing; false when one of them lies behind
    /// the picture's plane (the flat cells must then be drawn in that order too).
    bool sortMovedCellsByDepth();
    bool isFlat(int i, int j) const;
    void drawFlatRuns(Renderer& renderer, Texture2D* texture);
    void drawMesh(Renderer& renderer, Texture2D* texture, bool flatCellsToo);

    std::vector<Vec3> m_flat; // where the picture's texels belong
    std::vector<Vec3> m_vertices;
    std::vector<Vec3> m_original;
    std::vector<std::uint8_t> m_shade;
    std::vector<Vertex> m_drawVertices;
    std::vector<std::uint16_t> m_indices;
    std::vector<std::pair<float, int>> m_cellOrder;
};

} // namespace engine
