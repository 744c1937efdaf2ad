/*
 * Compares the picture in the desktop game's window with the headless runner's picture of the same
 * start scene. Both are written as PNG files into one temporary folder, then loaded and compared
 * in shrunk form. Without a display the test is skipped.
 */
#include "engine/resources/Image.h"
#include "tests/support/Paths.h"
#include "tests/support/PixelProbe.h"
#include "tests/support/TraceReader.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace
{

TEST(DesktopWindow, ShowsTheSameSceneAsTheHeadlessRunner)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display (the test command runs these under a virtual one)";
    std::string dir = testsupport::makeTempDir("display");
    auto headless = testsupport::runScenario("wait 0.5\nscreenshot " + dir + "/headless.png\n", dir);
    ASSERT_EQ(headless.exitCode, 0) << headless.stderrText;

    // Thirty fixed steps equal the scenario's wait of 0.5 s at 60 steps a second, so both pictures
    // show the same moment.
    std::string command = std::string("SDL_AUDIODRIVER=dummy '") + QUILLON_DESKTOP_EXE + "' --resources '" +
                          testsupport::resourceDir() + "' --writable '" + dir +
                          "/w' --seed 1 --fixed-step --frames 30 --screenshot '" + dir + "/window.png' 2> '" + dir +
                          "/desktop.log'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    engine::Image a, b;
    ASSERT_TRUE(a.loadFile(dir + "/headless.png"));
    ASSERT_TRUE(b.loadFile(dir + "/window.png"));
    // Portrait at 3:4 and the design stretched over the whole window.
    EXPECT_NEAR(static_cast<double>(b.getWidth()) / b.getHeight(), 0.75, 0.01);
    EXPECT_LT(testsupport::shrunkDifference(a, b), 4.0) << "mean difference per channel of the shrunk pictures";
}

} // namespace
