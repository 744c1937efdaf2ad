/*
 * Records a frame's draws as items that index into shared lists of states, quads, vertices and
 * indices, each with the window pixels it may touch. Comparing two such records item by item
 * yields the area where the frames can differ. begin() must run before anything is added, because
 * it empties the lists and sets the frame area and viewport that the bounds are computed from.
 */
#include "engine/render/FrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine
{

namespace
{

/// How far ahead the comparison looks for an item again after one was added or removed.
constexpr std::size_t ResyncWindow = 32;

bool sameColor(Color4F a, Color4F b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool sameBytes(const void* a, const void* b, std::size_t bytes)
{
    // Compares bits, not values: 0 and -0 count as different, which costs only some extra damage.
    return std::memcmp(a, b, bytes) == 0;
}

} // namespace

bool DrawState::operator==(const DrawState& o) const
{
    // The clip box counts only while clipping is on, so a leftover box in an unclipped state makes
    // no difference.
    return texture == o.texture && textureVersion == o.textureVersion && blend == o.blend &&
           sameBytes(mvp.m, o.mvp.m, sizeof mvp.m) && clipped == o.clipped && (!clipped || clip == o.clip) &&
           mask == o.mask && depthTest == o.depthTest;
}

void FrameRecord::begin(Color4F background, const PixelRect& frameArea, const Rect& viewport)
{
    m_background = background;
    m_frameArea = frameArea;
    m_viewport = viewport;
    m_states.clear();
    m_quads.clear();
    m_vertices.clear();
    m_indices.clear();
    m_items.clear();
}

std::uint32_t FrameRecord::stateIndex(const DrawState& state)
{
    // Only the latest state is checked, so a state that returns after another is stored again: A,
    // A, B, A gives indices 0, 0, 1, 2. Equal states can thus have different indices, and items
    // must be compared by state contents.
    if (m_states.empty() || m_states.back() != state)
        m_states.push_back(state);
    return static_cast<std::uint32_t>(m_states.size() - 1);
}

void FrameRecord::addQuad(const DrawState& state, const Quad& quad, const UvBox* visible, const UvBox* opaque)
{
    stateIndex(state);
    addQuadInLastState(quad, visible, opaque);
}

// Needs a state recorded since begin(), as back() on an empty list is undefined. Repeated quads
// under one state skip the state comparison this way.
void FrameRecord::addQuadInLastState(const Quad& quad, const UvBox* visible, const UvBox* opaque)
{
    Item item;
    item.kind = Kind::Quad;
    item.state = static_cast<std::uint32_t>(m_states.size() - 1);
    const DrawState& state = m_states.back();
    item.first = static_cast<std::uint32_t>(m_quads.size());
    // The corners are read as an array of four starting at bl, so Quad must keep them contiguous
    // with bl first.
    item.bounds = visible ? visibleBoundsOf(state, quad, *visible) : boundsOf(state, &quad.bl, 4);
    // Limited to the item's bounds, so the opaque box never claims pixels the item is not said to
    // touch.
    if (opaque)
        item.opaque = opaqueBoundsOf(state, quad, *opaque).intersection(item.bounds);
    m_quads.push_back(quad);
    m_items.push_back(item);
}

void FrameRecord::addTriangles(const DrawState& state, const Vertex* vertices, std::size_t vertexCount,
                               const std::uint16_t* indices, std::size_t indexCount)
{
    Item item;
    item.kind = Kind::Triangles;
    item.state = stateIndex(state);
    // Offsets are taken before the data is appended: after a first item of 4 vertices and 6
    // indices, the next gets first 4 and firstIndex 6. The indices are copied unchanged, not
    // shifted by that offset.
    item.first = static_cast<std::uint32_t>(m_vertices.size());
    item.vertexCount = static_cast<std::uint32_t>(vertexCount);
    item.firstIndex = static_cast<std::uint32_t>(m_indices.size());
    item.indexCount = static_cast<std::uint32_t>(indexCount);
    item.bounds = boundsOf(state, vertices, vertexCount);
    m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
    m_indices.insert(m_indices.end(), indices, indices + indexCount);
    m_items.push_back(item);
}

void FrameRecord::addClear(const DrawState& state, Color4F color)
{
    Item item;
    item.kind = Kind::Clear;
    item.state = stateIndex(state);
    item.color = color;
    item.bounds = m_frameArea;
    item.opaque = m_frameArea; // a clear replaces every pixel, clip and colour mask aside
    m_items.push_back(item);
}

PixelRect FrameRecord::boundsOf(const DrawState& state, const Vertex* vertices, std::size_t count) const
{
    const float* m = state.mvp.m;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (std::size_t i = 0; i < count; ++i)
    {
        const Vertex& v = vertices[i];
        float w = m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15];
        // Written as a negation so that a NaN w also ends up here.
        if (!(w > 1e-6f))
            return m_frameArea; // behind the eye: clipping could put it anywhere
        float x = (m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12]) / w;
        float y = (m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13]) / w;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // Without vertices the extremes still hold their starting values and would describe no real
    // box.
    if (count == 0)
        return {};
    // Clip space to window pixels, widened by a pixel so that rounding never loses an edge.
    auto px = [&](float ndc) { return m_viewport.origin.x + (ndc + 1) * 0.5f * m_viewport.size.width; };
    auto py = [&](float ndc) { return m_viewport.origin.y + (ndc + 1) * 0.5f * m_viewport.size.height; };
    // For a viewport 800 wide at x 0, clip space -0.5 to 0.5 maps to 200 to 600 and becomes 199 to
    // 601.
    auto lo = [](float v) { return static_cast<int>(std::max(-1e9f, std::floor(v))) - 1; };
    auto hi = [](float v) { return static_cast<int>(std::min(1e9f, std::ceil(v))) + 1; };
    PixelRect box{lo(px(minX)), lo(py(minY)), hi(px(maxX)), hi(py(maxY))};
    // What lies past the design box still shows: the frame's viewport is the whole frame.
    box = box.intersection(m_frameArea);
    return state.clipped ? box.intersection(state.clip) : box;
}

PixelRect FrameRecord::visibleBoundsOf(const DrawState& state, const Quad& quad, const UvBox& visible) const
{
    Quad part;
    switch (quadOver(quad, visible, part))
    {
    // Without a usable part the whole quad counts, since bounds that are too large only cause
    // extra drawing, while bounds too small would leave stale pixels.
    case QuadCoverage::Unknown:
        return boundsOf(state, &quad.bl, 4);
    case QuadCoverage::None:
        return {}; // nothing of the texture shows here
    case QuadCoverage::Part:
        break;
    }
    return boundsOf(state, &part.bl, 4);
}

// Errs inward where the other bounds err outward: whenever full coverage is not certain, the
// result is empty.
PixelRect FrameRecord::opaqueBoundsOf(const DrawState& state, const Quad& quad, const UvBox& opaque) const
{
    // Under "over" a fragment of alpha one replaces the pixel exactly, whatever was there.
    const float* m = state.mvp.m;
    bool over = state.blend == BlendFunc::premultiplied() || state.blend == BlendFunc::straightAlpha();
    // With these terms zero, w equals m[15] at every vertex, which windowPoint() relies on when it
    // divides by it.
    bool affine = m[3] == 0 && m[7] == 0 && m[11] == 0 && m[15] > 0;
    bool solid = quad.bl.color.a == 255 && quad.br.color.a == 255 && quad.tl.color.a == 255 && quad.tr.color.a == 255;
    Quad part;
    // A colour mask or depth test can keep a fragment from replacing the pixel, so either rules
    // out an opaque box. quadOver() comes last and fills `part`, which is used only if every test
    // passes.
    if (!over || !affine || !solid || state.mask != ColorMask() || state.depthTest ||
        quadOver(quad, opaque, part) != QuadCoverage::Part)
        return {};
    Vec2 a = windowPoint(state, part.bl), b = windowPoint(state, part.br);
    Vec2 c = windowPoint(state, part.tl), d = windowPoint(state, part.tr);
    auto near = [](float p, float q) { return std::fabs(p - q) <= 1e-3f; };
    // Accepts edges that are upright or turned by a quarter, mirrored or not, within a thousandth
    // of a pixel for rounding.
    if (!(near(a.y, b.y) && near(a.x, c.x)) && !(near(a.x, b.x) && near(a.y, c.y)))
        return {}; // turned: its opaque part covers no upright rectangle of whole pixels
    // Only pixels lying wholly inside: their centres are inside, and sample only opaque texels.
    float minX = std::min({a.x, b.x, c.x, d.x}), maxX = std::max({a.x, b.x, c.x, d.x});
    float minY = std::min({a.y, b.y, c.y, d.y}), maxY = std::max({a.y, b.y, c.y, d.y});
    auto in = [](float v) { return static_cast<int>(std::clamp(v, -1e9f, 1e9f)); };
    // Rounds inward: 10.2 to 20.7 becomes 11 to 20, pixels 11 through 19. A part from 10.2 to 10.8
    // becomes 11 to 10, which is empty.
    PixelRect box{in(std::ceil(minX)), in(std::ceil(minY)), in(std::floor(maxX)), in(std::floor(maxY))};
    box = box.intersection(m_frameArea);
    return state.clipped ? box.intersection(state.clip) : box;
}

// Valid only for matrices whose w is constant, unlike boundsOf(), which divides by each vertex's
// own w. The result is not widened or rounded.
Vec2 FrameRecord::windowPoint(const DrawState& state, const Vertex& v) const
{
    const float* m = state.mvp.m;
    float x = (m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12]) / m[15];
    float y = (m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13]) / m[15];
    return {m_viewport.origin.x + (x + 1) * 0.5f * m_viewport.size.width,
            m_viewport.origin.y + (y + 1) * 0.5f * m_viewport.size.height};
}

bool FrameRecord::sameItem(const Item& mine, const FrameRecord& other, const Item& theirs) const
{
    // Each state is looked up in its own record, since indices from two records are unrelated. A
    // different textureVersion makes items differ even under the same texture name.
    if (mine.kind != theirs.kind || getState(mine) != other.getState(theirs))
        return false;
    switch (mine.kind)
    {
    case Kind::Quad:
        return sameBytes(&getQuad(mine), &other.getQuad(theirs), sizeof(Quad));
    case Kind::Triangles:
        // The counts are compared first, so the byte comparisons never run past the shorter list.
        return mine.vertexCount == theirs.vertexCount && mine.indexCount == theirs.indexCount &&
               sameBytes(getVertices(mine), other.getVertices(theirs), mine.vertexCount * sizeof(Vertex)) &&
               sameBytes(getIndices(mine), other.getIndices(theirs), mine.indexCount * sizeof(std::uint16_t));
    case Kind::Clear:
        return sameColor(mine.color, theirs.color);
    }
    return false;
}

bool FrameRecord::sameFrame(const FrameRecord& other) const
{
    return sameColor(m_background, other.m_background) && m_frameArea == other.m_frameArea &&
           m_viewport == other.m_viewport;
}

// Adds to `damage` without clearing it, so what it already holds counts towards `enough`. Once
// that area is reached the walk may stop early, and the damage may then be incomplete; callers
// must not take it as the full difference.
void FrameRecord::damageSince(const FrameRecord& previous, DamageRegion& damage, std::int64_t enough) const
{
    // A new background, size or viewport affects pixels no item covers, so item comparison cannot
    // find the change.
    if (!sameFrame(previous))
    {
        damage.add(m_frameArea);
        return;
    }
    // Walk both lists in order, pairing equal items; an item left without its equal is damage,
    // where it is now and where it was. Pairs keep their order in both lists, so any pixel outside
    // the damage sees the same items in the same order.
    const std::vector<Item>& old = previous.m_items;
    std::size_t i = 0, j = 0;
    while (i < m_items.size() && j < old.size())
    {
        if (damage.area() >= enough)
            return;
        if (sameItem(m_items[i], previous, old[j]))
        {
            ++i, ++j;
            continue;
        }
        std::size_t added = 0, removed = 0;
        // Finds the nearest place where the lists match again. Old A B C against new A X B C: at X
        // and B, k = 1 finds B next in the new list, so only X is damage. Old A B C against new A
        // C finds C next in the old list, so only B's former place is. If both match at the same
        // distance, the item counts as added.
        for (std::size_t k = 1; k <= ResyncWindow && !added && !removed; ++k)
        {
            if (i + k < m_items.size() && sameItem(m_items[i + k], previous, old[j]))
                added = k;
            else if (j + k < old.size() && sameItem(m_items[i], previous, old[j + k]))
                removed = k;
        }
        if (!added && !removed)
            added = removed = 1; // changed in place
        // Both loops stay within their lists, because a match was found at that distance or, for a
        // change in place, the outer condition holds.
        for (std::size_t k = 0; k < added; ++k)
            damage.add(m_items[i++].bounds);
        for (std::size_t k = 0; k < removed; ++k)
            damage.add(old[j++].bounds);
    }
    // At most one of these loops runs, as the walk ends when either list is used up; the rest was
    // added at the end or removed from it.
    for (; i < m_items.size(); ++i)
        damage.add(m_items[i].bounds);
    for (; j < old.size(); ++j)
        damage.add(old[j].bounds);
}

bool FrameRecord::usesTexture(std::uint32_t name) const
{
    // Searching the states is enough, since every item refers to one of them, and there are never
    // more states than draws recorded through addQuad() and its siblings.
    return std::any_of(m_states.begin(), m_states.end(), [name](const DrawState& s) { return s.texture == name; });
}

bool FrameRecord::usesDepth() const
{
    return std::any_of(m_states.begin(), m_states.end(), [](const DrawState& s) { return s.depthTest; });
}

} // namespace engine
