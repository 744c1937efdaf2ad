/*
 * Bends a shared-vertex grid by recomputing vertices from their original positions at each update,
 * so displacements do not add up over frames. The time-driven effects turn t into a sine, scaled
 * by amplitude and amplitude rate and varied by the vertex's place; the shake and the lens ignore
 * t. Loops that cover the whole grid run to rows() and columns() inclusive, because there is one
 * more vertex than cells each way. startWithTarget must have supplied the grid first.
 */
#include "engine/grid/WaveEffects.h"

#include "engine/core/Random.h"
#include "engine/grid/Grid3D.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
constexpr float Pi = 3.14159265358979f;
// How fast a wave's phase changes across the picture, in radians per point: about one wave
// every 630 points, so a window shows a wave or two whatever the grid.
constexpr float PhasePerPoint = 0.01f;

// Makes a whole number of turns by t = 1, so a wave's last shape equals its first. 2 waves at t =
// 0.25 give Pi.
float phase(float t, unsigned waves)
{
    return t * Pi * 2.0f * static_cast<float>(waves);
}
} // namespace

Waves3D* Waves3D::create(float durationSeconds, Size gridSize, unsigned waves, float amplitude)
{
    return autoreleased(new Waves3D(durationSeconds, gridSize, waves, amplitude));
}

Waves3D::Waves3D(float durationSeconds, Size gridSize, unsigned waves, float amplitude)
    : Grid3DAction(durationSeconds, gridSize), m_waves(waves), m_amplitude(amplitude)
{
}

// Height depends on x + y, so crests lie along diagonals and move towards the bottom-left as the
// phase grows.
void Waves3D::update(float t)
{
    const float lift = m_amplitude * getAmplitudeRate();
    for (int j = 0; j <= rows(); ++j)
        for (int i = 0; i <= columns(); ++i)
        {
            Vec3 v = getOriginalVertex(i, j);
            v.z += std::sin(phase(t, m_waves) + (v.x + v.y) * PhasePerPoint) * lift;
            setVertex(i, j, v);
        }
}

Waves* Waves::create(float durationSeconds, Size gridSize, unsigned waves, float amplitude, bool horizontal,
                     bool vertical)
{
    return autoreleased(new Waves(durationSeconds, gridSize, waves, amplitude, horizontal, vertical));
}

Waves::Waves(float durationSeconds, Size gridSize, unsigned waves, float amplitude, bool horizontal, bool vertical)
    : Grid3DAction(durationSeconds, gridSize), m_waves(waves), m_amplitude(amplitude), m_horizontal(horizontal),
      m_vertical(vertical)
{
}

void Waves::update(float t)
{
    const float swing = m_amplitude * getAmplitudeRate();
    for (int j = 0; j <= rows(); ++j)
        for (int i = 0; i <= columns(); ++i)
        {
            // Both shifts read the untouched o, so the sideways shift does not feed into the
            // upward one. m_vertical shifts x by an amount that varies with y, m_horizontal the
            // reverse; with neither set the vertex stays in its original place.
            Vec3 o = getOriginalVertex(i, j);
            Vec3 v = o;
            if (m_vertical)
                v.x += std::sin(phase(t, m_waves) + o.y * PhasePerPoint) * swing;
            if (m_horizontal)
                v.y += std::sin(phase(t, m_waves) + o.x * PhasePerPoint) * swing;
            setVertex(i, j, v);
        }
}

Liquid* Liquid::create(float durationSeconds, Size gridSize, unsigned waves, float amplitude)
{
    return autoreleased(new Liquid(durationSeconds, gridSize, waves, amplitude));
}

Liquid::Liquid(float durationSeconds, Size gridSize, unsigned waves, float amplitude)
    : Grid3DAction(durationSeconds, gridSize), m_waves(waves), m_amplitude(amplitude)
{
}

void Liquid::update(float t)
{
    const float swing = m_amplitude * getAmplitudeRate();
    // The border stays where it is so the picture keeps its outline while its inside flows.
    for (int j = 1; j < rows(); ++j)
        for (int i = 1; i < columns(); ++i)
        {
            // Each axis is shifted by its own coordinate, so columns and rows close up and spread
            // apart instead of bending. A grid one cell wide or high has no inner vertex and does
            // not move.
            Vec3 v = getOriginalVertex(i, j);
            v.x += std::sin(phase(t, m_waves) + v.x * PhasePerPoint) * swing;
            v.y += std::sin(phase(t, m_waves) + v.y * PhasePerPoint) * swing;
            setVertex(i, j, v);
        }
}

Ripple3D* Ripple3D::create(float durationSeconds, Size gridSize, Vec2 centre, float radius, unsigned waves,
                           float amplitude)
{
    return autoreleased(new Ripple3D(durationSeconds, gridSize, centre, radius, waves, amplitude));
}

Ripple3D::Ripple3D(float durationSeconds, Size gridSize, Vec2 centre, float radius, unsigned waves, float amplitude)
    : Grid3DAction(durationSeconds, gridSize), m_centre(centre), m_radius(radius), m_waves(waves),
      m_amplitude(amplitude)
{
}

void Ripple3D::update(float t)
{
    const float lift = m_amplitude * getAmplitudeRate();
    for (int j = 0; j <= rows(); ++j)
        for (int i = 0; i <= columns(); ++i)
        {
            Vec3 v = getOriginalVertex(i, j);
            float r = Vec2(v.x, v.y).distance(m_centre);
            // Also keeps a zero radius away from the division below, since r is never negative.
            if (r < m_radius)
            {
                // Squared, the fade is down to a quarter halfway out and reaches 0 at the rim,
                // where the rings meet the still part without a step.
                float fade = (m_radius - r) / m_radius;
                // Rings one every 63 points, travelling outwards as the phase grows.
                v.z += std::sin(phase(t, m_waves) - r * 0.1f) * lift * fade * fade;
            }
            setVertex(i, j, v);
        }
}

Twirl* Twirl::create(float durationSeconds, Size gridSize, Vec2 centre, unsigned twirls, float amplitude)
{
    return autoreleased(new Twirl(durationSeconds, gridSize, centre, twirls, amplitude));
}

Twirl::Twirl(float durationSeconds, Size gridSize, Vec2 centre, unsigned twirls, float amplitude)
    : Grid3DAction(durationSeconds, gridSize), m_centre(centre), m_twirls(twirls), m_amplitude(amplitude)
{
}

void Twirl::update(float t)
{
    const Vec2 step = grid().getStep();
    // The turn grows with the distance counted in cells, so the amplitude means the same on any
    // grid. Each twirl wrings the picture to one side and back; the next one to the other side.
    const float swing = std::sin(t * Pi * static_cast<float>(m_twirls)) * 0.1f * m_amplitude * getAmplitudeRate();
    for (int j = 0; j <= rows(); ++j)
        for (int i = 0; i <= columns(); ++i)
        {
            Vec3 v = getOriginalVertex(i, j);
            Vec2 d(v.x - m_centre.x, v.y - m_centre.y);
            // Distance in cells sets only the angle; the rotation itself uses points, so a vertex
            // keeps its distance from the centre. With cells of 40 x 40, an offset of (120, 160)
            // is 5 cells, and a swing of 0.2 turns it by 1 radian.
            float cells = Vec2(d.x / step.x, d.y / step.y).length();
            float angle = cells * swing;
            float c = std::cos(angle), s = std::sin(angle);
            v.x = m_centre.x + d.x * c - d.y * s;
            v.y = m_centre.y + d.x * s + d.y * c;
            setVertex(i, j, v);
        }
}

Shaky3D* Shaky3D::create(float durationSeconds, Size gridSize, int range, bool shakeZ)
{
    return autoreleased(new Shaky3D(durationSeconds, gridSize, range, shakeZ));
}

// abs keeps the lower bound of the draws from rising above the upper one when range is negative.
Shaky3D::Shaky3D(float durationSeconds, Size gridSize, int range, bool shakeZ)
    : Grid3DAction(durationSeconds, gridSize), m_range(std::abs(range)), m_shakeZ(shakeZ)
{
}

void Shaky3D::update(float)
{
    // Each call draws a new number, so the axes move independently. A vertex moves for all the
    // cells around it, so no gaps open.
    auto jitter = [this] { return static_cast<float>(Random::range(-m_range, m_range)); };
    for (int j = 0; j <= rows(); ++j)
        for (int i = 0; i <= columns(); ++i)
        {
            Vec3 v = getOriginalVertex(i, j);
            v.x += jitter();
            v.y += jitter();
            if (m_shakeZ)
                v.z += jitter();
            setVertex(i, j, v);
        }
}

Lens3D* Lens3D::create(float durationSeconds, Size gridSize, Vec2 centre, float radius)
{
    return autoreleased(new Lens3D(durationSeconds, gridSize, centre, radius));
}

// At least 1, because update divides by the radius.
Lens3D::Lens3D(float durationSeconds, Size gridSize, Vec2 centre, float radius)
    : Grid3DAction(durationSeconds, gridSize), m_centre(centre), m_radius(std::max(1.0f, radius))
{
}

void Lens3D::update(float)
{
    // Inside the lens a point at distance r is moved out to R (r / R)^0.7: the middle spreads
    // (is magnified) while the rim stays where it is, and the glass bulges up to a quarter of R.
    for (int j = 0; j <= rows(); ++j)
        for (int i = 0; i <= columns(); ++i)
        {
            Vec3 v = getOriginalVertex(i, j);
            Vec2 d(v.x - m_centre.x, v.y - m_centre.y);
            float r = d.length();
            if (r < m_radius)
            {
                float ratio = r / m_radius;
                // The centre itself would give 0 / 0. With a radius of 100, a point at 50 has a
                // ratio of 0.5 and a spread of about 1.23, so it lands near 62.
                float spread = r > 0 ? std::pow(ratio, 0.7f) / ratio : 1.0f;
                v.x = m_centre.x + d.x * spread;
                v.y = m_centre.y + d.y * spread;
                // The same point rises by 0.75 * 100 * 0.25 = 18.75, and at the rim the rise is 0.
                v.z += (1 - ratio * ratio) * m_radius * 0.25f;
            }
            setVertex(i, j, v);
        }
}

} // namespace engine
