/*
 * Turns ScalePixels into a root layer's vertical scale, at once or animated; both ways clear the
 * pending flag.
 */
#include "Classes/shell/ViewZoom.h"

#include "Classes/shell/GameState.h"
#include "engine/actions/ScaleTo.h"
#include "engine/scene/Node.h"

namespace
{
const engine::Vec2 kTopCentre(0.5f, 1.0f);
}

void applyViewZoomAtOnce(engine::Node* rootLayer)
{
    rootLayer->setAnchorPoint(kTopCentre);
    rootLayer->setScaleY(ScalePixels / 100);
    IsScaleWithAnimation = false;
}

void animatePendingViewZoom(engine::Node* rootLayer)
{
    if (!IsScaleWithAnimation)
        return;
    rootLayer->setAnchorPoint(kTopCentre);
    // A ScalePixels of 85 ends at a vertical scale of 0.85.
    rootLayer->runAction(engine::ScaleTo::create(0.5f, 1.0f, ScalePixels / 100));
    IsScaleWithAnimation = false;
}
