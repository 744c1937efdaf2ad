#include "engine/render/ReplayPlan.h"

namespace engine
{

namespace
{

constexpr std::size_t None = static_cast<std::size_t>(-1);
/// Pixels drawn about as dear as one more draw call (llvmpipe: a draw call's set-up against the
/// blending of a pixel). A cut is made only where it spares more than this for every item it
/// draws once more.
constexpr std::int64_t PixelsPerDrawCall = 4096;

bool covers(const PixelRect& outer, const PixelRect& inner)
{
    return !outer.isEmpty() && outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && inner.x1 <= outer.x1 &&
           inner.y1 <= outer.y1;
}

} // namespace

std::vector<ReplayPiece> ReplayPlan::plan(const FrameRecord& record, const PixelRect& area)
{
    ReplayPlan plan(record.getItems());
    if (record.usesDepth())
        return {ReplayPiece{area, 0, true}}; // items hidden in colour may still decide depth
    plan.m_cutsLeft = (MaxPieces - 1) / 4;   // each cut turns one piece into at most five
    plan.cut(area, ReplayPiece{area, 0, true});
    return std::move(plan.m_pieces);
}

void ReplayPlan::cut(const PixelRect& area, ReplayPiece start)
{
    start.area = area;
    // The last item that covers the whole piece hides everything before it, the clear included.
    for (std::size_t i = m_items.size(); i-- > start.first + (start.fromBackground ? 0 : 1);)
        if (covers(m_items[i].opaque, area))
        {
            start.first = i, start.fromBackground = false;
            break;
        }
    std::size_t occluder = m_cutsLeft > 0 ? bestOccluder(area, start) : None;
    if (occluder == None)
    {
        m_pieces.push_back(start);
        return;
    }
    --m_cutsLeft;
    PixelRect inner = m_items[occluder].opaque.intersection(area);
    cut(inner, ReplayPiece{inner, occluder, false});
    // What is left of the area around it: the bands below and above, and the two beside it.
    const PixelRect around[4] = {{area.x0, area.y0, area.x1, inner.y0},
                                 {area.x0, inner.y1, area.x1, area.y1},
                                 {area.x0, inner.y0, inner.x0, inner.y1},
                                 {inner.x1, inner.y0, area.x1, inner.y1}};
    for (const PixelRect& band : around)
        if (!band.isEmpty())
            cut(band, start);
}

std::size_t ReplayPlan::bestOccluder(const PixelRect& area, const ReplayPiece& start) const
{
    std::size_t best = None;
    std::int64_t bestSpared = 0;
    std::size_t after = start.first + (start.fromBackground ? 0 : 1);
    for (std::size_t i = after; i < m_items.size(); ++i)
    {
        PixelRect inner = m_items[i].opaque.intersection(area);
        if (inner.area() < PixelsPerDrawCall || inner == area)
            continue; // too small ever to pay for its cut
        // Spared: every layer under it inside the cut (the clear, or the piece's first item, and
        // those between); paid: one more draw call for every item drawn on both sides of the cut.
        std::int64_t layers = start.fromBackground ? 1 : 0, shared = 0;
        for (std::size_t j = start.first; j < m_items.size(); ++j)
        {
            if (j == i || !m_items[j].bounds.intersects(inner))
                continue;
            if (j < i)
                ++layers;
            else
                ++shared;
        }
        std::int64_t gain = inner.area() * layers - PixelsPerDrawCall * (shared + 1);
        if (gain > bestSpared)
            best = i, bestSpared = gain;
    }
    return best;
}

} // namespace engine
