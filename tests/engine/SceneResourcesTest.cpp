// Which files each scene reads: the shipped list, what is learnt at run time, and to which scene
// the director gives what is read.

#include "engine/resources/SceneResources.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/transitions/TransitionFactory.h"
#include "engine/transitions/TransitionScene.h"
#include "tests/support/DirectorFixture.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{

using engine::SceneResources;
using Files = std::vector<std::string>;

TEST(SceneResources, TheListKeepsScenesInOrderAndSkipsCommentsCarriageReturnsAndStrayLines)
{
    SceneResources list;
    list.parse("stray.png\n# a comment\n[Menu]\r\nbg.png\r\nMedical Box.m4a\nbg.png\n\n[Play]\nhead.png\n"
               "[Menu]\nmore.png\n");
    EXPECT_EQ(list.scenes(), (Files{"Menu", "Play"}));
    EXPECT_EQ(list.filesOf("Menu"), (Files{"bg.png", "Medical Box.m4a", "more.png"}));
    EXPECT_EQ(list.picturesOf("Menu"), (Files{"bg.png", "more.png"}));
    EXPECT_EQ(list.soundsOf("Menu"), (Files{"Medical Box.m4a"}));
    EXPECT_TRUE(list.filesOf("Nowhere").empty());
}

class SceneResourcesRead : public testsupport::DirectorFixture
{
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        m_root = testsupport::makeTempDir("scene-resources");
        for (const char* name : {"bg.png", "head.png", "Medical Box.m4a"})
            make(name);
        engine::FileUtils::getInstance().setResourceRoot(m_root);
        resources().clearAll();
        resources().parse("[PlayLayer]\nhead.png\n");
    }
    void TearDown() override
    {
        resources().clearAll();
        engine::FileUtils::getInstance().setResourceRoot(m_oldRoot);
        DirectorFixture::TearDown();
    }
    SceneResources& resources() { return SceneResources::shared(); }
    void make(const std::string& name) { std::ofstream(m_root + "/" + name) << "x"; }
    Files learntOf(const std::string& scene)
    {
        auto found = resources().learnt().find(scene);
        return found == resources().learnt().end() ? Files{} : found->second;
    }

    std::string m_root;
    std::string m_oldRoot = engine::FileUtils::getInstance().getResourceRoot();
};

class PlayLayer : public engine::Layer
{
public:
    static engine::Scene* scene()
    {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::autoreleased(new PlayLayer()));
        return scene;
    }
};

TEST_F(SceneResourcesRead, OnlyResourcesAreNotedAndTheyGoToTheSceneOnScreen)
{
    const std::string shown = engine::sceneNameOf(scene());
    resources().note("bg.png");
    resources().note("missing.png");
    resources().note(m_root + "/Medical Box.m4a"); // a full path under the resource folder
    resources().note("/etc/hostname");             // no resource
    frames(1);
    EXPECT_EQ(learntOf(shown), (Files{"bg.png", "Medical Box.m4a"}));
}

TEST_F(SceneResourcesRead, WhatIsReadWhileASceneIsBuiltAndComesInIsItsOwn)
{
    frames(1);
    resources().note("bg.png"); // read while the scene is made, in the frame of the change
    director().replaceScene(engine::createTransition(engine::TransitionKind::CrossFade, 0.5f, PlayLayer::scene()));
    frames(1);
    resources().note("Medical Box.m4a"); // during the transition
    frames(2);
    EXPECT_EQ(learntOf("PlayLayer"), (Files{"bg.png", "Medical Box.m4a"}));
    EXPECT_EQ(resources().filesOf("PlayLayer"), (Files{"head.png", "bg.png", "Medical Box.m4a"}))
        << "shipped files first, then the learnt ones it lacks";
}

TEST_F(SceneResourcesRead, ASceneIsReadyOnceEveryFileItReadsCanBeFound)
{
    resources().parse("[PlayLayer]\nhead.png\nlater.png\n");
    EXPECT_FALSE(resources().isReady("PlayLayer"));
    make("later.png");
    EXPECT_TRUE(resources().isReady("PlayLayer"));
    EXPECT_TRUE(resources().isReady("UnknownLayer"));
}

} // namespace
