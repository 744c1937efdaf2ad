#include "engine/scene/Scene.h"

#include "engine/resources/SceneResources.h"
#include "engine/scene/Director.h"

namespace engine
{

Scene* Scene::create()
{
    // A scene about to be filled: what is read from here on is what it is made of.
    SceneResources::shared().beginBuild();
    return autoreleased(new Scene());
}

Scene::Scene()
{
    m_ignoreAnchor = true;
    m_anchor = Vec2(0.5f, 0.5f);
    m_contentSize = Director::getInstance().getWinSize();
}

} // namespace engine
