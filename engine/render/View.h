#pragma once

#include "engine/core/Geometry.h"

namespace engine
{

enum class ResolutionPolicy
{
    /// The design rectangle is stretched over the whole frame, each axis by its own factor.
    ExactFit,
    /// Uniform scale that shows the whole design rectangle, as large as fits and centred (inside
    /// the safe area); the rest of the frame shows what the scene draws beyond the rectangle
    /// (getVisibleRect).
    ShowAll
};

/// The shared view: the host's frame (pixels) and the design resolution the game lays out in.
class View
{
public:
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return m_frame; }
    void setDesignResolutionSize(Size design, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return m_design; }
    ResolutionPolicy getPolicy() const { return m_policy; }

    /// The part of the frame (pixels, origin bottom-left) that no notch or rounded corner
    /// covers, where the design rectangle must stay. Empty (the default) is the whole frame.
    void setSafeArea(Rect pixels);
    Rect getSafeArea() const;

    /// The part of the frame (pixels, origin bottom-left) that the design rectangle covers; under
    /// ShowAll in whole pixels, so that design points land on the same pixels on any frame shape.
    Rect getViewport() const;
    /// The whole frame in design points (origin bottom-left): the design rectangle and what lies
    /// around it, reaching below 0 and past the design size where the frame's shape differs.
    Rect getVisibleRect() const;
    /// Frame pixels (y down, origin top-left) to design points in view orientation (y down).
    Vec2 frameToView(Vec2 framePixels) const;
    /// The inverse of frameToView.
    Vec2 viewToFrame(Vec2 viewPoint) const;

private:
    Size m_frame{768, 1024};
    Size m_design{768, 1024};
    Rect m_safeArea;
    ResolutionPolicy m_policy = ResolutionPolicy::ExactFit;
};

} // namespace engine
