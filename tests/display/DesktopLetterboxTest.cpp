/*
 * Runs the desktop game in windows of several shapes and checks that the picture keeps its 3:4
 * shape between black borders and that clicks reach the design points they were meant for.
 * Position is checked twice: by the touch the game logs, and by the lit area of its last
 * screenshot against expectedBox. A second test starts the game directly with unusable window
 * sizes and checks only the size of the picture.
 */
#include "engine/resources/Image.h"
#include "tests/display/DesktopGame.h"
#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using Box = testsupport::DesktopGame::Box;

/// The part of the picture that is not the plain black border.
Box shownArea(const engine::Image& image)
{
    // The bounds start inside out, so the first lit pixel sets all four. A wholly black picture
    // leaves them so and gives negative sizes.
    int left = image.getWidth(), right = -1, top = image.getHeight(), bottom = -1;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if ((image.pixelAt(x, y) & 0xffffff00u) != 0)
            {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return {left, top, right - left + 1, bottom - top + 1};
}

using testsupport::DesktopGame;
using testsupport::sceneIs;

/// The injury selection logs where each touch ended, in design points.
std::vector<std::pair<float, float>> touchEnds(const testsupport::TraceReader& trace)
{
    std::vector<std::pair<float, float>> out;
    for (const std::string& text : trace.logTexts())
    {
        float x = 0, y = 0;
        char rest = 0;
        // The %c matches only if something follows the second number, so just lines of exactly two
        // numbers count: "100 120" gives 2, while "100 120 x" gives 3.
        if (std::sscanf(text.c_str(), "%f %f%c", &x, &y, &rest) == 2)
            out.emplace_back(x, y);
    }
    return out;
}

TEST(DesktopLetterbox, AnyWindowShapeShowsTheGameAt3By4AndClicksLandOnTheirDesignPoints)
{
    if (!std::getenv("DISPLAY") || std::system("command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "needs a display and xdotool (the test command runs these under a virtual display)";
    // One window is too wide, one too tall and one exactly 3:4, so the borders fall at the sides,
    // above and below, or nowhere.
    for (auto [width, height] : std::vector<std::pair<int, int>>{{1000, 500}, {400, 900}, {768, 1024}})
    {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        std::string dir = testsupport::makeTempDir("letterbox");
        DesktopGame::Options options;
        options.width = width;
        options.height = height;
        DesktopGame game(dir, options);
        ASSERT_TRUE(game.hasWindow()) << "no window appeared";
        // Play, on the main menu; then a point on the floor of the injury selection.
        ASSERT_TRUE(game.clickUntil(402, 292, [](const auto& t) { return sceneIs(t, "InjurySelection"); }));
        ASSERT_TRUE(game.clickUntil(100, 120, [](const auto& t) { return !touchEnds(t).empty(); }));
        auto [x, y] = touchEnds(game.trace()).front();
        // A window pixel is up to 2 design points at these sizes; the click is rounded to one.
        EXPECT_NEAR(x, 100, 2.5);
        EXPECT_NEAR(y, 120, 2.5);
        // The game is closed before the screenshot is loaded, because it writes its last frame on
        // the way out.
        ASSERT_EQ(game.close(), 0);

        engine::Image shot;
        ASSERT_TRUE(shot.loadFile(dir + "/window.png"));
        ASSERT_EQ(shot.getWidth(), width);
        ASSERT_EQ(shot.getHeight(), height);
        // For 1000 x 500 the expected box is 375 x 500 at left 312. One pixel is allowed for
        // rounding at the edges.
        Box shown = shownArea(shot), expected = game.expectedBox();
        EXPECT_NEAR(shown.width, expected.width, 1);
        EXPECT_NEAR(shown.height, expected.height, 1);
        EXPECT_NEAR(shown.left, expected.left, 1);
        EXPECT_NEAR(shown.top, expected.top, 1);
        EXPECT_TRUE(game.trace().isValid());
    }
}

TEST(DesktopLetterbox, WindowsTooSmallOrTooFlatToPlayInAreMadeLarger)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display (the test command runs these under a virtual one)";
    std::string dir = testsupport::makeTempDir("small-window");
    // The first size is too small both ways. The second is wide enough but far too flat, so height
    // has to be checked by itself.
    for (const char* size : {"1x1", "2000x60"})
    {
        SCOPED_TRACE(size);
        std::string command = std::string("SDL_AUDIODRIVER=dummy '") + QUILLON_DESKTOP_EXE + "' --resources '" +
                              testsupport::resourceDir() + "' --writable '" + dir + "/w' --window " + size +
                              " --fixed-step --frames 2 --screenshot '" + dir + "/window.png'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        engine::Image shot;
        ASSERT_TRUE(shot.loadFile(dir + "/window.png"));
        EXPECT_GE(shot.getWidth(), 240);
        EXPECT_GE(shot.getHeight(), 320);
    }
}

} // namespace
