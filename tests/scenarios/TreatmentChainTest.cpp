/*
 * Plays whole scripted games and checks, from the recorded trace, which scenes follow each other
 * and by which transition. A test joins script pieces into one text, runs it with runScenario and
 * compares the scene events with a list built alongside the script. Two tests also have the script
 * write the scene tree to files in a temporary directory, which they read back after the run to
 * see which buttons are shown. The scripts depend on their waits: a tap sent before a scene or
 * panel has settled is lost or lands elsewhere, and the lists no longer agree.
 */
#include "tests/scenarios/FrameScripts.h"
#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace framescripts;
using testsupport::runScenario;

// One scene event of the trace. `from` is empty for the first scene, which replaces nothing, and
// the duration is in seconds, 0 when there is no transition.
struct SceneChange
{
    std::string from;
    std::string to;
    std::string transition;
    double duration;
};

std::string phaseName(int phase)
{
    return "CharacterPhase" + std::to_string(phase);
}

std::vector<SceneChange> changesOf(const testsupport::RunResult& run)
{
    std::vector<SceneChange> changes;
    for (const nlohmann::json& event : run.trace.ofType("scene"))
        changes.push_back({event["from"], event["to"], event["transition"], event["duration"].get<double>()});
    return changes;
}

// The size check ends only this helper, not the calling test, and keeps the loop from reading past
// the shorter list.
void expectChanges(const std::vector<SceneChange>& actual, const std::vector<SceneChange>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(actual[i].from, expected[i].from) << "change " << i;
        EXPECT_EQ(actual[i].to, expected[i].to) << "change " << i;
        EXPECT_EQ(actual[i].transition, expected[i].transition) << "change " << i;
        EXPECT_DOUBLE_EQ(actual[i].duration, expected[i].duration) << "change " << i;
    }
}

/// The changes that bring the selection into phase n.
void addEntry(std::vector<SceneChange>& changes, int phase)
{
    // Phase 5 has no card of its own: it is entered by card 4 and then the next button. So phase 3
    // adds one change, and phase 5 adds two, the page curl into phase 4 and the slide into phase
    // 5.
    int card = phase == 5 ? 4 : phase;
    changes.push_back({"InjurySelection", phaseName(card), "PageCurl", 1.0});
    if (phase == 5)
        changes.push_back({"CharacterPhase4", "CharacterPhase5", "MoveInFromRight", 1.0});
}

class TreatmentChainTest : public ::testing::Test
{
protected:
    std::string dir = testsupport::makeTempDir("chain");
};

TEST_F(TreatmentChainTest, NextLeadsThroughTheFivePhasesAndTheLastHasNone)
{
    std::string script = launchToSelection() + selectionToPhase(1);
    // Four presses of next lead from phase 1 to phase 5, with the panel opened anew in each scene.
    for (int phase = 1; phase <= 4; ++phase)
        script += openPanel() + tapPanel(NextY) + "wait 2\n";
    // Phase 5: the next and share slots are empty, so taps there change nothing.
    script += openPanel() + tapPanel(NextY) + "wait 1.5\n" + tapPanel(ShareY) + "wait 1.5\n";
    auto run = runScenario(script, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // Launch, selection, card and four presses of next make seven changes. A tap in phase 5 that
    // did lead somewhere would add an eighth and fail the size check.
    expectChanges(changesOf(run), {{"", "HelloWorld", "none", 0},
                                   {"HelloWorld", "InjurySelection", "none", 0},
                                   {"InjurySelection", "CharacterPhase1", "PageCurl", 1.0},
                                   {"CharacterPhase1", "CharacterPhase2", "PageCurl", 1.0},
                                   {"CharacterPhase2", "CharacterPhase3", "PageCurl", 1.0},
                                   {"CharacterPhase3", "CharacterPhase4", "PageCurl", 1.0},
                                   {"CharacterPhase4", "CharacterPhase5", "MoveInFromRight", 1.0}});
}

// One way of leaving a treatment scene, used in all five phases.
struct LeavingCase
{
    const char* name;
    /// What leaves the scene, and what brings the game back to the settled selection after it.
    std::string leave;
    // Differs by where the way out leads: home ends in the main menu, so its script must also tap
    // through to the selection, while the others only wait.
    std::string backToSelection;
    SceneChange change; // `from` is filled in per phase
    bool passesMainMenu;
};

TEST_F(TreatmentChainTest, HomeMenuAndBackLeaveEveryPhaseAsTheChainSays)
{
    const LeavingCase cases[] = {
        {"home",
         openPanel() + tapPanel(HomeY),
         "wait 2\ntap 402 292\nwait 3\n",
         {"", "HelloWorld", "PageCurl", 1.0},
         true},
        {"menu", openPanel() + tapPanel(MenuY), "wait 3.5\n", {"", "InjurySelection", "PageCurl", 0.5}, false},
        {"back key", "back\n", "wait 3\n", {"", "InjurySelection", "none", 0}, false},
    };
    // One run for each way of leaving, going through the five phases in turn. Home gives 2 changes
    // at launch, 6 for the entries (phase 5 counts twice), 5 for leaving and 5 from the main menu,
    // 18 in all; menu and back give 13.
    for (const LeavingCase& c : cases)
    {
        std::string script = launchToSelection();
        std::vector<SceneChange> expected = {{"", "HelloWorld", "none", 0},
                                             {"HelloWorld", "InjurySelection", "none", 0}};
        for (int phase = 1; phase <= 5; ++phase)
        {
            script += selectionToPhase(phase) + c.leave + c.backToSelection;
            addEntry(expected, phase);
            // A copy, because the case is used again for the next phase and its own `from` has to
            // stay empty.
            SceneChange leaving = c.change;
            leaving.from = phaseName(phase);
            expected.push_back(leaving);
            if (c.passesMainMenu)
                expected.push_back({"HelloWorld", "InjurySelection", "none", 0});
        }
        auto run = runScenario(script, dir);
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.stderrText;
        SCOPED_TRACE(c.name);
        expectChanges(changesOf(run), expected);
    }
}

TEST_F(TreatmentChainTest, PanelButtonsWaitAfterAReopeningUntilTheyHaveSettled)
{
    // Open (the buttons work at once after the build), close, open again: a tap on menu 1.0 s
    // after the reopening does nothing, one 2.0 s after it leaves for the injury selection.
    std::string script = launchToSelection() + selectionToPhase(1) + openPanel() + "tap 660 787\nwait 0.5\n" +
                         "tap 660 787\nwait 1\n" + tapPanel(MenuY) + "wait 1\n" + tapPanel(MenuY) + "wait 1\n";
    auto run = runScenario(script, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto scenes = run.trace.ofType("scene");
    // Launch, selection and card are the first three, so index 3 is the change that leaves. The
    // size alone would not tell which tap caused it; the frame checked below does.
    ASSERT_EQ(scenes.size(), 4u) << "the first tap on menu must not leave";
    EXPECT_EQ(scenes[3]["to"], "InjurySelection");
    // Frames of the script: 152 to the selection, 182 more to the card, 212 into the scene,
    // then open (2 + 60), close (2 + 30), reopen (released at frame 640), 60, a tap released at
    // 702 (buttons still off until 640 + 108), 60, a tap released at 764.
    EXPECT_EQ(scenes[3]["frame"], 764);
}

TEST_F(TreatmentChainTest, SoundButtonMutesAndRestoresTheWholeGame)
{
    // The first dump is taken after one press of the sound button and the second after another, so
    // the two files show the muted and the restored state of a single run.
    std::string script = launchToSelection() + selectionToPhase(2) + openPanel() + tapPanel(SoundY) + "wait 0.1\n" +
                         dumpTo(dir + "/muted.json") + tapPanel(SoundY) + "wait 0.1\n" + dumpTo(dir + "/sound.json");
    auto run = runScenario(script, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<std::pair<std::string, double>> volumes;
    for (const nlohmann::json& event : run.trace.ofType("volume"))
        volumes.emplace_back(event["channel"], event["value"].get<double>());
    // Also makes the step back by four below valid.
    ASSERT_GE(volumes.size(), 4u);
    // Volumes may be set earlier in the game as well. The last four are the two presses, each of
    // which sets music and then effects: 0, 0 and then 1, 1.
    volumes.erase(volumes.begin(), volumes.end() - 4);
    EXPECT_EQ(volumes[0], std::make_pair(std::string("music"), 0.0));
    EXPECT_EQ(volumes[1], std::make_pair(std::string("effects"), 0.0));
    EXPECT_EQ(volumes[2], std::make_pair(std::string("music"), 1.0));
    EXPECT_EQ(volumes[3], std::make_pair(std::string("effects"), 1.0));
    json mutedTree = readJson(dir + "/muted.json"), restoredTree = readJson(dir + "/sound.json");
    const json* muted = findMenuAt(mutedTree, 660, SoundY);
    const json* restored = findMenuAt(restoredTree, 660, SoundY);
    ASSERT_NE(muted, nullptr);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(buttonPicture(*muted), "sound-off_main.png");
    EXPECT_EQ(buttonPicture(*restored), "sound-on_main.png");
}

TEST_F(TreatmentChainTest, ShareIsNeverShownAndTheLastPhaseHidesNext)
{
    std::string script = launchToSelection();
    for (int phase = 1; phase <= 5; ++phase)
    {
        // One run visits the five phases and writes one file for each while the panel is open. The
        // back key then returns to the selection, where the next card can be tapped.
        script += selectionToPhase(phase) + openPanel() + dumpTo(dir + "/open" + std::to_string(phase) + ".json");
        script += "back\nwait 3\n";
    }
    auto run = runScenario(script, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    for (int phase = 1; phase <= 5; ++phase)
    {
        SCOPED_TRACE(phaseName(phase));
        json tree = readJson(dir + "/open" + std::to_string(phase) + ".json");
        const int shownY[] = {HomeY, MenuY, SoundY};
        for (int y : shownY)
        {
            const json* menu = findMenuAt(tree, 660, static_cast<float>(y));
            ASSERT_NE(menu, nullptr) << y;
            // Both must hold: a menu can be visible while the button in it is hidden, as with
            // share below.
            EXPECT_TRUE(menu->value("visible", false) && buttonVisible(*menu)) << y;
        }
        const json* next = findMenuAt(tree, 660, NextY);
        const json* share = findMenuAt(tree, 660, ShareY);
        // The next and share menus are in the tree even where they offer nothing, so they must be
        // found first; only the button inside is hidden.
        ASSERT_NE(next, nullptr);
        ASSERT_NE(share, nullptr);
        EXPECT_EQ(buttonVisible(*next), phase != 5);
        EXPECT_FALSE(buttonVisible(*share));
    }
}

} // namespace
