#pragma once

#include "engine/render/RenderTypes.h"

namespace engine
{

/// The part of a texture, in texture coordinates, outside which it is fully transparent.
struct UvBox
{
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

enum class QuadCoverage
{
    Unknown, // not a quad whose texture coordinates run along its sides
    None,    // none of the box lies under the quad
    Part     // `part` holds what lies over the box
};

/// Sprites' quads are parallelograms whose texture coordinates run along their sides; the part
/// of the texture inside `box` then lies under the parallelogram over the matching range of each
/// side, which goes to `part` (positions and texture coordinates; every colour that of `bl`).
QuadCoverage quadOver(const Quad& quad, const UvBox& box, Quad& part);

} // namespace engine
