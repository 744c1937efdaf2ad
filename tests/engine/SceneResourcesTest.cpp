// Which files each scene reads: the shipped list, what is learnt at run time, and to which scene
// the director gives what is read.

#include "engine/resources/SceneResources.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/transitions/TransitionFactory.h"
#include "engine/transitions/TransitionScene.h"
#include "tests/support/DirectorFixture.h"
#include "tests/support/LogCapture.h"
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
    Files learntOf(const std::string& scene) { return resources().learntOf(scene); }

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

/// A scene that puts a picture back as it exits, as the tools do.
class TidyLayer : public engine::Layer
{
public:
    static engine::Scene* scene()
    {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::autoreleased(new TidyLayer()));
        return scene;
    }
    void onExit() override
    {
        SceneResources::shared().note("bg.png");
        Layer::onExit();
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

// In the frame of a change the old scene runs and the new one is made; a transition then lets the
// old scene's animations go on, so what is read meanwhile is marked with the scene leaving.
TEST_F(SceneResourcesRead, WhatIsReadWhileASceneIsMadeIsItsOwnAndWhileItComesInIsMarked)
{
    const std::string first = engine::sceneNameOf(scene());
    frames(1);
    resources().note("bg.png"); // the old scene, in the frame of the change
    engine::Scene* play = PlayLayer::scene();
    resources().note("Medical Box.m4a"); // the new scene, while it is made
    director().replaceScene(engine::createTransition(engine::TransitionKind::CrossFade, 0.5f, play));
    frames(1);
    resources().note("bg.png"); // during the transition
    resources().note("head.png");
    frames(2);
    const std::string via = "\t" + first + "\n";
    EXPECT_EQ(resources().learntText(),
              "[" + first + "]\nbg.png\n[PlayLayer]\nMedical Box.m4a\nbg.png" + via + "head.png" + via);
    frames(40); // the transition is over
    resources().note("bg.png");
    frames(1);
    EXPECT_EQ(resources().learntText(),
              "[" + first + "]\nbg.png\n[PlayLayer]\nMedical Box.m4a\nbg.png\nhead.png" + via);
    EXPECT_EQ(resources().filesOf("PlayLayer"), (Files{"head.png", "Medical Box.m4a", "bg.png"}))
        << "shipped files first, then the learnt ones it lacks";
}

// A button pressed twice in one frame makes two scenes; the old scene still runs in between.
TEST_F(SceneResourcesRead, AChangeWithoutTransitionMarksNothingAndTwoMadeInOneFrameShareWhatTheyRead)
{
    const std::string first = engine::sceneNameOf(scene());
    engine::Scene* once = PlayLayer::scene();
    resources().note("Medical Box.m4a");
    director().replaceScene(once);
    resources().note("head.png"); // the old scene, after the change was asked for
    engine::Scene* twice = PlayLayer::scene();
    resources().note("bg.png");
    director().replaceScene(twice);
    frames(1);
    resources().note("head.png");
    frames(1);
    EXPECT_EQ(resources().learntText(), "[" + first + "]\nhead.png\n[PlayLayer]\nMedical Box.m4a\nbg.png\nhead.png\n");
}

TEST_F(SceneResourcesRead, AnEmptyOrDamagedListIsReportedOnceNamingTheFile)
{
    struct Case
    {
        const char* what;
        std::string text;
        bool reported;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"blank lines only", "\n \r\n", true},
        {"no scene", "bg.png\nhead.png\n", true},
        {"binary", std::string("[PlayLayer]\nhe\0ad\xff.png\n", 24), true},
        {"a good list", "# made by a script\n[PlayLayer]\nhead.png\n", false},
    };
    for (const Case& c : cases)
    {
        std::ofstream(m_root + "/scene_resources.txt", std::ios::binary) << c.text;
        resources().clearAll();
        testsupport::LogCapture capture;
        resources().filesOf("PlayLayer");
        resources().isReady("PlayLayer");
        std::vector<std::string> errors = capture.errors();
        ASSERT_EQ(errors.size(), c.reported ? 1u : 0u) << c.what;
        if (c.reported)
        {
            EXPECT_NE(errors[0].find("scene_resources.txt"), std::string::npos) << errors[0];
        }
    }
}

TEST(SceneResources, AReadIsCoveredByItsSceneOrWhileComingInByASceneLeaving)
{
    const std::string list = "[Menu]\nbg.png\n[Play]\nhead.png\n";
    struct Case
    {
        const char* reads;
        std::vector<std::string> unlisted;
    } cases[] = {
        {"[Play]\nhead.png\n", {}},
        {"[Play]\nhead.png\nbg.png\n", {"Play read \"bg.png\""}},
        {"[Play]\nbg.png\tMenu\n", {}},                             // the menu leaving read it
        {"[Play]\nknife.png\tMenu\n", {"Play read \"knife.png\""}}, // the menu does not read it
        {"[Test]\nknife.png\n", {}},                                // no scene of the game
    };
    for (const Case& c : cases)
        EXPECT_EQ(SceneResources::unlistedReads(list, c.reads), c.unlisted) << c.reads;
}

TEST_F(SceneResourcesRead, WhatASceneReadsAsItExitsIsItsOwn)
{
    director().replaceScene(TidyLayer::scene());
    frames(1);
    director().replaceScene(PlayLayer::scene());
    frames(1);
    EXPECT_EQ(learntOf("TidyLayer"), Files{"bg.png"});
    EXPECT_EQ(learntOf("PlayLayer"), Files{});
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
