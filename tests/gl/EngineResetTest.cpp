// One reset of the engine's root undoes what a test built across the director and the caches.

#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/resources/Image.h"
#include "engine/resources/SceneResources.h"
#include "engine/root/Engine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "tests/support/GlFixture.h"

#include <cstdint>
#include <vector>

namespace
{

using namespace engine;

class EngineResetTest : public testsupport::GlFixture
{
};

TEST_F(EngineResetTest, OneResetBringsBackAFreshEngine)
{
    Engine& root = Engine::get();
    // Clears what earlier tests may have left in the shared objects, so that the node count taken
    // next is a true baseline.
    root.reset();
    const std::int64_t nodesBefore = Node::getLiveNodeCount();

    Director& director = Director::getInstance();
    // Four bytes for each of the 2 x 2 pixels make 16, all 255: opaque white.
    Texture2D* texture = TextureCache::getInstance().addImage(Image(2, 2, std::vector<std::uint8_t>(16, 255)), "white");
    ASSERT_NE(texture, nullptr);
    SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create(texture), "white-frame");
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::createWithTexture(texture);
    scene->addChild(sprite);
    // An endless action and a scheduled update tie the sprite to more than its parent. The reset
    // has to undo those ties too, or the live node count at the end stays too high.
    sprite->runAction(RepeatForever::create(MoveBy::create(1, Vec2(10, 0))));
    sprite->scheduleUpdate();
    director.runWithScene(scene);
    // The pause and the one undrawn turn of the loop give the reset a paused flag and a frame
    // count to clear.
    director.pause();
    director.mainLoop(1.0f / 60, false);
    SceneResources::shared().parse("[Ward]\nward.png\n");

    root.reset();

    // The reference was taken before the reset, so the director must be emptied in place and stay
    // usable.
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_EQ(director.getSceneStackSize(), 0u);
    EXPECT_FALSE(director.isPaused());
    EXPECT_EQ(director.getFrameCount(), 0u);
    EXPECT_EQ(TextureCache::getInstance().getCount(), 0u);
    EXPECT_EQ(SpriteFrameCache::getInstance().getCount(), 0u);
    EXPECT_EQ(Node::getLiveNodeCount(), nodesBefore) << "the scene, the sprite and what held them are gone";
    EXPECT_TRUE(SceneResources::shared().filesOf("Ward").empty()) << "the scene resource list starts afresh";
}

} // namespace
