#pragma once

#include "engine/core/Geometry.h"

/// The touch a treatment tool is handed: the point in the scene layer's space (y up), and the x of
/// the last moved point, truncated and clamped, which the tools' drag limits compare against (a
/// touch that begins or ends keeps the x of the move before it).
struct ToolTouch
{
    engine::Vec2 point;
    int x = 0;
    /// Whether the engine reported a finger with this touch; then where it is and was, in drawing
    /// coordinates as the engine gives them (before the layer's zoom and offset are undone), which
    /// is what a brush paints along.
    bool located = false;
    engine::Vec2 location;
    engine::Vec2 previousLocation;
};
