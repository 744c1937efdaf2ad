#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/Image.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport
{

/// One pixel of an image; (0, 0) is the top-left corner, as images store rows.
engine::Color4B pixelAt(const engine::Image& image, int x, int y);
/// One pixel addressed the way drawing does: (0, 0) is the bottom-left corner.
engine::Color4B pixelAtFromBottom(const engine::Image& image, int x, int y);
std::string describe(engine::Color4B color);

/// Passes when every channel of `actual` is within `tolerance` of `expected`.
::testing::AssertionResult colorNear(engine::Color4B actual, engine::Color4B expected, int tolerance = 1);

/// How far apart two pictures of one scene are: both shrunk to 24 x 32 cells of their mean colour,
/// the mean difference of a channel of a cell (0 to 255). Pictures of other sizes compare fine.
double shrunkDifference(const engine::Image& a, const engine::Image& b);

/// An axis-aligned quad over `rect` (design points) in one colour, texture coordinates 0..1
/// with v = 0 at the top, as sprites make them.
engine::Quad makeRectQuad(const engine::Rect& rect, engine::Color4B color);

} // namespace testsupport
