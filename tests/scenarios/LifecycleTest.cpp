/*
 * Checks the game at the edges of its run: start, shutdown, the background and the back key. Some
 * tests hold a HeadlessHost themselves, start it, run frames and read engine and sound state
 * directly. The others hand runScenario a script of taps and waits, then compare the scenes in its
 * trace, taken out by scenesOf(), with the exact list expected. Each run gets a temporary folder
 * of its own for what it writes.
 */
#include "Classes/kit/QelSound.h"
#include "Classes/state/GameState.h"
#include "engine/scene/Director.h"
#include "hosts/headless/HeadlessHost.h"
#include "tests/scenarios/FrameScripts.h"
#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// One sound setting of the player, with the two volumes expected after the game has been in the
// background and returned.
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
        // One value serves music and effects alike: 1 with sound on, 0 with it off. Flag and
        // volumes are set to agree, so a round does not depend on what the one before left.
        float mutedMusic = c.soundFlag ? 1.0f : 0.0f;
        QelSound::applyMusicVolume(mutedMusic);
        QelSound::applyEffectsVolume(mutedMusic);
        game.enterBackground();
        EXPECT_EQ(QelSound::fetchMusicVolume(), 0.0f) << c.name;
        EXPECT_EQ(QelSound::fetchEffectsVolume(), 0.0f) << c.name;
        // Holds when music is playing or when none is meant to play; silence must come from the
        // volume alone.
        EXPECT_TRUE(QelSound::checkMusicPlaying() || !QelSound::checkPlayMusic()) << "music is never paused";
        // The counter is noted after entering the background, so the 30 frames asked for next must
        // leave it unchanged.
        std::uint64_t frame = engine::Director::getInstance().getFrameCount();
        game.runFrames(30);
        EXPECT_EQ(engine::Director::getInstance().getFrameCount(), frame) << "no frames run in the background";
        game.enterForeground();
        // The volumes are read after one frame in the foreground, so the return has that long to
        // take effect.
        game.runFrames(1);
        EXPECT_EQ(QelSound::fetchMusicVolume(), c.musicAfterReturn) << c.name;
        EXPECT_EQ(QelSound::fetchEffectsVolume(), c.effectsAfterReturn) << c.name;
    }
    // The flag is a global that outlives this host, and the last case leaves it at 0.
    sound_flag = 1;
}

TEST(Lifecycle, StartRemovesTemporariesThatSavesCutShortLeft)
{
    namespace fs = std::filesystem;
    fs::path folder = testsupport::makeTempDir("stale");
    // The number after ".tmp" is the process that writes the file. This process has only just
    // begun, so a file with its own number is a leftover; the parent is alive throughout the test,
    // so its file may still be in use.
    const std::string own = std::to_string(::getpid()), live = std::to_string(::getppid());
    // Linux process numbers stay far below 999999999, so no running process can own the first
    // file.
    const std::vector<std::string> stale = {"settings.txt.tmp999999999", "Save_Temp.png.tmp" + own};
    // Names that must not match: one without the suffix, one of a living process, one with no
    // number and one whose number is followed by a letter.
    const std::vector<std::string> kept = {"settings.txt", "corner.txt.tmp" + live, "holiday.tmp", "notes.tmp12x"};
    for (const std::vector<std::string>& names : {stale, kept})
        for (const std::string& name : names)
            std::ofstream(folder / name) << "half a file";
    host::HeadlessHost game;
    host::HeadlessOptions options;
    options.resourceDir = testsupport::resourceDir();
    options.writableDir = folder.string();
    ASSERT_TRUE(game.start(options));
    game.runFrames(2);
    for (const std::string& name : stale)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(folder / name)) << name << ": not ours, or another game is still writing it";
}

/// The scenes entered in a run, in order.
std::vector<std::string> scenesOf(const testsupport::RunResult& run)
{
    std::vector<std::string> scenes;
    // An event without a "to" gives an empty name, which makes the comparison with the expected
    // list fail instead of going unnoticed.
    for (const auto& event : run.trace.ofType("scene"))
        scenes.push_back(event.value("to", ""));
    return scenes;
}

TEST(Lifecycle, TapsAndTheBackKeyInTheBackgroundReachNothing)
{
    std::string work = testsupport::makeTempDir("background-taps");
    // The wait after the return gives input that was merely held back time to open a scene, which
    // would show as a second entry.
    auto run = testsupport::runScenario(
        "wait 2.5\nbackground\ntap 402 292\nwait 3\ntap 555 298\nback\nforeground\nwait 3\n", work);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(scenesOf(run), std::vector<std::string>{"HelloWorld"});
}

TEST(Lifecycle, TheBackKeyDuringAChangeOfSceneMakesNoThirdScene)
{
    // Phase 4's next, then the back key while phase 5 slides in: phase 5 arrives whole, and no
    // injury selection is made meanwhile (whose files would then be counted as phase 5's).
    std::string work = testsupport::makeTempDir("back-in-change");
    auto run = testsupport::runScenario(framescripts::launchToSelection() + framescripts::selectionToPhase(4) +
                                            framescripts::openPanel() + framescripts::tapPanel(framescripts::NextY) +
                                            "back\nwait 0.3\nback\nwait 3\n",
                                        work);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(scenesOf(run),
              (std::vector<std::string>{"HelloWorld", "InjurySelection", "CharacterPhase4", "CharacterPhase5"}));
}

TEST(Lifecycle, TheBackKeyTakesBackACardStillLeaving)
{
    // The second card is chosen, and in the very frame its scene is due (the card leaves for
    // 1.5 s) the back key goes to the main menu: no wound-care scene follows and replaces the menu.
    std::string work = testsupport::makeTempDir("back-card");
    // At 60 frames a second 1.4667 s is 88 frames, just short of the 90 in 1.5 s. A rounder wait
    // such as 1.4 s (84 frames) would press the key before the frame that matters.
    auto run =
        testsupport::runScenario(framescripts::launchToSelection() + "tap 207 298\nwait 1.4667\nback\nwait 3\n", work);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(scenesOf(run), (std::vector<std::string>{"HelloWorld", "InjurySelection", "HelloWorld"}));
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
    // The width fits at scale 1, so 1664 - 1024 = 640 units of height are spare. Half of them lie
    // below the design window, which puts the bottom edge at -320.
    EXPECT_EQ(director.getVisibleRect(), engine::Rect(0, -320, 768, 1664));
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_EQ(QelSound::fetchMusicVolume(), 1.0f);
    EXPECT_TRUE(QelSound::checkPlayMusic());
}

} // namespace

namespace
{

// Linux lists one directory in /proc/self/task for each thread of the process, the calling one
// included.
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
    // Taken before any host exists and used as the measure, so threads that the test program
    // itself may run do not matter.
    const std::size_t before = liveThreads();
    // The second round shows that the game can start again in the same process and still ends with
    // the same count.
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
        // Called by hand because the count has to be taken while the host object still exists.
        game.shutdown();
        EXPECT_EQ(liveThreads(), before) << "round " << round;
    }
}

} // namespace
