#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Director.h"

#include <algorithm>

// The design space is 768 x 1024 points, portrait, origin bottom-left. These factors turn design
// points and sizes into node positions and scales; each call asks the director for the window
// size afresh, as the layout rule wants. Under the launch configuration they are all exactly 1.

/// Horizontal factor: window width / 768.
inline float layoutFx()
{
    return engine::Director::getInstance().getWinSize().width / 768;
}

/// Vertical factor: window height times 1/1024 (a multiplication, not a division).
inline float layoutFy()
{
    return engine::Director::getInstance().getWinSize().height * (1.0f / 1024);
}

/// The uniform design scale given to pictures and buttons: the mean of the two factors.
inline float layoutScale()
{
    return (layoutFx() + layoutFy()) * 0.5f;
}

/// A design point above the box kept as far above the top of what the window shows (which a tall
/// window puts past 1024): where a picture waits out of sight before it comes down into the box.
inline engine::Vec2 aboveWindow(engine::Vec2 design)
{
    float top = engine::Director::getInstance().getVisibleRect().getMaxY();
    return engine::Vec2(design.x, design.y + std::max(0.0f, top - 1024));
}

/// The node position of design point (x, y) for a node placed on the scene root.
inline engine::Vec2 designPoint(float x, float y)
{
    return engine::Vec2(layoutFx() * x, layoutFy() * y);
}
