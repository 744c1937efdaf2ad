#include "Classes/kit/QelSound.h"
#include "Classes/shell/GameState.h"
#include "engine/scene/Director.h"
#include "hosts/headless/HeadlessHost.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

struct LifecycleCase
{
    const char* name;
    int soundFlag;
    float musicAfterReturn;
    float effectsAfterReturn;
};

TEST(Lifecycle, BackgroundSilencesThroughVolumesAndReturnRestoresOnlyWithSoundOn)
{
    const LifecycleCase cases[] = {
        {"sound on comes back at full volume", 1, 1.0f, 1.0f},
        {"muted by the player stays muted", 0, 0.0f, 0.0f},
    };
    host::HeadlessHost game;
    host::HeadlessOptions options;
    options.resourceDir = testsupport::resourceDir();
    options.writableDir = testsupport::makeTempDir("lifecycle");
    ASSERT_TRUE(game.start(options));
    game.runFrames(10);
    for (const LifecycleCase& c : cases)
    {
        sound_flag = c.soundFlag;
        float mutedMusic = c.soundFlag ? 1.0f : 0.0f;
        QelSound::applyMusicVolume(mutedMusic);
        QelSound::applyEffectsVolume(mutedMusic);
        game.enterBackground();
        EXPECT_EQ(QelSound::fetchMusicVolume(), 0.0f) << c.name;
        EXPECT_EQ(QelSound::fetchEffectsVolume(), 0.0f) << c.name;
        EXPECT_TRUE(QelSound::checkMusicPlaying() || !QelSound::checkPlayMusic()) << "music is never paused";
        std::uint64_t frame = engine::Director::getInstance().getFrameCount();
        game.runFrames(30);
        EXPECT_EQ(engine::Director::getInstance().getFrameCount(), frame) << "no frames run in the background";
        game.enterForeground();
        game.runFrames(1);
        EXPECT_EQ(QelSound::fetchMusicVolume(), c.musicAfterReturn) << c.name;
        EXPECT_EQ(QelSound::fetchEffectsVolume(), c.effectsAfterReturn) << c.name;
    }
    sound_flag = 1;
}

TEST(Lifecycle, LaunchConfiguresTheDesignWindowOnceWhateverTheSurface)
{
    // A window of another shape shows more around the box; the design window stays the same.
    host::HeadlessHost game;
    host::HeadlessOptions options;
    options.resourceDir = testsupport::resourceDir();
    options.writableDir = testsupport::makeTempDir("launch");
    options.windowWidth = 768;
    options.windowHeight = 1664;
    ASSERT_TRUE(game.start(options));
    engine::Director& director = engine::Director::getInstance();
    EXPECT_EQ(director.getWinSize(), engine::Size(768, 1024));
    EXPECT_EQ(director.getView().getPolicy(), engine::ResolutionPolicy::ShowAll);
    EXPECT_EQ(director.getVisibleRect(), engine::Rect(0, -320, 768, 1664));
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_EQ(QelSound::fetchMusicVolume(), 1.0f);
    EXPECT_TRUE(QelSound::checkPlayMusic());
}

} // namespace

namespace
{

std::size_t liveThreads()
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

// Threads still running when main returns race the leak checker's scan at exit, which now and
// then crashes on them: the host ends every thread it started, the rasteriser's included.
TEST(Lifecycle, ShutdownEndsEveryThreadTheGameStarted)
{
    const std::size_t before = liveThreads();
    for (int round = 0; round < 2; ++round)
    {
        host::HeadlessHost game;
        host::HeadlessOptions options;
        options.resourceDir = testsupport::resourceDir();
        options.writableDir = testsupport::makeTempDir("threads");
        ASSERT_TRUE(game.start(options));
        game.runFrames(5);
        ASSERT_TRUE(game.screenshot(options.writableDir + "/frame.png")) << "the rasteriser has drawn";
        EXPECT_GT(liveThreads(), before);
        game.shutdown();
        EXPECT_EQ(liveThreads(), before) << "round " << round;
    }
}

} // namespace
