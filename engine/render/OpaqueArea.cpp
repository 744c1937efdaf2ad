#include "engine/render/OpaqueArea.h"

namespace engine
{

namespace
{

/// Rectangles are looked for at every fourth row and at the end of every band: one that ends a
/// few rows short hides nearly as much, and the search is the dear part of a picture's upload.
constexpr int RowStride = 4;

} // namespace

void OpaqueArea::begin(int width)
{
    m_width = width;
    m_nextRow = 0;
    m_following = width > 0;
    m_heights.assign(static_cast<std::size_t>(width > 0 ? width : 0), 0);
    m_box = {};
}

void OpaqueArea::addRows(const std::uint8_t* rgba, int firstRow, int rows)
{
    if (!m_following || firstRow != m_nextRow)
    {
        m_following = false;
        m_heights.clear();
        m_heights.shrink_to_fit();
        return;
    }
    for (int row = 0; row < rows; ++row)
    {
        const std::uint8_t* alpha = rgba + static_cast<std::size_t>(row) * m_width * 4 + 3;
        for (int x = 0; x < m_width; ++x)
            m_heights[x] = alpha[x * 4] == 255 ? m_heights[x] + 1 : 0;
        int at = firstRow + row;
        if (at % RowStride == RowStride - 1 || row == rows - 1)
            considerRow(at);
    }
    m_nextRow = firstRow + rows;
}

void OpaqueArea::considerRow(int row)
{
    // The largest rectangle under the histogram of heights: each column's height reaches left and
    // right until a lower one, which the stack of rising heights finds in one pass.
    m_stack.clear();
    for (int x = 0; x <= m_width; ++x)
    {
        int height = x < m_width ? m_heights[x] : 0;
        while (!m_stack.empty() && m_heights[m_stack.back()] >= height)
        {
            int top = m_heights[m_stack.back()];
            m_stack.pop_back();
            int left = m_stack.empty() ? 0 : m_stack.back() + 1;
            PixelRect box{left, row + 1 - top, x, row + 1};
            if (top > 0 && box.area() > m_box.area())
                m_box = box;
        }
        m_stack.push_back(x);
    }
}

} // namespace engine
