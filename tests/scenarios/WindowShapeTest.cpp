// A tall window shows each scene to its edges around the 768 x 1024 box, and the box itself is
// drawn exactly as in a window of the design's own shape.

#include "engine/resources/Image.h"
#include "tests/scenarios/FrameScripts.h"
#include "tests/support/Paths.h"
#include "tests/support/PixelProbe.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using framescripts::NextY;
using framescripts::openPanel;
using framescripts::tapPanel;
constexpr int TallHeight = 1664; // a 9:19.5 phone at the design's own scale
constexpr int Above = (TallHeight - 1024) / 2;

/// QUILLON_WINDOW_SHOTS names a folder to keep the pictures in, for people to look at.
std::string shotFolder(const std::string& name)
{
    const char* wanted = std::getenv("QUILLON_WINDOW_SHOTS");
    return wanted && *wanted ? std::string(wanted) : testsupport::makeTempDir(name);
}

struct Shot
{
    std::string name;
    bool still; // nothing moves between the two runs' frames: the box must match pixel for pixel
};

/// Every scene and full-window layer, and a frame of each kind of scene change.
std::string tour(const std::string& dir, std::vector<Shot>& shots)
{
    auto shot = [&](const std::string& name, bool still = true)
    {
        shots.push_back({name, still});
        return "screenshot " + dir + "/" + name + ".png\n";
    };
    std::string next = openPanel() + tapPanel(NextY);
    std::string script = "wait 3\n" + shot("menu") + "tap 402 292\nwait 3\n" + shot("selection");
    script += "tap 207 709\nwait 2\n" + shot("page-curl", false) + "wait 3\n" + shot("phase1");
    script += "tap 596 842\nwait 1\n" + shot("light-overlay") + "tap 690 880\nwait 1.5\n";
    script +=
        next + "wait 4\n" + shot("phase2") + next + "wait 4\n" + shot("phase3") + "dump " + dir + "/phase3.json\n";
    // A bandaid carried from the bag onto the first wound opens the picker.
    script += "down 80 591\nmove 80 750\nmove 80 900\nmove 447 900\nmove 447 800\nmove 447 711\nup 447 711\n"
              "wait 0.9\n" +
              shot("bandaid-picker");
    script += "tap 255 640\nwait 1.5\n" + next + "wait 4\n" + shot("phase4");
    script += next + "wait 0.5\n" + shot("move-in", false) + "wait 3.5\n" + shot("phase5");
    script += "tap 375 781\nwait 1.6\n" + shot("colouring-view");
    return script;
}

bool isBackground(engine::Color4B c)
{
    return c.r < 8 && c.g < 8 && c.b < 8; // the frame's clear colour: black
}

/// Pixels on the window's four edges that show no scene, only the cleared frame.
int bareEdgePixels(const engine::Image& image)
{
    int bare = 0, w = image.getWidth(), h = image.getHeight();
    for (int x = 0; x < w; x += 3)
        bare += isBackground(testsupport::pixelAt(image, x, 0)) + isBackground(testsupport::pixelAt(image, x, h - 1));
    for (int y = 0; y < h; y += 3)
        bare += isBackground(testsupport::pixelAt(image, 0, y)) + isBackground(testsupport::pixelAt(image, w - 1, y));
    return bare;
}

/// Pixels of the design box that differ between the tall shot and the design-shaped one by more
/// than the last bit that rounding in another projection may flip on a scaled picture's edge.
int boxPixelsDiffering(const engine::Image& tall, const engine::Image& design)
{
    auto near = [](engine::Color4B a, engine::Color4B b)
    { return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1; };
    int differing = 0;
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 768; ++x)
            differing += !near(testsupport::pixelAt(tall, x, y + Above), testsupport::pixelAt(design, x, y));
    return differing;
}

TEST(WindowShape, ATallWindowShowsEverySceneToItsEdgesAndTheBoxAsInTheDesignShape)
{
    std::string tallDir = shotFolder("window-tall"), designDir = testsupport::makeTempDir("window-design");
    std::vector<Shot> shots, designShots;
    std::string work = testsupport::makeTempDir("window-work");
    auto tall = testsupport::runScenario(tour(tallDir, shots), work,
                                         "--writable " + work + " --window 768x" + std::to_string(TallHeight));
    ASSERT_EQ(tall.exitCode, 0) << tall.stderrText;
    auto design = testsupport::runScenario(tour(designDir, designShots), work, "--writable " + work);
    ASSERT_EQ(design.exitCode, 0) << design.stderrText;
    EXPECT_EQ(tall.trace.ofType("scene").size(), design.trace.ofType("scene").size());
    EXPECT_EQ(tall.trace.ofType("scene").size(), 7u) << "the tour reaches every scene";

    // The x-ray machine waits above the window, as far above its top as above the box's.
    for (auto [dir, top] : {std::pair{tallDir, 1024 + Above}, std::pair{designDir, 1024}})
    {
        const framescripts::json tree = framescripts::readJson(dir + "/phase3.json");
        const framescripts::json* machine = framescripts::findByFile(tree, "X_ray.png");
        ASSERT_NE(machine, nullptr);
        EXPECT_FLOAT_EQ((*machine)["position"][1].get<float>(), top + 176.0f);
    }

    for (const Shot& shot : shots)
    {
        SCOPED_TRACE(shot.name);
        engine::Image tallShot, designShot;
        ASSERT_TRUE(tallShot.loadFile(tallDir + "/" + shot.name + ".png"));
        ASSERT_TRUE(designShot.loadFile(designDir + "/" + shot.name + ".png"));
        ASSERT_EQ(tallShot.getHeight(), TallHeight);
        EXPECT_EQ(bareEdgePixels(tallShot), 0) << "the cleared frame shows at the window's edge";
        if (shot.still)
        {
            EXPECT_EQ(boxPixelsDiffering(tallShot, designShot), 0);
        }
    }
}

} // namespace
