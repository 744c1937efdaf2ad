/*
 * Starts the star effect on the tool layer through toolBurst, at the point given.
 */
#include "Classes/phases/phase5/CastStars.h"

#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/scene/Layer.h"

void castStarsBurst(const ToolContext& context, engine::Vec2 nodePoint)
{
    toolBurst(context.toolLayer(), "starsExplosion.plist", nodePoint, 500);
}
