#pragma once

#include "engine/render/DamageRegion.h"
#include "engine/render/FrameRecord.h"

#include <cstddef>
#include <vector>

namespace engine
{

/// One scissored part of a damaged area and where its redraw starts: items before `first` are
/// hidden there by item `first`, which paints all of it opaque; with `fromBackground` nothing
/// hides them and the redraw starts with the frame's own clear.
struct ReplayPiece
{
    PixelRect area;
    std::size_t first = 0;
    bool fromBackground = true;
};

/// Cuts a damaged area of a recorded frame into pieces so that what opaque pictures cover is not
/// drawn under them again: the background under an opaque body, say. The pieces tile the area
/// exactly. A cut is made only where it spares more drawing than another draw call for every
/// item costs, and there are at most `MaxPieces` per area. No GL.
class ReplayPlan
{
public:
    static constexpr std::size_t MaxPieces = 25;

    static std::vector<ReplayPiece> plan(const FrameRecord& record, const PixelRect& area);

private:
    explicit ReplayPlan(const std::vector<FrameRecord::Item>& items) : m_items(items) {}
    void cut(const PixelRect& area, ReplayPiece start);
    /// The item after the piece's start whose opaque part, cut out of `area`, spares the most
    /// drawing; none (all bits set) when no cut is worth it.
    std::size_t bestOccluder(const PixelRect& area, const ReplayPiece& start) const;

    const std::vector<FrameRecord::Item>& m_items;
    std::vector<ReplayPiece> m_pieces;
    std::size_t m_cutsLeft = 0;
};

} // namespace engine
