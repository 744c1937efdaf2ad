// A finger reported far outside the window (a driver's glitch, a script's point) must be harmless
// in every treatment scene: the whole number the scenes keep of the touch's x has a range, and a
// float past it has no such number. Under the sanitizer build a cast that overflows aborts the run.

#include "tests/scenarios/FrameScripts.h"
#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace framescripts;

// Strokes from each bag slot and from the open floor, out to points past the int range and back.
const char* const kFarStrokes = "drag 80 91 1e10 135 0.1\n"
                                "drag 80 258 -1e10 229 0.1\n"
                                "drag 80 425 3e9 -3e9 0.1\n"
                                "drag 80 591 -3e38 553 0.1\n"
                                "down 384 512\nmove 1e12 512\nmove 384 512\nmove -1e12 512\nup 1e12 512\n"
                                "wait 1\n";

TEST(FarTouch, EveryTreatmentSceneTakesAFingerFarOffTheWindow)
{
    for (int phase = 1; phase <= 5; ++phase)
    {
        SCOPED_TRACE(phase);
        std::string dir = testsupport::makeTempDir("far-touch");
        auto run = testsupport::runScenario(launchToSelection() + selectionToPhase(phase) + kFarStrokes, dir);
        EXPECT_EQ(run.exitCode, 0) << run.stderrText;
        auto scenes = run.trace.ofType("scene");
        ASSERT_FALSE(scenes.empty());
        EXPECT_EQ(scenes.back().value("to", ""), "CharacterPhase" + std::to_string(phase));
    }
}

} // namespace
