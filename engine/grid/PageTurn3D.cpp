#include "engine/grid/PageTurn3D.h"

#include "engine/grid/Grid3D.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
constexpr float Pi = 3.14159265358979f;
constexpr float StartAngle = 32 * Pi / 180; // the fold line's slant when the corner lifts
constexpr float EndAngle = 6 * Pi / 180;    // nearly upright when the page leaves
constexpr float Margin = 12;                // points past the window edge at the end

std::uint8_t shadeOf(float brightness)
{
    return static_cast<std::uint8_t>(std::clamp(brightness, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

PageTurn3D* PageTurn3D::create(float durationSeconds, Size gridSize)
{
    return autoreleased(new PageTurn3D(durationSeconds, gridSize));
}

void PageTurn3D::update(float t)
{
    const Size page = grid().getCaptureSize();
    const float radius = std::max(page.width, page.height) * 0.08f;
    const float angle = StartAngle + (EndAngle - StartAngle) * t;
    // Distances are measured along n = (cos a, -sin a), which points from the fold to the part
    // already lifted. The fold starts at the bottom-right corner and ends past the top-left one,
    // far enough that the rolled-up part has gone too.
    const float c = std::cos(angle), s = std::sin(angle);
    const float start = page.width * c;
    const float end = -page.height * s - radius - Margin;
    const float eased = t * t * (3 - 2 * t); // a hand lifts the page slowly, turns it, slows down
    m_fold = Fold{Vec2(c, -s), start + (end - start) * eased, radius};
    for (int j = 0; j <= rows(); ++j)
        for (int i = 0; i <= columns(); ++i)
            curl(i, j);
}

void PageTurn3D::curl(int i, int j)
{
    const Vec3 o = getOriginalVertex(i, j);
    const float nx = m_fold.direction.x, ny = m_fold.direction.y, radius = m_fold.radius;
    const float across = o.x * nx + o.y * ny - m_fold.offset; // how far past the fold
    if (across <= 0)
    {
        setVertex(i, j, o);
        grid().setShade(i, j, 255);
        return;
    }
    float moved = 0, z = 0, brightness = 1;
    if (across < Pi * radius)
    {
        // Rolled round the cylinder: the lit front darkens as it turns edge-on, then the back.
        float theta = across / radius;
        moved = radius * std::sin(theta) - across;
        z = radius * (1 - std::cos(theta));
        float facing = std::cos(theta);
        brightness = facing >= 0 ? 0.6f + 0.4f * facing : 0.6f - 0.25f * facing;
    }
    else
    {
        // Past half a turn the page lies flat on its back, going the other way.
        moved = -(across - Pi * radius) - across;
        z = 2 * radius;
        brightness = 0.85f;
    }
    setVertex(i, j, Vec3(o.x + nx * moved, o.y + ny * moved, o.z + z));
    grid().setShade(i, j, shadeOf(brightness));
}

} // namespace engine
