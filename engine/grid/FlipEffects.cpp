/*
 * Turns a one-cell grid by rotating its four corners, from their original positions, about an axis
 * through the node's centre. startWithTarget must run before update because it fixes that axis in
 * world space; FlipY3D inherits it and uses the y part where FlipX3D uses x.
 */
#include "engine/grid/FlipEffects.h"

#include "engine/grid/Grid3D.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine
{

namespace
{
constexpr float Pi = 3.14159265358979f;
}

FlipX3D* FlipX3D::create(float durationSeconds)
{
    return autoreleased(new FlipX3D(durationSeconds));
}

void FlipX3D::startWithTarget(Node* target)
{
    Grid3DAction::startWithTarget(target);
    Size size = target->getContentSize();
    m_axis = target->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f));
}

void FlipX3D::update(float t)
{
    const float angle = t * Pi;
    // Halfway, c is about 0 and s is 1: a corner 100 left of the axis lands on it with z raised by
    // 100. At the end c is -1 and the corner lies 100 to the right.
    const float c = std::cos(angle), s = std::sin(angle);
    for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= 1; ++i)
        {
            Vec3 v = getOriginalVertex(i, j);
            float dx = v.x - m_axis.x;
            setVertex(i, j, Vec3(m_axis.x + dx * c, v.y, v.z - dx * s)); // the left side comes forward
        }
}

FlipY3D* FlipY3D::create(float durationSeconds)
{
    return autoreleased(new FlipY3D(durationSeconds));
}

void FlipY3D::update(float t)
{
    const float angle = t * Pi;
    const float c = std::cos(angle), s = std::sin(angle);
    for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= 1; ++i)
        {
            Vec3 v = getOriginalVertex(i, j);
            // Only y and z turn here; at t = 1 top and bottom have changed places.
            float dy = v.y - m_axis.y;
            setVertex(i, j, Vec3(v.x, m_axis.y + dy * c, v.z - dy * s)); // the bottom comes forward
        }
}

} // namespace engine
