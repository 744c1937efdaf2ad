/*
 * Collects changed pixel areas into a short list of rectangles that never overlap once an add has
 * finished. An added box is appended, merged with whatever it touches, and then pairs are joined
 * until the list fits its limit. Merging only grows boxes, so coverage is never lost.
 */
#include "engine/render/DamageRegion.h"

#include <algorithm>
#include <limits>

namespace engine
{

PixelRect PixelRect::intersection(const PixelRect& o) const
{
    // Boxes that do not meet give crossed edges, which isEmpty() reports: x ranges 0 to 4 and 6 to
    // 9 give 6 to 4.
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelRect PixelRect::united(const PixelRect& o) const
{
    if (o.isEmpty())
        return *this;
    if (isEmpty())
        return o;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

void DamageRegion::add(const PixelRect& rect)
{
    if (rect.isEmpty())
        return;
    m_rects.push_back(rect);
    mergeOverlapping();
    while (m_rects.size() > MaxRects)
        mergeCheapestPair();
}

void DamageRegion::add(const DamageRegion& other)
{
    for (const PixelRect& rect : other.m_rects)
        add(rect);
}

std::int64_t DamageRegion::area() const
{
    std::int64_t sum = 0;
    for (const PixelRect& rect : m_rects)
        sum += rect.area();
    return sum;
}

void DamageRegion::mergeOverlapping()
{
    // Overlapping boxes become their union, which may overlap others in turn.
    for (bool merged = true; merged;)
    {
        merged = false;
        // The erase shifts later indices, so both loops stop after a merge and the scan restarts.
        for (std::size_t i = 0; i < m_rects.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < m_rects.size() && !merged; ++j)
                if (m_rects[i].intersects(m_rects[j]))
                {
                    m_rects[i] = m_rects[i].united(m_rects[j]);
                    m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
    }
}

void DamageRegion::mergeCheapestPair()
{
    std::size_t bestI = 0, bestJ = 1;
    std::int64_t bestGrowth = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < m_rects.size(); ++i)
        for (std::size_t j = i + 1; j < m_rects.size(); ++j)
        {
            // Pixels the union adds that neither box covers: two 10x10 boxes side by side, 5
            // apart, cost 250 - 200 = 50.
            std::int64_t growth = m_rects[i].united(m_rects[j]).area() - m_rects[i].area() - m_rects[j].area();
            if (growth < bestGrowth)
                bestGrowth = growth, bestI = i, bestJ = j;
        }
    m_rects[bestI] = m_rects[bestI].united(m_rects[bestJ]);
    // bestJ is above bestI, so the erase leaves the union's index valid.
    m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
    mergeOverlapping();
}

} // namespace engine
