#include "engine/resources/Image.h"
#include "tests/scenarios/FrameScripts.h"
#include "tests/support/Paths.h"
#include "tests/support/PixelProbe.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{

using namespace framescripts;

/// Every treatment scene as it stands, with its panel open and (but phase 4) with its board open.
/// The shots go to $QUILLON_FRAME_SHOTS when that is set, so a person can look at them.
std::string shotsScript(const std::string& dir)
{
    std::string script = launchToSelection();
    for (int phase = 1; phase <= 5; ++phase)
    {
        std::string name = dir + "/phase" + std::to_string(phase);
        script += selectionToPhase(phase) + "wait 1.5\n" + screenshotTo(name + ".png");
        script += openPanel() + screenshotTo(name + "-panel.png") + "tap 660 787\nwait 1.5\n";
        if (phase != 4)
            script += "tap 655 312\nwait 1.6\n" + screenshotTo(name + "-board.png") + "tap 664 866\nwait 1\n";
        script += "back\nwait 3\n";
    }
    return script;
}

bool differs(engine::Color4B a, engine::Color4B b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
}

TEST(TreatmentShots, EveryPhaseDrawsItsOpenPanelAndItsOpenBoard)
{
    const char* wanted = std::getenv("QUILLON_FRAME_SHOTS");
    std::string dir = wanted ? wanted : testsupport::makeTempDir("shots");
    auto run = testsupport::runScenario(shotsScript(dir), testsupport::makeTempDir("shots-run"));
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    for (int phase = 1; phase <= 5; ++phase)
    {
        SCOPED_TRACE(phase);
        std::string name = dir + "/phase" + std::to_string(phase);
        engine::Image plain, panel, board;
        ASSERT_TRUE(plain.loadFile(name + ".png"));
        ASSERT_TRUE(panel.loadFile(name + "-panel.png"));
        // The home, menu and sound buttons are drawn over what was there; the fifth slot stays empty.
        for (int y : {HomeY, MenuY, SoundY})
            EXPECT_TRUE(
                differs(testsupport::pixelAtFromBottom(plain, 660, y), testsupport::pixelAtFromBottom(panel, 660, y)))
                << y;
        EXPECT_FALSE(differs(testsupport::pixelAtFromBottom(plain, 660, ShareY + 30),
                             testsupport::pixelAtFromBottom(panel, 660, ShareY + 30)));
        if (phase == 4)
            continue;
        ASSERT_TRUE(board.loadFile(name + "-board.png"));
        // The board covers the middle, and the blocker dims the scene around it.
        EXPECT_TRUE(
            differs(testsupport::pixelAtFromBottom(plain, 384, 400), testsupport::pixelAtFromBottom(board, 384, 400)));
        engine::Color4B outside = testsupport::pixelAtFromBottom(plain, 20, 20);
        engine::Color4B dimmed = testsupport::pixelAtFromBottom(board, 20, 20);
        EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, outside.r + outside.g + outside.b);
    }
}

} // namespace
