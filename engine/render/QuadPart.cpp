/*
 * Maps a texture-space box onto a quad by turning its edges into fractions along the quad's two
 * sides, then interpolating new corners from `bl`. `part` is written only when the result is Part.
 */
#include "engine/render/QuadPart.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine
{

QuadCoverage quadOver(const Quad& quad, const UvBox& box, Quad& part)
{
    const Vertex &bl = quad.bl, &br = quad.br, &tl = quad.tl, &tr = quad.tr;
    float du = br.u - bl.u, dv = tl.v - bl.v;
    auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-3f; };
    // Texture coordinates are compared exactly, and a zero span is refused because the fractions
    // below divide by it.
    bool alongSides = du != 0 && dv != 0 && tl.u == bl.u && tr.u == br.u && br.v == bl.v && tr.v == tl.v;
    bool parallelogram =
        near(tr.x, br.x + tl.x - bl.x) && near(tr.y, br.y + tl.y - bl.y) && near(tr.z, br.z + tl.z - bl.z);
    if (!alongSides || !parallelogram)
        return QuadCoverage::Unknown;
    // With u running from 1 at `bl` to 0 at `br`, a box from 0.25 to 0.75 gives 0.75 and 0.25,
    // hence the swap.
    float s0 = (box.u0 - bl.u) / du, s1 = (box.u1 - bl.u) / du;
    float t0 = (box.v0 - bl.v) / dv, t1 = (box.v1 - bl.v) / dv;
    s0 = std::clamp(s0, 0.0f, 1.0f), s1 = std::clamp(s1, 0.0f, 1.0f);
    t0 = std::clamp(t0, 0.0f, 1.0f), t1 = std::clamp(t1, 0.0f, 1.0f);
    if (s0 > s1)
        std::swap(s0, s1);
    if (t0 > t1)
        std::swap(t0, t1);
    // The box itself is tested too, since the swaps would make an inverted one look valid.
    if (box.u0 >= box.u1 || box.v0 >= box.v1 || s0 >= s1 || t0 >= t1)
        return QuadCoverage::None;
    auto at = [&](float s, float t)
    {
        Vertex v = bl;
        v.x = bl.x + s * (br.x - bl.x) + t * (tl.x - bl.x);
        v.y = bl.y + s * (br.y - bl.y) + t * (tl.y - bl.y);
        v.z = bl.z + s * (br.z - bl.z) + t * (tl.z - bl.z);
        v.u = bl.u + s * du;
        v.v = bl.v + t * dv;
        return v;
    };
    part = Quad{at(s0, t0), at(s1, t0), at(s0, t1), at(s1, t1)};
    return QuadCoverage::Part;
}

} // namespace engine
