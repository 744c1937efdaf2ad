/*
 * Plays the same script twice, once drawing only what changed and once with --full-redraw, and
 * demands equal pictures throughout. Each run writes one hash per presented frame to a file, and
 * the test compares the two files line by line. Scripts come from a file of scenes or from
 * toolSession(), which works through the tools.
 */
#include "tests/scenarios/FrameScripts.h"
#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace framescripts;

// A file that cannot be opened gives an empty list; the test's check on the number of frames
// catches that.
std::vector<std::string> readLines(const std::string& path)
{
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// A missing file gives an empty string, which the test rejects before it runs anything.
std::string readFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

/// Every check-up tool; back to the cards, into phase 4 and on to phase 5, where the cast is
/// painted and the medicine spooned: particles, grids, masks and painting into render targets.
std::string toolSession()
{
    // The pieces form one continuous session, each starting on the screen where the last one
    // ended, so their order and waits matter.
    std::string script = launchToSelection() + selectionToPhase(1);
    for (const char* tool : {"drag 80 91 449 135 1\nwait 10\n", "drag 80 591 568 553 1\nwait 6\n",
                             "drag 80 425 240 157 1\nwait 6\n", "drag 80 258 514 229 1\nwait 6\n",
                             "tap 80 744\nwait 1\ndrag 200 150 183 697 0.8\ndrag 600 150 584 714 0.8\nwait 3\n"})
        script += tool;
    script += "back\nwait 3\n" + selectionToPhase(4) + "tap 385 490\nwait 1\ndrag 333 480 333 540 0.3\nwait 1.5\n";
    script += openPanel() + tapPanel(NextY) + "wait 3\n";
    // The last gesture is spelled out as down, move and up because the spoon must rest at the
    // mouth, (554, 384), for 1.2 s before it is let go.
    script += "tap 375 781\nwait 1.6\ntap 465 775\nwait 0.3\ndrag 260 330 500 330 0.5\nwait 0.3\n"
              "drag 300 420 460 260 0.5\nwait 2\ntap 375 781\nwait 1.6\ndown 565 150\nmove 560 250\n"
              "move 554 384\nwait 1.2\nup 554 384\nwait 2\n";
    return script;
}

struct Session
{
    const char* name;
    std::string script;
    const char* window; // the frame's size; the box sits centred and scenes draw to the edges
};

// The parameter is an index into the test's list of sessions, whose scripts are put together only
// when the test runs.
class PartialRedraw : public testing::TestWithParam<int>
{
};

std::vector<std::string> presentedFrames(const Session& session, const char* mode)
{
    std::string dir = testsupport::makeTempDir(std::string(session.name) + "-" + mode);
    std::string hashes = dir + "/frames.txt";
    std::string arguments = std::string(mode) + " --window " + session.window + " --frame-hashes '" + hashes + "'";
    auto run = testsupport::runScenario(session.script, dir, arguments);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    return readLines(hashes);
}

// Each frame presented while drawing only what changed is, byte for byte, the frame drawn whole.
TEST_P(PartialRedraw, PresentsTheSamePicturesAsFullRedrawsEveryFrame)
{
    std::string everyScene = readFile(testsupport::testSourceDir() + "/../bench/scene/scenes.play");
    Session sessions[] = {{"every-scene", everyScene, "768x1024"},
                          {"every-tool", toolSession(), "768x1024"},
                          {"every-scene-wide", everyScene, "1200x800"}};
    const Session& session = sessions[GetParam()];
    ASSERT_FALSE(session.script.empty());
    std::vector<std::string> partial = presentedFrames(session, "");
    std::vector<std::string> full = presentedFrames(session, "--full-redraw");
    // Two runs that broke off early could agree with each other, so a real length is required
    // first.
    ASSERT_GT(full.size(), 1000u);
    ASSERT_EQ(partial.size(), full.size());
    for (std::size_t i = 0; i < full.size(); ++i)
        ASSERT_EQ(partial[i], full[i]) << "frame " << i + 1 << " of " << session.name;
}

// The values must match the places in the sessions array; a number beyond its end would read
// outside it.
INSTANTIATE_TEST_SUITE_P(Sessions, PartialRedraw, testing::Values(0, 1, 2));

} // namespace
