#include "Classes/kit/QelNavigation.h"
#include "engine/scene/Director.h"
#include "tests/support/DirectorFixture.h"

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
    EXPECT_EQ(director().getSceneStackSize(), 2u);
    QelNavigation::popView();
    frames(1);
    EXPECT_EQ(director().getRunningScene(), root);

    QelNavigation::pushView(engine::Scene::create());
    frames(1);
    QelNavigation::pushView(engine::Scene::create());
    frames(1);
    EXPECT_EQ(director().getSceneStackSize(), 3u);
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
    QelNavigation::end();
    frames(1);
    EXPECT_TRUE(director().isEnded());
    EXPECT_EQ(director().getRunningScene(), nullptr);
}

TEST_F(QelNavigationTest, ATransitionToTheRunningSceneIsRefused)
{
    engine::Scene* running = scene();
    QelNavigation::presentView(running, PageCurl, 1.0f);
    QelNavigation::presentView(nullptr, PageCurl, 1.0f);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), running);
}

} // namespace
