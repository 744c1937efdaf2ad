#pragma once

namespace engine
{
class Node;
}

// The platform's vertical view zoom (ScalePixels percent) applied to a scene's root layer. Every
// scene's ScaleMyView_Init and ScaleMyView call these, so the rule lives in one place.

/// While a scene is built: top-centre anchor, vertical scale ScalePixels / 100 at once, and the
/// pending report counts as applied.
void applyViewZoomAtOnce(engine::Node* rootLayer);

/// Every frame: when a report is pending, animates the root layer in 0.5 s to horizontal scale
/// 1.0 and vertical scale ScalePixels / 100 around its top centre, and clears the pending flag.
/// Only the scene being shown does so; one that a scene change is replacing leaves the report.
void animatePendingViewZoom(engine::Node* rootLayer);
