/*
 * Sums the pixel area of the quads and triangles sent through it, then hands the calls on to the
 * wrapped renderer. Corners are projected to pixels of the current target, the polygon is cut to
 * the target and the active clip, and its area is added to a running sum that endFrame publishes.
 * To do so it mirrors the clip, viewport and design size, which must therefore be set through this
 * object and not on the inner renderer.
 */
#include "bench/scene/MeasuringRenderer.h"

#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <cmath>

namespace bench
{

namespace
{

struct Point
{
    double x, y;
};

/// Keeps the part of `polygon` on the inner side of one edge of the target rectangle.
std::vector<Point> clipEdge(const std::vector<Point>& polygon, int axis, double limit, bool keepBelow)
{
    auto inside = [&](const Point& p)
    {
        double v = axis == 0 ? p.x : p.y;
        return keepBelow ? v <= limit : v >= limit;
    };
    std::vector<Point> out;
    // Walks the edges, the last one closing back to the first corner: inner corners are kept, and
    // a crossing point is added where an edge changes sides. An empty polygon stays empty.
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        if (inside(a))
            out.push_back(a);
        if (inside(a) != inside(b))
        {
            double av = axis == 0 ? a.x : a.y, bv = axis == 0 ? b.x : b.y;
            // The two ends lie on different sides, so bv - av is not zero. From -10 to 30 with the
            // limit at 0, k is 10 / 40 = 0.25.
            double k = (limit - av) / (bv - av);
            out.push_back({a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k});
        }
    }
    return out;
}

double areaOf(const std::vector<Point>& polygon)
{
    // The shoelace sum is twice the signed area; the sign depends on the winding, so it is dropped
    // at the end.
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5;
}

} // namespace

engine::Size MeasuringRenderer::targetPixels() const
{
    if (engine::RenderTarget* target = m_inner.getCurrentTarget())
        return engine::Size(static_cast<float>(target->getWidth()), static_cast<float>(target->getHeight()));
    return m_framePixels;
}

engine::Rect MeasuringRenderer::limitPixels() const
{
    engine::Size size = targetPixels();
    if (!m_clip.on)
        return engine::Rect(0, 0, size.width, size.height);
    engine::Rect area = m_clip.area;
    // On the frame a clip comes in design units and is scaled into the box: with a box 384 wide at
    // x = 50 and a design width of 768, a clip at x = 100 starts at 50 + 100 * 0.5 = 100. In a
    // pushed target it is taken as pixels already.
    if (!m_inner.getCurrentTarget() && m_designSize.width > 0 && m_designSize.height > 0)
    {
        float sx = m_box.size.width / m_designSize.width, sy = m_box.size.height / m_designSize.height;
        area = engine::Rect(m_box.origin.x + area.origin.x * sx, m_box.origin.y + area.origin.y * sy,
                            area.size.width * sx, area.size.height * sy);
    }
    float x0 = std::max(0.0f, area.getMinX()), y0 = std::max(0.0f, area.getMinY());
    float x1 = std::min(size.width, area.getMaxX()), y1 = std::min(size.height, area.getMaxY());
    // A clip lying outside the target yields zero width or height instead of a negative one, so
    // nothing is counted.
    return engine::Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

void MeasuringRenderer::addCovered(const engine::Vertex* const* corners, int count, const engine::Mat4& mvp)
{
    // Clip space spans a pushed target whole, and the frame's box (the frame around it as well).
    const engine::Size size = targetPixels();
    const engine::Rect span = m_inner.getCurrentTarget() ? engine::Rect(0, 0, size.width, size.height) : m_box;
    const engine::Rect limit = limitPixels();
    std::vector<Point> polygon;
    for (int i = 0; i < count; ++i)
    {
        const engine::Vertex& v = *corners[i];
        const float* m = mvp.m;
        double x = m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12];
        double y = m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13];
        double w = m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15];
        if (w <= 1e-6)
            return; // behind the camera: nothing the game draws goes there
        // After the division by w, -1 to 1 maps onto the span: 0 lands at its middle, pixel 384 of
        // a span 768 wide starting at 0.
        polygon.push_back({span.origin.x + (x / w + 1) * 0.5 * span.size.width,
                           span.origin.y + (y / w + 1) * 0.5 * span.size.height});
    }
    polygon = clipEdge(polygon, 0, limit.getMinX(), false);
    polygon = clipEdge(polygon, 0, limit.getMaxX(), true);
    polygon = clipEdge(polygon, 1, limit.getMinY(), false);
    polygon = clipEdge(polygon, 1, limit.getMaxY(), true);
    if (polygon.size() >= 3)
        m_covered += areaOf(polygon);
}

void MeasuringRenderer::beginFrame(engine::Color4F clearColor)
{
    // Taken before the inner call, so that the real renderer's own start counts as drawing.
    m_frameBegan = std::chrono::steady_clock::now();
    m_clip = Clip();
    m_inner.beginFrame(clearColor);
}

void MeasuringRenderer::endFrame()
{
    m_inner.endFrame();
    // The sum is reset here and not in beginFrame, so geometry drawn between two frames counts
    // towards the later one.
    m_lastCovered = m_covered;
    m_covered = 0;
}

void MeasuringRenderer::setFrameViewport(engine::Rect viewportPixels, engine::Size designSize)
{
    m_box = viewportPixels;
    m_designSize = designSize;
    m_inner.setFrameViewport(viewportPixels, designSize);
}

void MeasuringRenderer::drawQuad(const engine::Quad& quad, engine::Texture2D* texture, engine::BlendFunc blend)
{
    // The corners go round the outline; in a crossing order the shoelace terms would partly cancel
    // and the area come out too small.
    const engine::Vertex* corners[4] = {&quad.bl, &quad.br, &quad.tr, &quad.tl};
    addCovered(corners, 4, m_inner.getProjection());
    m_inner.drawQuad(quad, texture, blend);
}

void MeasuringRenderer::drawTriangles(const engine::Vertex* vertices, std::size_t vertexCount,
                                      const std::uint16_t* indices, std::size_t indexCount, engine::Texture2D* texture,
                                      engine::BlendFunc blend, const engine::Mat4& transform)
{
    const engine::Mat4 mvp = m_inner.getProjection() * transform;
    // Null arrays skip the measuring, and one or two indices left over at the end form no
    // triangle.
    for (std::size_t i = 0; vertices && indices && i + 2 < indexCount; i += 3)
    {
        if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount)
            break; // the real renderer refuses the call; it draws nothing
        const engine::Vertex* corners[3] = {&vertices[indices[i]], &vertices[indices[i + 1]],
                                            &vertices[indices[i + 2]]};
        addCovered(corners, 3, mvp);
    }
    m_inner.drawTriangles(vertices, vertexCount, indices, indexCount, texture, blend, transform);
}

void MeasuringRenderer::clear(engine::Color4F color)
{
    // Clears take the fast path of the hardware, not the blended fill counted here.
    m_inner.clear(color);
}

void MeasuringRenderer::setClip(const engine::Rect& area)
{
    m_clip = Clip{true, area};
    m_inner.setClip(area);
}

void MeasuringRenderer::clearClip()
{
    m_clip = Clip();
    m_inner.clearClip();
}

void MeasuringRenderer::pushTarget(engine::RenderTarget* target)
{
    // The new target starts unclipped, and the outer clip waits on the stack until popTarget
    // restores it.
    m_savedClips.push_back(m_clip);
    m_clip = Clip();
    m_inner.pushTarget(target);
}

void MeasuringRenderer::popTarget()
{
    if (!m_savedClips.empty())
    {
        m_clip = m_savedClips.back();
        m_savedClips.pop_back();
    }
    m_inner.popTarget();
}

} // namespace bench
