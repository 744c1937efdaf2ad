/*
 * Plays the fourth card from launch through the scenario runner and judges the play by what the
 * run leaves behind. One script string holds the launch, the touches and two node-tree dumps, one
 * on each side of the touches. The trace then tells which sounds were played, and the second dump
 * tells where the thorn ended.
 */
#include "tests/scenarios/FrameScripts.h"
#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>

namespace
{

using namespace framescripts;

// Counts the node itself and then its subtree. The match is by substring, so "injury_complete"
// finds any picture name that contains it; a node with no file reads as an empty name, and one
// with no children ends the recursion.
int countFile(const json& node, const std::string& text)
{
    int found = node.value("file", "").find(text) != std::string::npos;
    for (const json& child : node.value("children", json::array()))
        found += countFile(child, text);
    return found;
}

TEST(GermsAndThornsPlay, FromTheFourthCardATapPopsAGermAndAPullBinsAThorn)
{
    std::string dir = testsupport::makeTempDir("germs-play");
    // Small germ 2 alone under (385, 490); thorn 5 pulled straight up from its foot.
    std::string script = launchToSelection() + selectionToPhase(4) + dumpTo(dir + "/before.json") +
                         "tap 385 490\nwait 1\ndrag 333 480 333 540 0.3\nwait 1.5\n" + dumpTo(dir + "/after.json");
    // The drag climbs 60 points in 0.3 s, 18 frames at about 3.3 points each. Small steps matter,
    // since a thorn that jumps past its pull-out height stays in.
    auto run = testsupport::runScenario(script, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    json before = readJson(dir + "/before.json");
    for (const char* absent : {"injury_complete", "playarea_right.png", "setting_close.png"})
        EXPECT_EQ(countFile(before, absent), 0) << absent;
    const json* bin = findByFile(before, "playarea_dustbin_Part_bottom.png");
    ASSERT_TRUE(bin);
    EXPECT_FLOAT_EQ(positionY(*bin), 95) << "the bin has risen";
    EXPECT_EQ(countFile(before, "playarea_fork.png"), 6);

    int pops = 0, ouches = 0;
    for (const auto& event : run.trace.ofType("effect"))
    {
        pops += event.value("file", "") == "small_gems_remove.mp3";
        ouches += event.value("file", "") == "ouch_sound2 BOY.mp3";
    }
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(ouches, 1);

    json after = readJson(dir + "/after.json");
    int hiddenThorns = 0;
    std::function<void(const json&)> walk = [&](const json& node)
    {
        // A hidden thorn counts only if it also stands at the bin's spot, so one hidden elsewhere
        // does not pass for a binned one.
        if (node.value("file", "") == "playarea_fork.png" && !node.value("visible", true))
            hiddenThorns += positionX(node) == 170 && positionY(node) == 180;
        for (const json& child : node.value("children", json::array()))
            walk(child);
    };
    walk(after);
    EXPECT_EQ(hiddenThorns, 1) << "the thorn went into the bin";
}

} // namespace
