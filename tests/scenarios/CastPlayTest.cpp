// A play of the last scene through the scenario runner, as a person would replay it: paint the
// cast, put the painting on, give the three sips of medicine, open the board. Screenshots of the
// view with a painting, the painted cast on the patient and the spoon at the mouth go to
// $QUILLON_TOOL_SHOTS when that is set, so a person can look at them.

#include "engine/resources/Image.h"
#include "tests/scenarios/FrameScripts.h"
#include "tests/scenarios/PlayHelpers.h"
#include "tests/support/Paths.h"
#include "tests/support/PixelProbe.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

namespace
{

using namespace framescripts;

int count(const testsupport::TraceReader& trace, const std::string& type, const std::string& key,
          const std::string& value)
{
    int n = 0;
    for (const auto& event : trace.ofType(type))
        n += event.value(key, "") == value ? 1 : 0;
    return n;
}

/// Red strokes across the large cast, one of them through a corner of its box outside the outline.
const char* const kPainting = "tap 465 775\nwait 0.3\n"
                              "drag 260 330 500 330 0.5\nwait 0.3\n"
                              "drag 300 420 460 260 0.5\nwait 0.3\n"
                              "drag 100 500 140 500 0.2\nwait 2\n";

/// The spoon from the bottle to the mouth (the syrup hangs 173 left of and 64 below the finger),
/// held still for 1.2 s, then let go.
std::string sip(const std::string& shot)
{
    return "down 565 150\nmove 560 250\nmove 554 384\nwait 0.5\n" + shot + "wait 0.7\nup 554 384\nwait 0.5\n";
}

/// Where each patient's cast stands on the head (its own place and size), and a point on it that
/// the red painting covers once the cast is put on.
struct CastProbe
{
    int x, y;
};
const CastProbe kRedOnTheCast[4] = {{375, 757}, {387, 748}, {418, 776}, {342, 749}};

/// The same play for each patient picked on the injury selection.
class CastPlay : public ::testing::TestWithParam<int>
{
};

TEST_P(CastPlay, PaintTheCastPutItOnAndGiveTheMedicineForTickThirteen)
{
    std::string dir = shotDir("cast-shots");
    std::string work = testsupport::makeTempDir("cast-play");
    const int patient = GetParam();
    auto shot = [&](const std::string& name)
    { return screenshotTo(dir + "/" + name + "-" + std::to_string(patient) + ".png"); };
    std::string script =
        launchToSelection() + pickPatient(patient) + selectionToPhase(5) + "wait 1\n" + shot("cast-plain");
    script += "tap 375 781\nwait 1.6\n" + std::string(kPainting) + shot("cast-view-painted");
    script += "tap 384 110\nwait 1.6\n" + shot("cast-on-patient");
    script += sip(shot("medicine-at-mouth")) + sip("") + sip("") + "wait 1.5\n";
    script += "tap 655 312\nwait 1.6\n" + shot("cast-board") + dumpTo(work + "/board.json");
    auto run = testsupport::runScenario(script, work, "--writable " + work);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(effectEvents(run.trace, "play", "cheer.mp3").size(), 1u) << "the scene's last treatment cheers, once";
    EXPECT_TRUE(effectEvents(run.trace, "stop", "cheer.mp3").empty()) << "and nothing cuts it short";

    EXPECT_EQ(count(run.trace, "file", "name", "Save_Temp.png"), 1);
    EXPECT_EQ(count(run.trace, "effect", "file", "Cyrup Sip.mp3"), 3);
    engine::Image saved;
    ASSERT_TRUE(saved.loadFile(work + "/Save_Temp.png"));
    EXPECT_EQ(saved.getWidth(), 576);

    // The board shows tick 13 (third column, fourth row) and no other.
    json tree = readJson(work + "/board.json");
    int shown = 0;
    for (const json& child : tree["children"][0]["children"])
        if (child.value("file", "") == "playarea_right.png" && child.value("visible", false))
        {
            ++shown;
            EXPECT_NEAR(positionX(child), 502, 0.5f);
            EXPECT_NEAR(positionY(child), 346, 0.5f);
        }
    EXPECT_EQ(shown, 1);

    // On the patient's head the cast now wears the red of bottle 4.
    engine::Image plain, painted;
    ASSERT_TRUE(plain.loadFile(dir + "/cast-plain-" + std::to_string(patient) + ".png"));
    ASSERT_TRUE(painted.loadFile(dir + "/cast-on-patient-" + std::to_string(patient) + ".png"));
    engine::Color4B red{233, 31, 36, 255};
    const CastProbe& at = kRedOnTheCast[patient - 1];
    EXPECT_FALSE(testsupport::colorNear(testsupport::pixelAtFromBottom(plain, at.x, at.y), red, 40));
    EXPECT_TRUE(testsupport::colorNear(testsupport::pixelAtFromBottom(painted, at.x, at.y), red, 40));
}

INSTANTIATE_TEST_SUITE_P(Patients, CastPlay, ::testing::Values(1, 2, 3, 4));

} // namespace
