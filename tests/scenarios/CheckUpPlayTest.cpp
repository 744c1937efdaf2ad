/*
 * Plays the check-up scene from launch through the scenario runner and judges it by what the run
 * leaves behind. Each test builds one script of touches, waits and node dumps, runs it in a
 * temporary folder, and only after a zero exit code reads the trace and the dumps. One test times
 * the stethoscope alone by frames; the other uses all five tools for each patient and also
 * compares screenshots taken before, during and after. The waits must outlast the tools, since
 * nothing else in a script tells when one has finished.
 */
#include "engine/resources/Image.h"
#include "tests/scenarios/FrameScripts.h"
#include "tests/scenarios/PlayHelpers.h"
#include "tests/support/Paths.h"
#include "tests/support/PixelProbe.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using namespace framescripts;

// Each tool played by a finger as a child plays it: pressed in the bag and dragged onto the
// patient in one stroke, with time to finish and go back into the bag.
const char* const kStethoscope = "drag 80 91 449 135 1\n";
const char* const kThermometer = "drag 80 591 568 553 1\n";
const char* const kHeartbeat = "drag 80 425 240 157 1\n";
const char* const kBloodPressure = "drag 80 258 514 229 1\n";
// The exception to the single stroke: a tap on the machine first, and after a second each paddle
// is dragged on by itself.
const char* const kShock = "tap 80 744\nwait 1\ndrag 200 150 183 697 0.8\ndrag 600 150 584 714 0.8\n";

int countAt(const json& tree, const std::string& file, float x, float y)
{
    // Only the direct children of the root's first child are looked at, and a place matches within
    // half a point in x and in y.
    int count = 0;
    for (const json& child : tree["children"][0]["children"])
        count += child.value("file", "") == file && std::fabs(positionX(child) - x) < 0.5f &&
                 std::fabs(positionY(child) - y) < 0.5f;
    return count;
}

TEST(CheckUpPlay, TheStethoscopeFromTheBagToTheTickOnTheBoard)
{
    std::string dir = testsupport::makeTempDir("stethoscope-play");
    // The heart runs for 9 s in all (the 540 frames below) and starts before the drag is over, so
    // 12 s leave about 3 s for the way back into the bag before the board is opened.
    std::string script = launchToSelection() + selectionToPhase(1) + kStethoscope + "wait 12\n" +
                         "tap 655 312\nwait 1.6\n" + dumpTo(dir + "/board.json");
    auto run = testsupport::runScenario(script, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    auto beats = effectEvents(run.trace, "play", "Heartbeat.m4a");
    ASSERT_EQ(beats.size(), 1u);
    EXPECT_TRUE(beats[0].value("loop", false));
    auto presses = effectEvents(run.trace, "play", "button sound.mp3");
    ASSERT_GE(presses.size(), 3u) << "play, the card, the stethoscope, the small board";
    // Index 2 is the third press, the stethoscope's; one more button pressed on the way to the
    // scene would shift it.
    int press = presses[2]["frame"].get<int>();
    int beat = beats[0]["frame"].get<int>();
    EXPECT_GT(beat, press);
    EXPECT_LT(beat - press, 60) << "the heartbeat starts as the drag arrives on the marker";
    auto stops = effectEvents(run.trace, "stop", "Heartbeat.m4a");
    ASSERT_EQ(stops.size(), 1u);
    // At 60 frames a second, 6 s and 3 s make 9 x 60 = 540, and the count must be exact.
    EXPECT_EQ(stops[0]["frame"].get<int>() - beat, 540) << "6 s of beating and 3 s of healthy heart";

    json tree = readJson(dir + "/board.json");
    auto board = boardTicks(tree);
    ASSERT_EQ(board.size(), 14u);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(board[i]->value("visible", false), i == 4) << i;
    EXPECT_EQ(countAt(tree, "Cavitiy_Find_Particals.plist", 107, 220), 1) << "tick 4 sparkles";
    EXPECT_EQ(countAt(tree, "injury_complete_particle.plist", 655, 312), 1) << "the small board pulsed";
    EXPECT_EQ(countAt(tree, "sthethoscope_demo.png", 80, 91), 1) << "the stethoscope is back in the bag";
}

/// How many pixels within 25 points of (x, y) differ between two shots.
int changedAround(const engine::Image& a, const engine::Image& b, float x, float y)
{
    // The square is 51 by 51 pixels, so the result runs from 0 to 2601.
    int changed = 0;
    for (int dy = -25; dy <= 25; ++dy)
        for (int dx = -25; dx <= 25; ++dx)
        {
            int px = static_cast<int>(x) + dx, py = static_cast<int>(y) + dy;
            changed += differs(testsupport::pixelAtFromBottom(a, px, py), testsupport::pixelAtFromBottom(b, px, py));
        }
    return changed;
}

struct Shot
{
    // Also the first part of the screenshot's file name, so it must match the name the script
    // gives to shot().
    const char* name;
    int x, y; // a point the tool covers at that moment
};

/// The same play for each patient picked on the injury selection.
class CheckUpPlayByPatient : public ::testing::TestWithParam<int>
{
};

TEST_P(CheckUpPlayByPatient, AllFiveCheckUpsTickTheirFiveEntriesOnTheBoard)
{
    const std::string patient = std::to_string(GetParam());
    std::string dir = shotDir("tool-shots");
    std::string work = testsupport::makeTempDir("check-up-play");
    auto shot = [&](const std::string& name) { return screenshotTo(dir + "/" + name + "-" + patient + ".png"); };
    // The board is opened once before any tool is used, photographed and closed again, so that the
    // final board has a picture to be compared with.
    std::string script = launchToSelection() + pickPatient(GetParam()) + selectionToPhase(1) + "wait 1\n" +
                         shot("plain") + "tap 655 312\nwait 1.6\n" + shot("board-before") + "tap 664 866\nwait 1.5\n";
    // Each shot at the tool's most telling moment: the heart beating, the red line full, the trace
    // running, the cuff pumped up, the rays between the paddles.
    script += kStethoscope + std::string("wait 2.9\n") + shot("stethoscope") + "wait 8\n";
    // The waits before and after a shot together cover the tool's run: for the stethoscope 2.9 + 8
    // = 10.9 s against its 9 s. Shortening them can start the next drag while a tool is still at
    // work.
    script += kThermometer + std::string("wait 6.3\n") + shot("thermometer") + "wait 2\n";
    script += kHeartbeat + std::string("wait 3\n") + shot("heartbeat") + "wait 7.5\n";
    script += kBloodPressure + std::string("wait 5.4\n") + shot("blood-pressure") + "wait 5\n";
    script += kShock + std::string("wait 1\n") + shot("shock") + "wait 5\n";
    script += "tap 655 312\nwait 1.6\n" + shot("board") + dumpTo(work + "/board.json");
    auto run = testsupport::runScenario(script, work);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    json tree = readJson(work + "/board.json");
    auto board = boardTicks(tree);
    ASSERT_EQ(board.size(), 14u);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(board[i]->value("visible", false), i <= 4) << i;
    for (const char* sound : {"Heartbeat.m4a", "blood pressure_sound.mp3"})
        EXPECT_EQ(effectEvents(run.trace, "stop", sound).size(), 1u) << sound << " is stopped";
    EXPECT_EQ(effectEvents(run.trace, "play", "Injection point increase sound.mp3").size(), 6u);
    EXPECT_EQ(effectEvents(run.trace, "play", "electric shock.mp3").size(), 1u);
    EXPECT_EQ(effectEvents(run.trace, "play", "cheer.mp3").size(), 1u) << "the last check-up cheers, once";
    EXPECT_TRUE(effectEvents(run.trace, "stop", "cheer.mp3").empty()) << "and nothing cuts it short";

    engine::Image plain, before, after;
    ASSERT_TRUE(plain.loadFile(dir + "/plain-" + patient + ".png"));
    const Shot shots[] = {{"stethoscope", 239, 160},
                          {"thermometer", 632, 124},
                          {"heartbeat", 616, 143},
                          {"blood-pressure", 512, 302},
                          {"shock", 390, 770}};
    for (const Shot& s : shots)
    {
        SCOPED_TRACE(s.name);
        engine::Image image;
        ASSERT_TRUE(image.loadFile(dir + "/" + s.name + "-" + patient + ".png"));
        EXPECT_TRUE(
            differs(testsupport::pixelAtFromBottom(plain, s.x, s.y), testsupport::pixelAtFromBottom(image, s.x, s.y)));
    }
    // On the board, the first column's five rows gained their ticks; the rest did not change.
    ASSERT_TRUE(before.loadFile(dir + "/board-before-" + patient + ".png"));
    ASSERT_TRUE(after.loadFile(dir + "/board-" + patient + ".png"));
    // Entries fill the board by columns of five: entry 4 is column 0, row 4, and entry 13 is
    // column 2, row 3. More than 100 of the 2601 pixels must differ to count as a new tick, so a
    // few stray ones elsewhere do no harm.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(changedAround(before, after, kTickX[i / 5], kTickY[i % 5]) > 100, i <= 4) << i;
}

INSTANTIATE_TEST_SUITE_P(Patients, CheckUpPlayByPatient, ::testing::Values(1, 2, 3, 4));

} // namespace
