#pragma once

namespace engine
{

/// A point of a grid in design points; z comes towards the viewer.
struct Vec3
{
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float px, float py, float pz) : x(px), y(py), z(pz) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(Vec3 o) const { return x == o.x && y == o.y && z == o.z; }
};

/// The four corners of one tile of a tiled grid.
struct TileQuad
{
    Vec3 bl, br, tl, tr;

    constexpr TileQuad operator+(Vec3 offset) const { return {bl + offset, br + offset, tl + offset, tr + offset}; }
    constexpr Vec3 centre() const { return (bl + br + tl + tr) * 0.25f; }
};

} // namespace engine
