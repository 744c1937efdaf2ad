#pragma once

#include "engine/core/Geometry.h"

class ToolContext;

/// Stars burst at a node-space point of the scene layer, as the cast and medicine treatments
/// finish.
void castStarsBurst(const ToolContext& context, engine::Vec2 nodePoint);
