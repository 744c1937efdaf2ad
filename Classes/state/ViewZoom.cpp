#include "Classes/state/ViewZoom.h"

#include "Classes/state/GameState.h"
#include "engine/actions/ScaleTo.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace
{
const engine::Vec2 kTopCentre(0.5f, 1.0f);

/// The scene the player sees once any change under way is over: the one waiting to replace the
/// running scene, else the running scene, through any transition to the scene it brings in.
const engine::Node* sceneBeingShown()
{
    engine::Director& director = engine::Director::getInstance();
    engine::Scene* scene = director.getNextScene() ? director.getNextScene() : director.getRunningScene();
    while (scene && scene->isTransition())
        scene = scene->getInScene();
    return scene;
}

const engine::Node* rootOf(const engine::Node* node)
{
    while (node && node->getParent())
        node = node->getParent();
    return node;
}
} // namespace

void applyViewZoomAtOnce(engine::Node* rootLayer)
{
    rootLayer->setAnchorPoint(kTopCentre);
    rootLayer->setScaleY(ScalePixels / 100);
    IsScaleWithAnimation = false;
}

void animatePendingViewZoom(engine::Node* rootLayer)
{
    // A scene on its way out must leave the report to the scene coming in, or it is lost.
    if (!IsScaleWithAnimation || rootOf(rootLayer) != sceneBeingShown())
        return;
    rootLayer->setAnchorPoint(kTopCentre);
    rootLayer->runAction(engine::ScaleTo::create(0.5f, 1.0f, ScalePixels / 100));
    IsScaleWithAnimation = false;
}
