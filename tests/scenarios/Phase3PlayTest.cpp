#include "engine/resources/Image.h"
#include "tests/scenarios/FrameScripts.h"
#include "tests/scenarios/PlayHelpers.h"
#include "tests/support/Paths.h"
#include "tests/support/PixelProbe.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace framescripts;

std::string rub(Point at, int moves)
{
    std::ostringstream out;
    for (int n = 0; n < moves; ++n)
        out << "move " << at.x + (n % 2 ? 2 : -2) << " " << at.y << "\n";
    return out.str();
}

const Point kMarkers[6] = {{449, 835}, {328, 842}, {272, 770}, {420, 765}, {312, 675}, {460, 690}};
const Point kStains[4] = {{321, 650}, {455, 760}, {294, 495}, {456, 595}};

/// Six holes: the dropper carried onto each marker and its bulb tapped; a shot while the fourth
/// drop falls.
std::string dropper(const std::string& shot)
{
    std::string script = "down 80 744\n";
    Point from{80, 744};
    for (int hole = 0; hole < 6; ++hole)
    {
        Point marker = kMarkers[hole];
        if (hole > 0)
            script += "down " + std::to_string(from.x) + " " + std::to_string(from.y) + "\n";
        script += movesTo(from, marker) + "up " + std::to_string(marker.x) + " " + std::to_string(marker.y) + "\n";
        // The bulb hangs below the point it was carried by.
        from = {marker.x, marker.y - 40};
        script += "tap " + std::to_string(from.x) + " " + std::to_string(from.y) + "\n";
        // The hole closes 0.9 s after the tap; the marker then takes 0.4 s to reach the next hole.
        script += hole == 3 ? "wait 0.35\n" + shot + "wait 1.05\n" : std::string("wait 1.4\n");
    }
    return script + "wait 1\n";
}

std::string cotton(const std::string& shot)
{
    std::string script = "down 80 425\n" + movesTo({80, 425}, kStains[0]);
    for (int i = 0; i < 4; ++i)
    {
        if (i > 0)
            script += movesTo(kStains[i - 1], kStains[i]);
        script += rub(kStains[i], 52);
        if (i == 2)
            script += shot;
    }
    return script + "up 456 595\nwait 1.5\n";
}

/// The red vessel and then the blue one stretched in one touch begun left of both upper parts.
std::string xray(const std::string& viewShot, const std::string& repairShot)
{
    std::string script = "tap 80 258\nwait 3.5\n" + viewShot + "down 200 900\n" + movesTo({200, 900}, {278, 745});
    for (int n = 1; n <= 28; ++n)
        script += "move " + std::to_string(278 + 4 * n) + " 745\n";
    script += "wait 0.5\n" + repairShot + movesTo({390, 745}, {216, 650});
    for (int n = 1; n <= 30; ++n)
        script += "move " + std::to_string(216 + 4 * n) + " 650\n";
    return script + "up 336 650\nwait 3\n";
}

int effectCount(const testsupport::TraceReader& trace, const std::string& action, const std::string& file)
{
    return static_cast<int>(effectEvents(trace, action, file).size());
}

/// The same play for each patient picked on the injury selection.
class WoundCarePlay : public ::testing::TestWithParam<int>
{
};

TEST_P(WoundCarePlay, AllFourTreatmentsTickNineToTwelveAndTheCheckUpsTickStays)
{
    std::string dir = shotDir("wound-care-shots");
    std::string work = testsupport::makeTempDir("wound-care-play");
    const std::string patient = std::to_string(GetParam());
    auto shot = [&](const std::string& name) { return screenshotTo(dir + "/phase3-" + name + "-" + patient + ".png"); };
    // The stethoscope in phase 1 first, then next, next into wound care.
    std::string script = launchToSelection() + pickPatient(GetParam()) + selectionToPhase(1) +
                         "drag 80 91 449 135 1\nwait 12\n" + openPanel() + tapPanel(NextY) + "wait 3.5\n" +
                         openPanel() + tapPanel(NextY) + "wait 3.5\n" + shot("plain");
    script += dropper(shot("dropper"));
    // Six bandaids, a design each.
    script += bandaids({0, 2, 4, 1, 3, 5}, {1, 4, 7, 0, 3, 6}, shot("bandaid"), shot("picker"));
    script += cotton(shot("cotton"));
    script += xray(shot("xray"), shot("vessel"));
    script += shot("done") + "tap 655 312\nwait 1.6\n" + shot("board") + dumpTo(work + "/board.json");
    auto run = testsupport::runScenario(script, work);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(effectEvents(run.trace, "play", "cheer.mp3").size(), 1u) << "the scene's last treatment cheers, once";
    EXPECT_TRUE(effectEvents(run.trace, "stop", "cheer.mp3").empty()) << "and nothing cuts it short";

    auto scenes = run.trace.ofType("scene");
    ASSERT_GE(scenes.size(), 5u);
    EXPECT_EQ(scenes[4].value("to", ""), "CharacterPhase3");
    EXPECT_EQ(effectCount(run.trace, "play", "drop_sound.mp3"), 6);
    EXPECT_EQ(effectCount(run.trace, "play", "bandaid add.mp3"), 6);
    EXPECT_EQ(effectCount(run.trace, "play", "vessele_repair_sound.mp3"), 2);

    json tree = readJson(work + "/board.json");
    auto board = boardTicks(tree);
    ASSERT_EQ(board.size(), 14u);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(board[i]->value("visible", false), i == 4 || (i >= 9 && i <= 12)) << i;

    // Each shot shows its tool where it works: the dropper's bulb where it was tapped over hole 3,
    // the bandaid over wound 4, the picker's plate, the cotton on stain 3, the x-ray machine over
    // the head.
    struct Probe
    {
        const char* name;
        int x, y;
    };
    const Probe probes[] = {{"dropper", 420, 725}, {"bandaid", 385, 505}, {"picker", 383, 520},
                            {"cotton", 294, 520},  {"xray", 377, 420},    {"vessel", 400, 673}};
    engine::Image plain;
    ASSERT_TRUE(plain.loadFile(dir + "/phase3-plain-" + patient + ".png"));
    for (const Probe& probe : probes)
    {
        SCOPED_TRACE(probe.name);
        engine::Image image;
        ASSERT_TRUE(image.loadFile(dir + "/phase3-" + probe.name + "-" + patient + ".png"));
        EXPECT_TRUE(differs(testsupport::pixelAtFromBottom(plain, probe.x, probe.y),
                            testsupport::pixelAtFromBottom(image, probe.x, probe.y)));
    }
}

INSTANTIATE_TEST_SUITE_P(Patients, WoundCarePlay, ::testing::Values(1, 2, 3, 4));

} // namespace
