/*
 * Compares the desktop window's picture with the headless runner's picture of the same opening
 * scene. The two can differ in size and in fine detail, so both are shrunk to one grid of mean
 * colours, and the average difference between the grids is what must stay small.
 */
#include "engine/resources/Image.h"
#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace
{

/// The picture shrunk to `w` x `h` cells, each the mean colour of its area.
std::vector<double> cells(const engine::Image& image, int w, int h)
{
    std::vector<double> out(static_cast<size_t>(w) * h * 3, 0.0);
    std::vector<int> counts(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            // The row is rounded down before it is multiplied by w, so the order of the operations
            // matters. In a 768 x 1024 picture on a 24 x 32 grid, pixel (100, 500) is in row 15
            // and column 3, which is cell 363.
            size_t cell = static_cast<size_t>(y * h / image.getHeight() * w + x * w / image.getWidth());
            std::uint32_t p = image.pixelAt(x, y);
            // Takes the top three bytes, one for each colour, and leaves out the lowest.
            for (int c = 0; c < 3; ++c)
                out[cell * 3 + c] += (p >> (24 - 8 * c)) & 0xff;
            ++counts[cell];
        }
    // There are three values to a cell, hence i / 3. A picture smaller than the grid leaves some
    // cells without pixels, and the max keeps those from dividing by zero.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] /= std::max(1, counts[i / 3]);
    return out;
}

TEST(DesktopWindow, ShowsTheSameSceneAsTheHeadlessRunner)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display (the test command runs these under a virtual one)";
    std::string dir = testsupport::makeTempDir("display");
    auto headless = testsupport::runScenario("wait 0.5\nscreenshot " + dir + "/headless.png\n", dir);
    ASSERT_EQ(headless.exitCode, 0) << headless.stderrText;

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
    std::vector<double> ca = cells(a, 24, 32), cb = cells(b, 24, 32);
    double difference = 0;
    for (size_t i = 0; i < ca.size(); ++i)
        difference += std::fabs(ca[i] - cb[i]);
    difference /= static_cast<double>(ca.size());
    EXPECT_LT(difference, 4.0) << "mean difference per channel of the shrunk pictures";
}

} // namespace
