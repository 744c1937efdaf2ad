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

bool isCleared(std::uint32_t rgba)
{
    return (rgba & 0xffffff00u) == 0; // the window's plain black, where the game drew nothing
}

/// Points on the window's edges, sampled every few pixels, where the game drew nothing; on a
/// landscape window only the top and bottom edges of the box count, since the game may keep side
/// bars there.
int bareEdgePoints(const engine::Image& image, const Box& box)
{
    int bare = 0, w = image.getWidth(), h = image.getHeight();
    bool landscape = w * 4 > h * 3;
    for (int x = landscape ? box.left : 0; x < (landscape ? box.left + box.width : w); x += 3)
        bare += isCleared(image.pixelAt(x, 0)) + isCleared(image.pixelAt(x, h - 1));
    if (landscape)
        return bare;
    for (int y = 0; y < h; y += 3)
        bare += isCleared(image.pixelAt(0, y)) + isCleared(image.pixelAt(w - 1, y));
    return bare;
}

/// A run of the game for `frames` fixed steps in a window of `size`, its last frame's picture.
engine::Image fixedRunShot(const std::string& dir, const std::string& size, int frames)
{
    std::string shot = dir + "/" + size + ".png";
    std::string command = std::string("SDL_AUDIODRIVER=dummy '") + QUILLON_DESKTOP_EXE + "' --resources '" +
                          testsupport::resourceDir() + "' --writable '" + dir + "/w' --seed 3 --window " + size +
                          " --fixed-step --frames " + std::to_string(frames) + " --screenshot '" + shot + "'";
    engine::Image image;
    if (std::system(command.c_str()) == 0)
        image.loadFile(shot);
    return image;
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

TEST(DesktopLetterbox, AnyWindowShapeShowsTheGameToItsEdgesAndClicksLandOnTheirDesignPoints)
{
    if (!std::getenv("DISPLAY") || std::system("command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "needs a display and xdotool (the test command runs these under a virtual display)";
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
        ASSERT_EQ(game.close(), 0);

        engine::Image shot;
        ASSERT_TRUE(shot.loadFile(dir + "/window.png"));
        ASSERT_EQ(shot.getWidth(), width);
        ASSERT_EQ(shot.getHeight(), height);
        EXPECT_EQ(bareEdgePoints(shot, game.expectedBox()), 0) << "the window's plain black shows at its edge";
        EXPECT_TRUE(game.trace().isValid());
    }
}

TEST(DesktopLetterbox, TheBoxShowsWhatAWindowOfItsOwnShapeShows)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display (the test command runs these under a virtual one)";
    std::string dir = testsupport::makeTempDir("box-match");
    // Each window against one just the size of its box: 400 x 900 holds a 400 x 533 box 183
    // pixels from the bottom, 1000 x 500 a 375 x 500 box 312 pixels from the left.
    struct Case
    {
        const char *window, *box;
        int left, top;
    } cases[] = {{"400x900", "400x533", 0, 184}, {"1000x500", "375x500", 312, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.window);
        engine::Image shot = fixedRunShot(dir, c.window, 200), alone = fixedRunShot(dir, c.box, 200);
        ASSERT_GT(shot.getWidth(), 0);
        ASSERT_GT(alone.getWidth(), 0);
        int differing = 0;
        for (int y = 0; y < alone.getHeight(); ++y)
            for (int x = 0; x < alone.getWidth(); ++x)
            {
                std::uint32_t a = shot.pixelAt(x + c.left, y + c.top), b = alone.pixelAt(x, y);
                for (int shift = 8; shift < 32; shift += 8)
                    if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > 1)
                    {
                        ++differing;
                        break;
                    }
            }
        EXPECT_LE(differing, alone.getWidth() * alone.getHeight() / 10000) << "a pixel in 10000 may round otherwise";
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
