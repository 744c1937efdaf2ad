#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine
{

Scene* Scene::create()
{
    return autoreleased(new Scene());
}

Scene::Scene()
{
    m_ignoreAnchor = true;
    m_anchor = Vec2(0.5f, 0.5f);
    m_contentSize = Director::getInstance().getWinSize();
}

} // namespace engine
