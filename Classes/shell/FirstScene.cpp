#include "Classes/shell/FirstScene.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace
{

/// A plain opening scene: the menu background, until the main menu is the first scene.
class StartLayer : public engine::Layer
{
public:
    static StartLayer* create()
    {
        auto* layer = new StartLayer();
        auto* background = engine::Sprite::create("bg.png");
        background->setPosition(384, 512);
        layer->addChild(background);
        return engine::autoreleased(layer);
    }
};

} // namespace

engine::Scene* createFirstScene()
{
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(StartLayer::create());
    return scene;
}
