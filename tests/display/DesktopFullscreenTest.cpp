/*
 * Checks how the desktop window enters and leaves full screen and how its place is remembered. The
 * evidence is what the game leaves behind: log lines in the trace, a last frame whose size shows
 * what the window filled, and window.txt in the writable folder. Some tests steer a running
 * DesktopGame with keys; others write window.txt first and let a short run of the game pick it up.
 */
#include "engine/resources/Image.h"
#include "hosts/desktop/WindowPlace.h"
#include "tests/display/DesktopGame.h"
#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace
{

using testsupport::DesktopGame;

// The full screen test compares the last frame with these exactly, so they must match the display
// the tests run on.
constexpr int kScreenWidth = 1280, kScreenHeight = 1024; // the virtual display of the test command

DesktopGame::Options sized(int width, int height, std::vector<std::string> arguments = {})
{
    DesktopGame::Options options;
    options.width = width;
    options.height = height;
    options.arguments = std::move(arguments);
    return options;
}

// Unlike a search for a fragment, this needs the whole log line to equal text.
bool logged(const testsupport::TraceReader& trace, const std::string& text)
{
    for (const std::string& line : trace.logTexts())
        if (line == text)
            return true;
    return false;
}

/// The size of the last frame the game wrote when it closed.
std::pair<int, int> lastFrameSize(const std::string& dir)
{
    engine::Image shot;
    // The frame is written on closing, so call this after close. An unreadable picture gives 0 by
    // 0, which matches no expected size.
    if (!shot.loadFile(dir + "/window.png"))
        return {0, 0};
    return {shot.getWidth(), shot.getHeight()};
}

// Has to be a macro: GTEST_SKIP returns from the function it stands in, so inside a helper it
// would leave the helper and the test would go on.
#define SKIP_WITHOUT_DISPLAY()                                                                                         \
    if (!std::getenv("DISPLAY"))                                                                                       \
    GTEST_SKIP() << "no display (the test command runs these under a virtual one)"

TEST(DesktopFullscreen, F11FillsTheScreenWithTheGamesIconOnAndTheWindowsSizeIsKept)
{
    SKIP_WITHOUT_DISPLAY();
    std::string dir = testsupport::makeTempDir("fullscreen");
    DesktopGame game(dir, sized(600, 800));
    ASSERT_TRUE(game.hasWindow());
    std::string icon = testsupport::runCommand("xprop -id " + game.window() + " _NET_WM_ICON");
    EXPECT_NE(icon.find("Icon (128 x 128)"), std::string::npos) << "the window shows the game's icon";

    game.key("F11");
    // Waiting for the log line ensures that the switch has happened before close takes the last
    // frame.
    EXPECT_TRUE(game.waitFor([](const auto& trace) { return logged(trace, "The window is in full screen"); }));
    EXPECT_EQ(game.close(), 0);
    EXPECT_EQ(lastFrameSize(dir), std::make_pair(kScreenWidth, kScreenHeight));
    host::WindowPlace kept = host::WindowPlace::load(dir + "/w/window.txt");
    EXPECT_EQ(kept.width, 600) << "the window's own size is kept, not the screen's";
    EXPECT_EQ(kept.height, 800);
}

TEST(DesktopFullscreen, AltEnterLeavesTheFullScreenThatTheCommandLineAskedFor)
{
    SKIP_WITHOUT_DISPLAY();
    std::string dir = testsupport::makeTempDir("fullscreen-option");
    DesktopGame game(dir, sized(600, 800, {"--fullscreen"}));
    ASSERT_TRUE(game.hasWindow());
    EXPECT_TRUE(game.waitFor([](const auto& trace) { return logged(trace, "The window is in full screen"); }));
    game.key("alt+Return");
    EXPECT_TRUE(game.waitFor([](const auto& trace) { return logged(trace, "The window leaves full screen"); }));
    EXPECT_EQ(game.close(), 0);
    EXPECT_EQ(lastFrameSize(dir), std::make_pair(600, 800));
}

/// Runs the game a few frames with `place` remembered; returns the folder of its settings and frame.
std::string runRemembering(const host::WindowPlace& place)
{
    std::string dir = testsupport::makeTempDir("window-place");
    // Saved before the start, since the game reads it when opening its window. The run ends by
    // itself after 10 frames, so system returns without a signal or a close.
    place.save(dir + "/w/window.txt");
    std::string command = std::string("SDL_AUDIODRIVER=dummy '") + QUILLON_DESKTOP_EXE + "' --resources '" +
                          testsupport::resourceDir() + "' --writable '" + dir +
                          "/w' --fixed-step --frames 10 --screenshot '" + dir + "/window.png'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return dir;
}

TEST(DesktopFullscreen, ASizeRememberedFromALargerScreenGivesWayToOneThatFits)
{
    SKIP_WITHOUT_DISPLAY();
    std::string dir = runRemembering({0, 0, 3000, 4000, true});
    auto [width, height] = lastFrameSize(dir);
    EXPECT_LE(height, kScreenHeight);
    // A remembered 3000 x 4000 cannot fit on 1024 rows. It must shrink in both directions
    // together, keeping 3000 / 4000 = 0.75; at the full 1024 rows that would be 768 wide.
    EXPECT_NEAR(static_cast<double>(width) / height, 0.75, 0.01);
}

TEST(DesktopFullscreen, TheWindowOpensWhereAndAsLargeAsItWasLeft)
{
    SKIP_WITHOUT_DISPLAY();
    std::string dir = runRemembering({30, 40, 450, 600, true});
    std::string settings = dir + "/w";
    EXPECT_EQ(lastFrameSize(dir), std::make_pair(450, 600));
    host::WindowPlace kept = host::WindowPlace::load(settings + "/window.txt");
    // Had the window been centred instead, it would be kept where it was centred.
    EXPECT_EQ(kept.x, 30);
    EXPECT_EQ(kept.y, 40);
}

} // namespace
