// The main menu and the injury selection, played through the scenario runner.

#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace
{

using nlohmann::json;
using testsupport::runScenario;

// Parses without exceptions: a missing or broken dump comes back as a discarded value instead of
// throwing here.
json readJson(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream buffer;
    buffer << file.rdbuf();
    return json::parse(buffer.str(), nullptr, false);
}

/// The first node (depth first) whose picture is `file`, or null.
const json* findByFile(const json& node, const std::string& file)
{
    if (node.value("file", "") == file)
        return &node;
    // The node is const, so indexing cannot add a missing key: each node searched must have a
    // "children" array, even if it is empty.
    for (const json& child : node["children"])
        if (const json* found = findByFile(child, file))
            return found;
    return nullptr;
}

// Collects the volume values set on one channel, in trace order, so a test can compare the whole
// history and not just the last value.
std::vector<double> volumes(const testsupport::TraceReader& trace, const std::string& channel)
{
    std::vector<double> values;
    for (const json& event : trace.ofType("volume"))
        if (event["channel"] == channel)
            values.push_back(event["value"].get<double>());
    return values;
}

class FrontEndTest : public ::testing::Test
{
protected:
    // The test framework builds a new fixture for each test, so each one gets its own directory
    // for traces and dumps.
    std::string dir = testsupport::makeTempDir("frontend");
};

TEST_F(FrontEndTest, TheSoundButtonMutesAndRestoresBothVolumesAndSwapsItsPicture)
{
    // One dump is taken after each press, so both pictures of the button can be checked from a
    // single run.
    auto run = runScenario("wait 2\ntap 664 88\nwait 0.2\ndump " + dir + "/muted.json\ntap 664 88\nwait 0.2\ndump " +
                               dir + "/unmuted.json\n",
                           dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The first press sets 0 and the second 1. Comparing the full list also rules out extra volume
    // changes in between.
    EXPECT_EQ(volumes(run.trace, "music"), (std::vector<double>{0, 1}));
    EXPECT_EQ(volumes(run.trace, "effects"), (std::vector<double>{0, 1}));
    EXPECT_EQ(run.trace.ofType("effect").size(), 2u) << "each press clicks, also the one that mutes";
    json muted = readJson(dir + "/muted.json"), unmuted = readJson(dir + "/unmuted.json");
    EXPECT_NE(findByFile(muted, "sound-off_main.png"), nullptr);
    EXPECT_EQ(findByFile(muted, "sound-on_main.png"), nullptr);
    EXPECT_NE(findByFile(unmuted, "sound-on_main.png"), nullptr);
}

TEST_F(FrontEndTest, MutedStaysMutedAcrossBackgroundAndReturn)
{
    auto run = runScenario("wait 2\ntap 664 88\nwait 0.2\nbackground\nwait 1\nforeground\nwait 0.5\n", dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The single 0 comes from the press. A return to the foreground that restored the volume would
    // add a second entry.
    EXPECT_EQ(volumes(run.trace, "music"), (std::vector<double>{0}));
    EXPECT_EQ(volumes(run.trace, "effects"), (std::vector<double>{0}));
}

TEST_F(FrontEndTest, TappingTheTitleWhileItDropsSnapsItIntoPlaceAndWobbles)
{
    // At 0.5 s the title is still dropping from y 1300 towards 652.
    auto run =
        runScenario("wait 0.3\ndump " + dir + "/dropping.json\ntap 411 1000\ndump " + dir + "/tapped.json\n", dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    json dropping = readJson(dir + "/dropping.json"), tapped = readJson(dir + "/tapped.json");
    const json* before = findByFile(dropping, "quillon.png");
    ASSERT_NE(before, nullptr);
    float yBefore = (*before)["position"][1].get<float>();
    // The script taps at y 1000, so the title must still be high up for the tap to land on it.
    ASSERT_GT(yBefore, 900.0f) << "the tap must hit the title where it is at that moment";
    const json* after = findByFile(tapped, "quillon.png");
    ASSERT_NE(after, nullptr);
    // JSON numbers compare by value, so a dumped 411.0 equals the 411 here. No wait stands between
    // tap and dump, so this is the place the title jumps to, before the wobble has run on.
    EXPECT_EQ((*after)["position"], json::parse("[411,672]"));
    EXPECT_EQ((*after)["actions"], 1) << "the wobble replaces the drop";
    ASSERT_EQ(run.trace.ofType("effect").size(), 1u);
    EXPECT_EQ(run.trace.ofType("effect")[0]["file"], "button sound.mp3");
}

TEST_F(FrontEndTest, TapsOutsideTheTitleAndTheCardsPlayNothing)
{
    // The first tap misses on the main menu and the second presses play. The last two fall beside
    // the cards, after 3.5 s in which they have arrived.
    auto run =
        runScenario("wait 3\ntap 100 300\nwait 0.2\ntap 402 292\nwait 3.5\ntap 384 1000\ntap 384 500\nwait 1\n", dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto effects = run.trace.ofType("effect");
    ASSERT_EQ(effects.size(), 1u) << "only the play button clicks";
    // Scene event 0 is the main menu and event 1 the change to the cards. Equal frames show that
    // the one sound belongs to the press that changed the scene.
    EXPECT_EQ(effects[0]["frame"], run.trace.ofType("scene")[1]["frame"]);
}

TEST_F(FrontEndTest, TheHospitalBesideThePlayButtonPlaysToo)
{
    // It stands on the far hill right of the play button, door and cross drawn like a button.
    for (const char* point : {"628 224", "575 320", "690 215"})
    {
        // Adds the tapped point to a failure message, as all three runs share the same checks.
        SCOPED_TRACE(point);
        auto run = runScenario(std::string("wait 2.5\ntap ") + point + "\nwait 0.5\n", dir);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        auto scenes = run.trace.ofType("scene");
        // The launch into the main menu counts as the first scene event, so one successful tap
        // gives two.
        ASSERT_EQ(scenes.size(), 2u);
        EXPECT_EQ(scenes[1]["to"], "InjurySelection");
        EXPECT_EQ(run.trace.ofType("effect").size(), 1u) << "with the play button's sound";
    }
}

TEST_F(FrontEndTest, TheBackButtonOfTheCardsLeadsToTheMainMenuAsTheBackKeyDoes)
{
    auto run = runScenario("wait 2.5\ntap 402 292\nwait 3\ndump " + dir + "/cards.json\ntap 70 960\nwait 0.5\n", dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    json cards = readJson(dir + "/cards.json");
    EXPECT_NE(findByFile(cards, "back.png"), nullptr);
    auto scenes = run.trace.ofType("scene");
    // Main menu, cards, main menu again: the last event is the one the back button caused.
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(scenes[2]["from"], "InjurySelection");
    EXPECT_EQ(scenes[2]["to"], "HelloWorld");
    EXPECT_EQ(scenes[2]["transition"], "none");
}

TEST_F(FrontEndTest, EveryEntryOfTheMainMenuSendsOneScreenHit)
{
    // Play, back, play, back: the main menu is entered three times. Nothing listens on the
    // endpoint; the hits are still sent and their failure only logged.
    auto run = runScenario("wait 2.5\ntap 402 292\nwait 0.5\nback\nwait 2.5\ntap 402 292\nwait 0.5\nback\nwait 1\n",
                           dir, "--analytics-endpoint http://127.0.0.1:9 --analytics-property UA-00000000-1");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    int helloHits = 0, selectionHits = 0;
    for (const json& event : run.trace.ofType("http"))
    {
        std::string url = event.value("url", "");
        // Other http events, such as a failed reply, must not be counted as further hits.
        if (event.value("event", "") != "request")
            continue;
        // The comparison adds 1 or 0. The & on both sides makes the whole parameter value match,
        // not just a part of it.
        helloHits += url.find("&cd=HelloWorld&") != std::string::npos;
        selectionHits += url.find("&cd=InjurySelection&") != std::string::npos;
    }
    // One hit for the launch and one for each of the two returns; the cards are entered twice.
    EXPECT_EQ(helloHits, 3);
    EXPECT_EQ(selectionHits, 2);
    auto scenes = run.trace.ofType("scene");
    ASSERT_EQ(scenes.size(), 5u);
    EXPECT_EQ(scenes[2]["from"], "InjurySelection");
    EXPECT_EQ(scenes[2]["to"], "HelloWorld");
    EXPECT_EQ(scenes[2]["transition"], "none");
}

TEST_F(FrontEndTest, ACardCanBeChosenBeforeItHasArrived)
{
    // Card 1 starts at x -207 and slides to 207 from 0.6 s on; at 1.5 s it is on screen but moving.
    auto run = runScenario("wait 2.5\ntap 402 292\nwait 1.4\ndump " + dir + "/moving.json\n", dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    json moving = readJson(dir + "/moving.json");
    const json* card = findByFile(moving, "phase1.png");
    ASSERT_NE(card, nullptr);
    float x = (*card)["position"][0].get<float>(), y = (*card)["position"][1].get<float>();
    // One running action shows that the card has not come to rest, without which the test would
    // prove nothing about early taps.
    ASSERT_EQ((*card)["actions"], 1) << "still arriving";
    std::ostringstream script;
    // The second run repeats the waits and the play tap of the first, so at the same moment the
    // card is again where the dump found it. The tap takes the place of the dump.
    script << "wait 2.5\ntap 402 292\nwait 1.4\ntap " << x << " " << y << "\nwait 0.1\n";
    auto chosen = runScenario(script.str(), dir);
    auto logs = chosen.trace.logTexts();
    std::ostringstream point;
    // Six fixed decimals match the format of the logged point: 207 has to read 207.000000.
    point.setf(std::ios::fixed);
    point.precision(6);
    point << x << " " << y;
    EXPECT_NE(std::find(logs.begin(), logs.end(), point.str()), logs.end()) << "the touch-ended log line";
    auto effects = chosen.trace.ofType("effect");
    ASSERT_EQ(effects.size(), 2u) << "play, then the card";
}

TEST_F(FrontEndTest, ASecondCardWhileTheyLeaveChangesThePhaseButNotTheMoment)
{
    // Card 1, then 0.3 s later (the cards wait 0.4 s before leaving) card 3.
    auto run = runScenario("wait 2.5\ntap 402 292\nwait 3.5\ntap 207 709\nwait 0.3\ntap 555 709\nwait 2\n", dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto effects = run.trace.ofType("effect");
    ASSERT_GE(effects.size(), 3u); // play, card 1, card 3 (then the new scene's own sounds)
    EXPECT_EQ(effects[2]["file"], "button sound.mp3");
    // The frame of the first card's click is the start from which the departure is measured.
    int firstCardFrame = effects[1]["frame"];
    auto scenes = run.trace.ofType("scene");
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(scenes[2]["to"], "CharacterPhase3");
    EXPECT_EQ(scenes[2]["transition"], "PageCurl");
    EXPECT_EQ(scenes[2]["duration"], 1);
    // At 60 frames a second, 1.5 s is 90 frames. Had the second card restarted the wait, the
    // change would come at least 18 frames later, for the 0.3 s between the taps.
    EXPECT_EQ(scenes[2]["frame"], firstCardFrame + 90) << "1.5 s after the first card, not the second";
}

} // namespace
