#include "tests/scenarios/FrameScripts.h"
#include "tests/scenarios/PlayHelpers.h"
#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace framescripts;

struct Point
{
    float x, y;
};

// Where the phase 2 tools work, as a child would find them on the head.
const Point kWater[8] = {{317, 742}, {389, 733}, {283, 688}, {460, 699},
                         {350, 612}, {465, 610}, {305, 520}, {463, 523}};
const Point kTrash[13] = {{412, 575}, {260, 701}, {423, 805}, {264, 534}, {499, 697}, {361, 709}, {311, 786},
                          {362, 803}, {435, 511}, {336, 510}, {235, 646}, {505, 638}, {288, 645}};

std::string line(const char* command, float x, float y)
{
    std::ostringstream out;
    out << command << ' ' << x << ' ' << y << '\n';
    return out.str();
}

/// The syringe from the bag onto the target, then the plunger pushed home, with a look at the push.
std::string injection(const std::string& shot)
{
    std::string script = line("down", 80, 744);
    for (int k = 1; k <= 40; ++k)
        script += line("move", 80 + (450 - 80) * k / 40.0f, 744 + (690 - 744) * k / 40.0f);
    script += line("up", 450, 690) + "wait 0.5\n" + line("down", 348, 830);
    for (int k = 1; k <= 14; ++k)
    {
        script += line("move", 348 + 2.0f * k, 830 - 6.0f * k);
        if (k == 7)
            script += shot;
    }
    return script + line("up", 376, 746) + "wait 2\n";
}

/// A tool from its slot over every water patch in turn, `rounds` times, the finger held at `reach`
/// from the part of the tool that works; a look after `shotRound` rounds.
std::string sweep(float slotY, Point reach, int rounds, int shotRound, const std::string& shot)
{
    std::string script = line("down", 80, slotY);
    for (int round = 0; round < rounds; ++round)
    {
        for (const Point& patch : kWater)
            script += line("move", patch.x - reach.x, patch.y - reach.y);
        if (round == shotRound)
            script += shot;
    }
    return script + line("up", 300, 500) + "wait 1.5\n";
}

/// The vacuum resting over each piece until it is in, with a look at the first pieces flying in.
std::string vacuum(const std::string& shot)
{
    std::string script = line("down", 80, 258);
    for (int k = 0; k < 13; ++k)
    {
        script += line("move", kTrash[k].x - 105, kTrash[k].y - 205);
        script += k == 0 ? "wait 1.15\n" + shot + "wait 0.3\n" : "wait 1.45\n";
    }
    return script + line("up", 200, 400) + "wait 2\n";
}

std::vector<int> effectFrames(const testsupport::TraceReader& trace, const std::string& action, const std::string& file)
{
    std::vector<int> frames;
    for (const json& event : effectEvents(trace, action, file))
        frames.push_back(event["frame"].get<int>());
    return frames;
}

/// The same play for each patient picked on the injury selection.
class BrainCleaningPlay : public ::testing::TestWithParam<int>
{
};

TEST_P(BrainCleaningPlay, AllFourTreatmentsTickFiveToEightAndTheCheckUpsTickStays)
{
    std::string dir = shotDir("brain-shots");
    std::string work = testsupport::makeTempDir("brain-play");
    const int patient = GetParam();
    auto shot = [&](const std::string& name)
    { return screenshotTo(dir + "/phase2-" + name + "-" + std::to_string(patient) + ".png"); };
    // The stethoscope in the check-up first, then next into the brain cleaning.
    std::string script = launchToSelection() + pickPatient(patient) + selectionToPhase(1) +
                         "drag 80 91 449 135 1\nwait 12\n" + openPanel() + tapPanel(NextY) + "wait 3\n" + shot("plain");
    script += injection(shot("injection"));
    script += sweep(591, {143, 47}, 70, 30, shot("spray"));
    script += sweep(425, {85, 85}, 90, 6, shot("dryer"));
    script += vacuum(shot("vacuum"));
    script += "tap 655 312\nwait 1.6\n" + shot("board") + dumpTo(work + "/board.json");
    auto run = testsupport::runScenario(script, work);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(effectEvents(run.trace, "play", "cheer.mp3").size(), 1u) << "the scene's last treatment cheers, once";
    EXPECT_TRUE(effectEvents(run.trace, "stop", "cheer.mp3").empty()) << "and nothing cuts it short";

    json tree = readJson(work + "/board.json");
    auto board = boardTicks(tree);
    ASSERT_EQ(board.size(), 14u);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(board[i]->value("visible", false), i >= 4 && i <= 8) << i;

    // The sting makes the patient say ouch, the girl in her own voice.
    EXPECT_EQ(effectFrames(run.trace, "play", patient == 3 ? "ouch_sound2 GIRL.mp3" : "ouch_sound2 BOY.mp3").size(),
              1u);
    EXPECT_EQ(effectFrames(run.trace, "play", patient == 3 ? "ouch_sound2 BOY.mp3" : "ouch_sound2 GIRL.mp3").size(),
              0u);
    // Each loop sounds from its tool's pick to its release (the dryer's: to the last patch dry).
    for (const char* loop : {"wash_sound.mp3", "dryer_sound.mp3", "vacuum cleaner.mp3"})
    {
        SCOPED_TRACE(loop);
        auto plays = effectFrames(run.trace, "play", loop);
        auto stops = effectFrames(run.trace, "stop", loop);
        ASSERT_EQ(plays.size(), 1u);
        ASSERT_EQ(stops.size(), 1u);
        EXPECT_GT(stops[0], plays[0]);
    }
    auto vacuumPlays = effectFrames(run.trace, "play", "vacuum cleaner.mp3");
    auto vacuumStops = effectFrames(run.trace, "stop", "vacuum cleaner.mp3");
    EXPECT_NEAR(vacuumStops[0] - vacuumPlays[0], 13 * 88 + 1, 3) << "thirteen rests of about 1.45 s";
}

INSTANTIATE_TEST_SUITE_P(Patients, BrainCleaningPlay, ::testing::Values(1, 2, 3, 4));

} // namespace
