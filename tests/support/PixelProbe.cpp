/*
 * Helpers for checking rendered pictures in tests: reading and comparing single pixels, measuring
 * how far two whole pictures differ, and building a coloured quad to draw. Images are read as
 * packed 32-bit pixels with rows from the top, while drawing counts y from the bottom, so the
 * helpers convert between the two.
 */
#include "tests/support/PixelProbe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace testsupport
{

engine::Color4B pixelAt(const engine::Image& image, int x, int y)
{
    // Red sits in the highest byte and alpha in the lowest: 0x11223344 gives r 0x11, g 0x22, b
    // 0x33, a 0x44.
    std::uint32_t p = image.pixelAt(x, y);
    return {static_cast<std::uint8_t>(p >> 24), static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p)};
}

namespace
{

/// The picture shrunk to `w` x `h` cells, each the mean colour of its area.
std::vector<double> cells(const engine::Image& image, int w, int h)
{
    std::vector<double> out(static_cast<size_t>(w) * h * 3, 0.0);
    std::vector<int> counts(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            // Integer division picks the row before it is multiplied by w, so the order of
            // operations matters. In a 48 x 64 image with 24 x 32 cells, pixel (47, 63) gives row
            // 31 and column 23: 31 * 24 + 23 = 767, the last cell.
            size_t cell = static_cast<size_t>(y * h / image.getHeight() * w + x * w / image.getWidth());
            std::uint32_t p = image.pixelAt(x, y);
            // Shifts of 24, 16 and 8 take red, green and blue; alpha is left out.
            for (int c = 0; c < 3; ++c)
                out[cell * 3 + c] += (p >> (24 - 8 * c)) & 0xff;
            ++counts[cell];
        }
    // An image smaller than the grid leaves some cells without pixels; they stay 0 instead of
    // dividing by zero.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] /= std::max(1, counts[i / 3]);
    return out;
}

} // namespace

double shrunkDifference(const engine::Image& a, const engine::Image& b)
{
    // The fixed grid gives both lists 24 * 32 * 3 = 2304 entries, whatever the image sizes.
    std::vector<double> ca = cells(a, 24, 32), cb = cells(b, 24, 32);
    double difference = 0;
    for (size_t i = 0; i < ca.size(); ++i)
        difference += std::fabs(ca[i] - cb[i]);
    return difference / static_cast<double>(ca.size());
}

engine::Color4B pixelAtFromBottom(const engine::Image& image, int x, int y)
{
    // With a height of 100, y = 0 reads row 99 and y = 99 reads row 0.
    return pixelAt(image, x, image.getHeight() - 1 - y);
}

std::string describe(engine::Color4B c)
{
    // Converted to int because a stream would print byte-sized channels as characters.
    std::ostringstream out;
    out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
    return out.str();
}

::testing::AssertionResult colorNear(engine::Color4B actual, engine::Color4B expected, int tolerance)
{
    bool near = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
    if (near)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << describe(actual) << ", expected " << describe(expected)
                                         << " within " << tolerance;
}

engine::Quad makeRectQuad(const engine::Rect& r, engine::Color4B color)
{
    auto corner = [&](float x, float y, float u, float v)
    {
        engine::Vertex vertex;
        vertex.x = x;
        vertex.y = y;
        vertex.color = color;
        vertex.u = u;
        vertex.v = v;
        return vertex;
    };
    // Corners go bottom-left, bottom-right, top-left, top-right. The bottom edge gets v = 1
    // because y points up while v runs down.
    return {corner(r.getMinX(), r.getMinY(), 0, 1), corner(r.getMaxX(), r.getMinY(), 1, 1),
            corner(r.getMinX(), r.getMaxY(), 0, 0), corner(r.getMaxX(), r.getMaxY(), 1, 0)};
}

} // namespace testsupport
