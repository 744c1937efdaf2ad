/*
 * Does the arithmetic for rectangles, 2D affine transforms and column-major 4x4 matrices. The two
 * kinds of product read in opposite orders: a.then(b) applies a first, while the matrix product a
 * * b applies b first. The matrix builders set only the entries that differ from the identity, so
 * they rely on a new Mat4 starting as one.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine
{

float Vec2::length() const
{
    return std::sqrt(x * x + y * y);
}

bool Rect::containsPoint(Vec2 p) const
{
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& o) const
{
    // Touching counts as intersecting: spans 0 to 10 and 10 to 20 overlap at 10.
    return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() || o.getMaxY() < getMinY());
}

AffineTransform AffineTransform::then(const AffineTransform& o) const
{
    // Order matters: scaling by 2 then moving by 5 takes x = 3 to 11, the reverse to 16.
    return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
            c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

AffineTransform AffineTransform::inverse() const
{
    float det = a * d - b * c;
    if (det == 0)
        return identity(); // a node scaled to zero maps nothing; identity keeps callers finite
    float k = 1.0f / det;
    // The offset is undone through the inverted scale. For scale 2 and tx 10, k is 0.25 and the
    // new tx is -5, so 16 goes back to 3.
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

Rect AffineTransform::apply(const Rect& r) const
{
    Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                 apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    // Gives the upright box around all four corners, since a rotation can make any of them the
    // extreme; a unit square turned 45 degrees becomes about 1.41 wide.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p)
    {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Mat4 Mat4::orthographic(float l, float r, float b, float t, float n, float f)
{
    Mat4 o;
    // Maps each range onto -1 to 1, so no range may be empty. With l = 0 and r = 800, x = 800
    // gives 2 - 1 = 1.
    o.m[0] = 2 / (r - l);
    o.m[5] = 2 / (t - b);
    o.m[10] = -2 / (f - n);
    o.m[12] = -(r + l) / (r - l);
    o.m[13] = -(t + b) / (t - b);
    o.m[14] = -(f + n) / (f - n);
    return o;
}

Mat4 Mat4::perspective(float fovYDegrees, float aspect, float n, float f)
{
    // Dividing by 360 gives half the angle in radians; 90 degrees makes k = 1.
    float k = 1.0f / std::tan(fovYDegrees * 3.14159265358979f / 360.0f);
    Mat4 o;
    o.m[0] = k / aspect;
    o.m[5] = k;
    o.m[10] = (f + n) / (n - f);
    // Puts -z into w for the perspective divide; m[15] must then lose the identity's 1.
    o.m[11] = -1;
    o.m[14] = 2 * f * n / (n - f);
    o.m[15] = 0;
    return o;
}

Mat4 Mat4::lookAt(float ex, float ey, float ez, float cx, float cy, float cz, float ux, float uy, float uz)
{
    float fx = cx - ex, fy = cy - ey, fz = cz - ez;
    // The eye and target must differ, and the up vector must not lie along the view, or a length
    // of zero is divided by.
    float fl = std::sqrt(fx * fx + fy * fy + fz * fz);
    fx /= fl, fy /= fl, fz /= fl;
    float sx = fy * uz - fz * uy, sy = fz * ux - fx * uz, sz = fx * uy - fy * ux;
    float sl = std::sqrt(sx * sx + sy * sy + sz * sz);
    sx /= sl, sy /= sl, sz /= sl;
    // Up is rebuilt square to the other two axes, so the given one may lean.
    float vx = sy * fz - sz * fy, vy = sz * fx - sx * fz, vz = sx * fy - sy * fx;
    Mat4 o;
    o.m[0] = sx, o.m[4] = sy, o.m[8] = sz;
    o.m[1] = vx, o.m[5] = vy, o.m[9] = vz;
    o.m[2] = -fx, o.m[6] = -fy, o.m[10] = -fz;
    // The eye's position along each axis is taken away, which puts the eye at the origin.
    o.m[12] = -(sx * ex + sy * ey + sz * ez);
    o.m[13] = -(vx * ex + vy * ey + vz * ez);
    o.m[14] = fx * ex + fy * ey + fz * ez;
    return o;
}

Mat4 Mat4::translation(float x, float y, float z)
{
    Mat4 o;
    o.m[12] = x, o.m[13] = y, o.m[14] = z;
    return o;
}

Mat4 Mat4::fromAffine(const AffineTransform& t)
{
    Mat4 o;
    o.m[0] = t.a, o.m[1] = t.b, o.m[4] = t.c, o.m[5] = t.d, o.m[12] = t.tx, o.m[13] = t.ty;
    return o;
}

Mat4 Mat4::operator*(const Mat4& o) const
{
    Mat4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row)
        {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += m[k * 4 + row] * o.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    return r;
}

} // namespace engine
