// Play under a view zoom: the scene is drawn squeezed towards the top edge, and a finger on what
// is drawn must reach it; a report that arrives while the scene changes reaches the new scene.

#include "tests/scenarios/FrameScripts.h"
#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

using namespace framescripts;

// "zoom 50" asks for a vertical scale of 51 %, about the top edge.
const char* const kZoom = "zoom 50\n";
constexpr float kZoomScale = 0.51f;

/// Where a point of the layer is drawn under the zoom.
std::string drawnAt(float x, float y)
{
    return std::to_string(x) + " " + std::to_string(1024 - (1024 - y) * kZoomScale);
}

/// From launch to the settled injury selection, with the play button tapped where it is drawn.
std::string zoomedLaunchToSelection()
{
    return std::string(kZoom) + "wait 2.5\ntap " + drawnAt(402, 292) + "\nwait 3\n";
}

std::vector<std::string> scenesShown(const testsupport::TraceReader& trace)
{
    std::vector<std::string> names;
    for (const auto& event : trace.ofType("scene"))
        names.push_back(event.value("to", ""));
    return names;
}

int effectsPlayed(const testsupport::TraceReader& trace, const std::string& file, int fromFrame)
{
    int count = 0;
    for (const auto& event : trace.ofType("effect"))
        count += event.value("action", "") == "play" && event.value("file", "") == file &&
                 event["frame"].get<int>() >= fromFrame;
    return count;
}

TEST(ViewZoomPlay, EachDrawnCardOpensItsOwnPhase)
{
    const float cards[4][2] = {{207, 709}, {207, 298}, {555, 709}, {555, 298}};
    for (int n = 1; n <= 4; ++n)
    {
        SCOPED_TRACE(n);
        std::string dir = testsupport::makeTempDir("zoom-card");
        std::string script =
            zoomedLaunchToSelection() + "tap " + drawnAt(cards[n - 1][0], cards[n - 1][1]) + "\nwait 3.5\n";
        auto run = testsupport::runScenario(script, dir);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        std::vector<std::string> scenes = scenesShown(run.trace);
        ASSERT_FALSE(scenes.empty());
        EXPECT_EQ(scenes.back(), "CharacterPhase" + std::to_string(n));
    }
}

TEST(ViewZoomPlay, TheMainMenuTitleAnswersWhereItIsDrawn)
{
    // The title's box is 490 to 850 unzoomed, 752 to 935 drawn; the play button stands nearer the middle.
    struct Case
    {
        float y;
        int sounds;
    };
    for (Case c : {Case{900, 1}, Case{600, 0}})
    {
        SCOPED_TRACE(c.y);
        std::string dir = testsupport::makeTempDir("zoom-title");
        auto run = testsupport::runScenario(
            std::string(kZoom) + "wait 2.5\ntap 150 " + std::to_string(c.y) + "\nwait 0.1\n", dir);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_EQ(effectsPlayed(run.trace, "button sound.mp3", 151), c.sounds) << "sounds of the tap";
    }
}

TEST(ViewZoomPlay, TheStethoscopeIsPlayedWhereTheBagAndThePatientAreDrawn)
{
    std::string dir = testsupport::makeTempDir("zoom-stethoscope");
    std::string script = zoomedLaunchToSelection() + "tap " + drawnAt(207, 709) + "\nwait 3.5\n" + "drag " +
                         drawnAt(80, 91) + " " + drawnAt(449, 135) + " 1\nwait 1\n";
    auto run = testsupport::runScenario(script, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(scenesShown(run.trace).back(), "CharacterPhase1");
    EXPECT_EQ(effectsPlayed(run.trace, "Heartbeat.m4a", 0), 1) << "the chest piece reached the marker";
}

TEST(ViewZoomPlay, AReportDuringTheSceneChangeReachesTheNewScene)
{
    std::string dir = testsupport::makeTempDir("zoom-transition");
    // The card leaves for 1.5 s, then the page turns for 1 s: the report comes half-way through.
    std::string script =
        launchToSelection() + "tap 207 709\nwait 2\n" + kZoom + "wait 2\n" + dumpTo(dir + "/phase.json");
    auto run = testsupport::runScenario(script, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(scenesShown(run.trace).back(), "CharacterPhase1");
    json tree = readJson(dir + "/phase.json");
    ASSERT_TRUE(tree.is_object());
    const json& layer = tree["children"][0];
    EXPECT_EQ(layer.value("class", ""), "CharacterPhase1");
    EXPECT_NEAR(layer["scale"][1].get<float>(), kZoomScale, 1e-4);
}

} // namespace
