/*
 * Checks the scene stack, pausing and ending, and the gate that holds a scene back until its files
 * are in. The first tests go through the navigation calls and read the result from the director,
 * running a frame where a change takes effect only then. The gate's tests use a temporary resource
 * folder and a list with two scenes, one of whose files is missing at first. They count how often
 * the scene's making runs as files arrive, other choices are made or the waiting is switched off.
 */
#include "Classes/kit/QelNavigation.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SceneResources.h"
#include "engine/scene/Director.h"
#include "tests/support/DirectorFixture.h"
#include "tests/support/Paths.h"

#include <fstream>
#include <string>

namespace
{

class QelNavigationTest : public testsupport::DirectorFixture
{
};

TEST_F(QelNavigationTest, PushKeepsTheRunningSceneUnderneathAndPopsReturnToIt)
{
    engine::Scene* root = scene();
    engine::Scene* second = engine::Scene::create();
    QelNavigation::pushView(second);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), second);
    // The size counts the running scene too: root and second make 2.
    EXPECT_EQ(director().getSceneStackSize(), 2u);
    QelNavigation::popView();
    frames(1);
    EXPECT_EQ(director().getRunningScene(), root);

    QelNavigation::pushView(engine::Scene::create());
    frames(1);
    QelNavigation::pushView(engine::Scene::create());
    frames(1);
    EXPECT_EQ(director().getSceneStackSize(), 3u);
    // Leaves both pushed scenes in one step, where popView would go back by one.
    QelNavigation::popToRootView();
    frames(1);
    EXPECT_EQ(director().getRunningScene(), root);
    EXPECT_EQ(director().getSceneStackSize(), 1u);
}

TEST_F(QelNavigationTest, PauseHoldsActionsUntilResumeAndEndStopsTheDirector)
{
    QelNavigation::pause();
    EXPECT_TRUE(director().isPaused());
    QelNavigation::resume();
    EXPECT_FALSE(director().isPaused());
    // Pause and resume show in the director at once, while the end is looked at after the next
    // frame.
    QelNavigation::end();
    frames(1);
    EXPECT_TRUE(director().isEnded());
    EXPECT_EQ(director().getRunningScene(), nullptr);
}

TEST_F(QelNavigationTest, ATransitionToTheRunningSceneIsRefused)
{
    engine::Scene* running = scene();
    QelNavigation::presentView(running, PageCurl, 1.0f);
    // A null scene is turned down in the same way and leaves the running one in place.
    QelNavigation::presentView(nullptr, PageCurl, 1.0f);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), running);
}

} // namespace

namespace
{

/// Scenes whose files arrive while the game runs: "Menu" reads only a file that is there,
/// "Ward" one that comes later.
class QelNavigationWaitTest : public testsupport::DirectorFixture
{
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        m_root = testsupport::makeTempDir("navigation-wait");
        // menu.png exists before the gate is first asked; ward.png is left for the tests to add.
        arrive("menu.png");
        engine::FileUtils::getInstance().setResourceRoot(m_root);
        engine::SceneResources::shared().clearAll();
        engine::SceneResources::shared().parse("[Menu]\nmenu.png\n[Ward]\nward.png\n");
        // Switched on last, when the folder and the scene list are ready.
        QelNavigation::applyWaitForFiles(true);
    }
    void TearDown() override
    {
        // The waiting, the list and the root are shared by the whole process, so each is put back
        // for the tests that follow.
        QelNavigation::applyWaitForFiles(false);
        engine::SceneResources::shared().clearAll();
        engine::FileUtils::getInstance().setResourceRoot(m_oldRoot);
        DirectorFixture::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next frame looks for it.
    void arrive(const std::string& name) { std::ofstream(m_root + "/" + name) << "x"; }
    /// Presents a new scene through the gate as the scene `name`, counting the makings in `made`;
    /// with `change` false the making changes no scene.
    void present(const char* name, int& made, bool change = true)
    {
        QelNavigation::presentWhenReady(name,
                                        [&made, change]
                                        {
                                            // The counter is captured by reference and the making
                                            // may run frames later, so a test's counter must
                                            // outlive the wait.
                                            ++made;
                                            if (change)
                                                QelNavigation::presentView(engine::Scene::create());
                                        });
    }

    std::string m_root;
    // Read when the fixture is constructed, before SetUp changes the root.
    std::string m_oldRoot = engine::FileUtils::getInstance().getResourceRoot();
};

TEST_F(QelNavigationWaitTest, ASceneWithItsFilesInIsMadeInTheCall)
{
    int made = 0;
    present("Menu", made);
    // No frame has run yet, so the making happened inside the call.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(QelNavigation::fetchWaitingScene(), "");
}

TEST_F(QelNavigationWaitTest, WhereFilesDoNotArriveNothingWaits)
{
    QelNavigation::applyWaitForFiles(false);
    int made = 0;
    present("Ward", made); // its file is missing for good: it is made as it is
    EXPECT_EQ(made, 1);
}

TEST_F(QelNavigationWaitTest, ASceneWaitsWhileTheRunningOneGoesOnAndIsMadeOnTheFrameItsFilesAreIn)
{
    engine::Scene* running = scene();
    int made = 0;
    present("Ward", made);
    frames(5);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(scene(), running);
    EXPECT_EQ(QelNavigation::fetchWaitingScene(), "Ward");
    arrive("ward.png");
    frames(1);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(QelNavigation::fetchWaitingScene(), "");
    frames(3);
    // Further frames must not run the making again once the files are in.
    EXPECT_EQ(made, 1) << "made once";
    EXPECT_NE(scene(), running);
}

TEST_F(QelNavigationWaitTest, ALaterChoiceReplacesAWaitingOne)
{
    int ward = 0, menu = 0;
    // Neither making changes the scene, so it is the later choice alone that drops Ward.
    present("Ward", ward, false);
    present("Menu", menu, false);
    // Ward's file coming in afterwards must not bring the replaced choice back.
    arrive("ward.png");
    frames(3);
    EXPECT_EQ(ward, 0);
    EXPECT_EQ(menu, 1);
}

TEST_F(QelNavigationWaitTest, ASceneChangeDropsTheWaitingMaking)
{
    int made = 0;
    present("Ward", made);
    QelNavigation::presentView(engine::Scene::create()); // the back key, straight to the director
    // The change takes effect before the file arrives, so the drop is due to the new scene.
    frames(2);
    arrive("ward.png");
    frames(2);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(QelNavigation::fetchWaitingScene(), "");
}

TEST_F(QelNavigationWaitTest, EveryFileInEndsTheWaitOfASceneWhoseFileNeverCame)
{
    int made = 0;
    present("Ward", made);
    frames(2);
    // ward.png is never written here; ending the wait is enough to have the scene made by the next
    // frame.
    QelNavigation::applyWaitForFiles(false);
    frames(1);
    EXPECT_EQ(made, 1);
}

} // namespace
