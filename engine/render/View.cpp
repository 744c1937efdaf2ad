/*
 * Converts points between the host's frame and the design rectangle; both directions go through
 * getViewport(), so they stay inverses of each other under either policy.
 */
#include "engine/render/View.h"

#include <algorithm>

namespace engine
{

void View::setFrameSize(Size pixels)
{
    if (pixels.width > 0 && pixels.height > 0)
        m_frame = pixels;
}

void View::setDesignResolutionSize(Size design, ResolutionPolicy policy)
{
    if (design.width > 0 && design.height > 0)
        m_design = design;
    m_policy = policy;
}

Rect View::getViewport() const
{
    if (m_policy == ResolutionPolicy::ExactFit)
        return {0, 0, m_frame.width, m_frame.height};
    // The smaller ratio makes both axes fit: a 768 x 1024 design in an 800 x 600 frame scales by
    // 0.586, giving a 450 x 600 viewport at x = 175.
    float scale = std::min(m_frame.width / m_design.width, m_frame.height / m_design.height);
    float w = m_design.width * scale, h = m_design.height * scale;
    return {(m_frame.width - w) * 0.5f, (m_frame.height - h) * 0.5f, w, h};
}

// Points in the borders are not clamped and land outside the design size.
Vec2 View::frameToView(Vec2 p) const
{
    Rect vp = getViewport();
    float top = m_frame.height - vp.getMaxY(); // viewport's top edge measured from the frame's top
    return {(p.x - vp.origin.x) * m_design.width / vp.size.width, (p.y - top) * m_design.height / vp.size.height};
}

Vec2 View::viewToFrame(Vec2 p) const
{
    Rect vp = getViewport();
    float top = m_frame.height - vp.getMaxY();
    return {p.x * vp.size.width / m_design.width + vp.origin.x, p.y * vp.size.height / m_design.height + top};
}

} // namespace engine
