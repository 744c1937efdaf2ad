#pragma once

#include <cstdint>
#include <vector>

namespace engine
{

/// A rectangle of whole pixels, origin bottom-left, from (x0, y0) up to but not including (x1, y1).
struct PixelRect
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool isEmpty() const { return x1 <= x0 || y1 <= y0; }
    std::int64_t area() const { return isEmpty() ? 0 : std::int64_t(x1 - x0) * (y1 - y0); }
    bool intersects(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    PixelRect intersection(const PixelRect& o) const;
    /// The smallest rectangle holding both (an empty one adds nothing).
    PixelRect united(const PixelRect& o) const;
    bool operator==(const PixelRect& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};

/// The part of the window that must be drawn again: a few rectangles that together cover every
/// pixel added. Rectangles that overlap are merged, and past `MaxRects` the two whose union grows
/// least are merged, so a frame redraws at most a handful of areas however many things moved.
class DamageRegion
{
public:
    static constexpr std::size_t MaxRects = 4;

    void add(const PixelRect& rect);
    void add(const DamageRegion& other);
    void clear() { m_rects.clear(); }
    bool isEmpty() const { return m_rects.empty(); }
    const std::vector<PixelRect>& getRects() const { return m_rects; }
    /// Pixels covered (the rectangles never overlap: overlapping ones are merged).
    std::int64_t area() const;

private:
    void mergeOverlapping();
    void mergeCheapestPair();

    std::vector<PixelRect> m_rects;
};

} // namespace engine
