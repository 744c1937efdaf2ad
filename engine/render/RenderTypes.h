#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>

namespace engine
{

/// Blend factors carry the graphics library's own constant values, so pairs written as numbers
/// (0x302, 0x303, ...) mean what they mean to OpenGL.
namespace blend
{
constexpr std::uint32_t Zero = 0;
constexpr std::uint32_t One = 1;
constexpr std::uint32_t SrcColor = 0x300;
constexpr std::uint32_t OneMinusSrcColor = 0x301;
constexpr std::uint32_t SrcAlpha = 0x302;
constexpr std::uint32_t OneMinusSrcAlpha = 0x303;
constexpr std::uint32_t DstAlpha = 0x304;
constexpr std::uint32_t OneMinusDstAlpha = 0x305;
constexpr std::uint32_t DstColor = 0x306;
constexpr std::uint32_t OneMinusDstColor = 0x307;
} // namespace blend

/// A (source factor, destination factor) pair. Textures hold premultiplied alpha, so the
/// default pair for pictures is (one, one minus source alpha).
struct BlendFunc
{
    std::uint32_t src = blend::One;
    std::uint32_t dst = blend::OneMinusSrcAlpha;

    constexpr bool operator==(BlendFunc o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(BlendFunc o) const { return !(*this == o); }
    static constexpr BlendFunc premultiplied() { return {blend::One, blend::OneMinusSrcAlpha}; }
    static constexpr BlendFunc straightAlpha() { return {blend::SrcAlpha, blend::OneMinusSrcAlpha}; }
    /// Whether a fragment of all zeros (a fully transparent, premultiplied colour) leaves the
    /// target as it was: the destination factor is then one whatever the source, so drawing at
    /// opacity 0 can be skipped. Pairs such as (dst colour, zero) still change the target.
    constexpr bool keepsTargetForClearSource() const
    {
        return dst == blend::One || dst == blend::OneMinusSrcAlpha || dst == blend::OneMinusSrcColor;
    }
    /// Whether a fragment of alpha one replaces the target with its own colour: the destination
    /// factor is then zero, so blending may be turned off for the very same result.
    constexpr bool replacesTargetForOpaqueSource() const
    {
        return dst == blend::OneMinusSrcAlpha && (src == blend::One || src == blend::SrcAlpha);
    }
};

/// One vertex as the renderer consumes it: position in the current projection's space,
/// colour (premultiplied by the caller where the texture is), texture coordinates.
struct Vertex
{
    float x = 0, y = 0, z = 0;
    Color4B color;
    float u = 0, v = 0;
};

/// Four vertices of a textured rectangle, in bottom-left, bottom-right, top-left, top-right order.
struct Quad
{
    Vertex bl, br, tl, tr;
};

struct ColorMask
{
    bool r = true, g = true, b = true, a = true;
    constexpr bool operator==(ColorMask o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(ColorMask o) const { return !(*this == o); }
};

} // namespace engine
