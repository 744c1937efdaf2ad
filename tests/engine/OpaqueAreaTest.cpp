#include "engine/render/OpaqueArea.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using engine::OpaqueArea;
using engine::PixelRect;

/// A 20 x 16 picture, transparent but for `solid` (alpha 255) and `faint` (alpha 254).
std::vector<std::uint8_t> picture(const PixelRect& solid, const PixelRect& faint = {})
{
    std::vector<std::uint8_t> rgba(20 * 16 * 4, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x)
        {
            auto inside = [&](const PixelRect& r) { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; };
            rgba[(y * 20 + x) * 4 + 3] = inside(solid) ? 255 : (inside(faint) ? 254 : 0);
        }
    return rgba;
}

PixelRect search(const std::vector<std::uint8_t>& rgba, std::initializer_list<std::pair<int, int>> bands)
{
    OpaqueArea area;
    area.begin(20);
    for (auto [first, rows] : bands)
        area.addRows(rgba.data() + first * 20 * 4, first, rows);
    return area.getBox();
}

TEST(OpaqueArea, FindsTheLargestFullyOpaqueRectangle)
{
    // Two opaque blocks side by side, the left one taller: the larger of the rectangles they make.
    std::vector<std::uint8_t> rgba = picture({2, 4, 9, 16});
    for (int y = 12; y < 16; ++y)
        for (int x = 9; x < 19; ++x)
            rgba[(y * 20 + x) * 4 + 3] = 255;
    EXPECT_EQ(search(rgba, {{0, 16}}), (PixelRect{2, 4, 9, 16})); // 84 texels against 17 x 4 = 68
}

TEST(OpaqueArea, NearlyOpaqueTexelsDoNotCount)
{
    EXPECT_EQ(search(picture({4, 4, 8, 8}, {0, 0, 20, 16}), {{0, 16}}), (PixelRect{4, 4, 8, 8}));
    EXPECT_TRUE(search(picture({}, {0, 0, 20, 16}), {{0, 16}}).isEmpty());
}

TEST(OpaqueArea, RowsInBandsFindWhatTheWholePictureDoes)
{
    std::vector<std::uint8_t> rgba = picture({1, 2, 17, 16});
    EXPECT_EQ(search(rgba, {{0, 3}, {3, 5}, {8, 1}, {9, 7}}), search(rgba, {{0, 16}}));
    EXPECT_EQ(search(rgba, {{0, 16}}), (PixelRect{1, 2, 17, 16}));
}

TEST(OpaqueArea, ABandOutOfOrderEndsTheSearchWithWhatWasFound)
{
    std::vector<std::uint8_t> rgba = picture({1, 2, 17, 16});
    // Rows 0 to 7 showed rows 2 to 7 opaque; rows sent again later are not trusted to follow on.
    EXPECT_EQ(search(rgba, {{0, 8}, {4, 12}}), (PixelRect{1, 2, 17, 8}));
}

} // namespace
