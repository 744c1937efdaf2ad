#pragma once

#include "engine/core/Geometry.h"

namespace host
{

/// The page's canvas ("#canvas") and its WebGL 1 context. The page lays the canvas out over the
/// whole window and marks where the game's 3:4 box goes ("#box": inside the safe area, clear of
/// the grown-ups' door); the drawing buffer follows the canvas's size on screen times the device
/// pixel ratio, capped so that the box is never drawn much larger than twice the design.
class WebCanvas
{
public:
    static constexpr const char* Selector = "#canvas";

    /// Creates the context and makes it current. False when the browser has no WebGL.
    bool create();
    /// Matches the drawing buffer to the canvas's size on screen; true when the size changed.
    bool fitDrawingBuffer();
    /// True while the browser has taken the context away.
    bool isContextLost() const;
    /// Size of the drawing buffer in pixels.
    engine::Size getPixelSize() const { return m_pixels; }
    /// Where the page wants the game's box, in drawing-buffer pixels from the bottom left.
    engine::Rect getBoxPixels() const { return m_box; }
    /// A point in the window's CSS pixels (clientX, clientY) in drawing-buffer pixels.
    engine::Vec2 clientToPixels(double clientX, double clientY) const;

private:
    int m_context = 0;
    engine::Size m_pixels;
    engine::Rect m_box;
};

} // namespace host
