#include "engine/render/View.h"

#include <algorithm>
#include <cmath>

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

void View::setSafeArea(Rect pixels)
{
    m_safeArea = pixels;
}

Rect View::getSafeArea() const
{
    // An area that is empty or reaches out of the frame (a report from before a resize) counts as
    // the whole frame, so the design rectangle is never lost off the frame.
    const Rect& a = m_safeArea;
    bool usable = a.size.width >= 1 && a.size.height >= 1 && a.getMinX() >= 0 && a.getMinY() >= 0 &&
                  a.getMaxX() <= m_frame.width && a.getMaxY() <= m_frame.height;
    return usable ? a : Rect(0, 0, m_frame.width, m_frame.height);
}

Rect View::getViewport() const
{
    if (m_policy == ResolutionPolicy::ExactFit)
        return {0, 0, m_frame.width, m_frame.height};
    Rect safe = getSafeArea();
    float scale = std::min(safe.size.width / m_design.width, safe.size.height / m_design.height);
    float w = std::max(1.0f, std::round(m_design.width * scale));
    float h = std::max(1.0f, std::round(m_design.height * scale));
    return {std::floor(safe.origin.x + (safe.size.width - w) * 0.5f),
            std::floor(safe.origin.y + (safe.size.height - h) * 0.5f), w, h};
}

Rect View::getVisibleRect() const
{
    Rect vp = getViewport();
    float perX = m_design.width / vp.size.width, perY = m_design.height / vp.size.height; // points per pixel
    return {-vp.origin.x * perX, -vp.origin.y * perY, m_frame.width * perX, m_frame.height * perY};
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
