#include "tests/scenarios/FrameScripts.h"
#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace framescripts;

/// The effects played after the last press of the bag button.
std::vector<std::string> playedAfterTheBagClosed(const testsupport::TraceReader& trace)
{
    std::vector<std::string> files;
    for (const json& event : trace.ofType("effect"))
    {
        if (event["file"] == "Medical Box.m4a")
            files.clear();
        else if (event["action"] == "play")
            files.push_back(event["file"]);
    }
    return files;
}

// With the bag closed its tool pictures wait hidden just under the bag button; a touch there
// must start none of them.
TEST(ClosedBag, ATouchUnderTheBagButtonStartsNoHiddenTool)
{
    for (int phase = 1; phase <= 3; ++phase)
    {
        SCOPED_TRACE(phase);
        std::string dir = testsupport::makeTempDir("closedbag");
        std::string script = launchToSelection() + selectionToPhase(phase) + "tap 82 860\nwait 1.5\n" +
                             "down 80 778\nwait 0.3\n" + dumpTo(dir + "/closed.json") + "up 80 778\n";
        auto run = testsupport::runScenario(script, dir);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_EQ(playedAfterTheBagClosed(run.trace), std::vector<std::string>{});
        json closed = readJson(dir + "/closed.json");
        const json* settings = findMenuAt(closed, 660, 787);
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE(buttonVisible(*settings)) << "no tool came out to hide it";
    }
}

} // namespace
