#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/DamageRegion.h"
#include "engine/render/QuadPart.h"
#include "engine/render/RenderTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine
{

/// Everything besides geometry that decides what a draw leaves in the window.
struct DrawState
{
    std::uint32_t texture = 0;        // GL name
    std::uint64_t textureVersion = 0; // see Texture2D::getContentVersion; 0 for the white texture
    bool textureOpaque = false;       // every texel at alpha 255 (follows from texture and version)
    BlendFunc blend;
    Mat4 mvp;
    bool clipped = false;
    PixelRect clip; // window pixels, while clipped
    ColorMask mask;
    bool depthTest = false;

    bool operator==(const DrawState& o) const;
    bool operator!=(const DrawState& o) const { return !(*this == o); }
};

/// One frame's drawing into the window, kept rather than sent: quads, triangle calls and clears
/// in order, each with its state and the window pixels it can touch. Comparing two records gives
/// the pixels whose colour may differ between the two pictures (`damageSince`), and the renderer
/// then sends only what touches them. No GL here, so the comparison is tested without a context.
class FrameRecord
{
public:
    enum class Kind
    {
        Quad,
        Triangles,
        Clear
    };
    struct Item
    {
        Kind kind = Kind::Quad;
        std::uint32_t state = 0;
        std::uint32_t first = 0; // quad, or first vertex of a triangle call
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        Color4F color; // of a clear
        PixelRect bounds;
        PixelRect opaque; // pixels it paints fully opaque, hiding all drawn before it; often empty
    };

    /// Starts an empty record of a frame cleared to `background`, whose clip space's [-1, 1] square
    /// lies on `viewport` (pixels, the design box) of a target of `frameArea`; drawing past the box
    /// shows up to the target's edges.
    void begin(Color4F background, const PixelRect& frameArea, const Rect& viewport);
    /// `visible`, if given, is where the quad's texture is not fully transparent, and the blend
    /// pair leaves the target as it was under a transparent source: the pixels the quad can change
    /// then lie only over that part of it. `opaque`, if given, is where the texture is fully
    /// opaque (a texel in from its edges): where that part lands on whole pixels of an upright
    /// quad drawn "over" at full opacity, the quad hides what is under it (`Item::opaque`).
    void addQuad(const DrawState& state, const Quad& quad, const UvBox* visible = nullptr,
                 const UvBox* opaque = nullptr);
    /// The same in the state of the item added last (there must be one).
    void addQuadInLastState(const Quad& quad, const UvBox* visible = nullptr, const UvBox* opaque = nullptr);
    /// Vertices are in the space that `state.mvp` maps to clip space.
    void addTriangles(const DrawState& state, const Vertex* vertices, std::size_t vertexCount,
                      const std::uint16_t* indices, std::size_t indexCount);
    /// A clear of the whole target (clip ignored), mid-frame.
    void addClear(const DrawState& state, Color4F color);

    /// Adds to `damage` every pixel whose colour may differ between this frame and `previous`.
    /// A pixel outside it is covered by the same items in the same order in both, so it is the same.
    /// Stops early once the damage covers `enough` pixels (the frame is then drawn whole anyway).
    void damageSince(const FrameRecord& previous, DamageRegion& damage, std::int64_t enough = INT64_MAX) const;
    /// Whether any item samples the texture with this GL name.
    bool usesTexture(std::uint32_t name) const;
    bool usesDepth() const;

    const PixelRect& getFrameArea() const { return m_frameArea; }
    Color4F getBackground() const { return m_background; }
    const std::vector<Item>& getItems() const { return m_items; }
    const DrawState& getState(const Item& item) const { return m_states[item.state]; }
    const Quad& getQuad(const Item& item) const { return m_quads[item.first]; }
    const Vertex* getVertices(const Item& item) const { return &m_vertices[item.first]; }
    const std::uint16_t* getIndices(const Item& item) const { return &m_indices[item.firstIndex]; }

private:
    std::uint32_t stateIndex(const DrawState& state);
    PixelRect boundsOf(const DrawState& state, const Vertex* vertices, std::size_t count) const;
    PixelRect visibleBoundsOf(const DrawState& state, const Quad& quad, const UvBox& visible) const;
    PixelRect opaqueBoundsOf(const DrawState& state, const Quad& quad, const UvBox& opaque) const;
    /// Where an affinely projected point lands in window pixels.
    Vec2 windowPoint(const DrawState& state, const Vertex& v) const;
    bool sameItem(const Item& mine, const FrameRecord& other, const Item& theirs) const;
    bool sameFrame(const FrameRecord& other) const;

    Color4F m_background;
    PixelRect m_frameArea;
    Rect m_viewport;
    std::vector<DrawState> m_states;
    std::vector<Quad> m_quads;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
    std::vector<Item> m_items;
};

} // namespace engine
