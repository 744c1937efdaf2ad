// The four patients through the scenario runner: picked on the injury selection by their faces,
// each is the patient of every scene that follows, drawn with its own pictures at its own places.

#include "tests/scenarios/FrameScripts.h"
#include "tests/scenarios/PlayHelpers.h"
#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <set>
#include <string>

namespace
{

using namespace framescripts;

struct Point
{
    float x, y;
};

/// Where each patient's brain-top hair stands in phases 2 to 4, and its cast in phase 5.
const Point kHair[4] = {{374, 632}, {370, 605}, {370, 601}, {369, 602}};
const Point kCast[4] = {{375, 781}, {387, 772}, {418, 803}, {342, 776}};
// The faces stand 140 apart in one row at y 54. Like the tables above, this one is indexed with
// the patient's number less one, so patient 3 is at 454.
const float kFaceX[4] = {174, 314, 454, 594};

/// Every node of a dump, depth first (the nodes themselves, so that pointers to them stay valid).
void eachNode(const json& node, const std::function<void(const json&)>& visit)
{
    visit(node);
    if (node.contains("children"))
        for (const json& child : node["children"])
            eachNode(child, visit);
}

/// The patient numbers in the names of the patient pictures a dump shows ("char3_face.png",
/// "char_3_body.png", "brain_top_char_3_ear.png", "char_03_shock-indicator.png"), leaving out the
/// two pictures every patient shares under patient 1's name.
std::set<int> patientsShown(const json& tree)
{
    // Group 2 is the patient's number: the optional underscore and zero let "char3_", "char_3_"
    // and "char_03_" all give 3.
    static const std::regex name("^(brain_top_)?char_?0?([1-9])_.*");
    std::set<int> shown;
    eachNode(tree,
             [&](const json& node)
             {
                 std::string file = node.value("file", "");
                 std::smatch match;
                 if (file != "char1_line.png" && file != "brain_top_char_1_plaster.png" &&
                     std::regex_match(file, match, name))
                     shown.insert(std::stoi(match[2]));
             });
    return shown;
}

/// The first node whose picture's name starts with `prefix`, or null.
const json* findByPrefix(const json& tree, const std::string& prefix)
{
    // The pointer leads into the tree passed in and is good only as long as that tree lives.
    const json* found = nullptr;
    eachNode(tree,
             [&](const json& node)
             {
                 // rfind from position 0 can only match at the start, which makes it a prefix
                 // test. The walk goes on to the last node, so the check of found keeps the first
                 // match from being overwritten.
                 if (!found && node.value("file", "").rfind(prefix, 0) == 0)
                     found = &node;
             });
    return found;
}

void expectAt(const json* node, Point at, const std::string& what)
{
    // A missing node ends only this function; the test that called it goes on to its next check.
    ASSERT_TRUE(node) << what;
    EXPECT_NEAR(positionX(*node), at.x, 0.5f) << what;
    EXPECT_NEAR(positionY(*node), at.y, 0.5f) << what;
}

std::string next()
{
    // The 3.5 s give the scene change time to finish before the caller's next dump.
    return openPanel() + tapPanel(NextY) + "wait 3.5\n";
}

class FourPatients : public ::testing::TestWithParam<int>
{
};

TEST_P(FourPatients, PickedByTheFaceTheyGreetAndAreThePatientOfEveryScene)
{
    const int patient = GetParam();
    const std::string n = std::to_string(patient);
    std::string dir = testsupport::makeTempDir("four-patients");
    auto dump = [&](const std::string& name) { return dumpTo(dir + "/" + name + ".json"); };
    // One run covers all five scenes: the first is entered from the selection, the other four by
    // the panel's next button, with a dump in each.
    std::string script = launchToSelection() + pickPatient(patient) + dump("picked") + selectionToPhase(1) +
                         dump("phase1") + next() + dump("phase2") + next() + dump("phase3") + next() + dump("phase4") +
                         next() + dump("phase5");
    auto run = testsupport::runScenario(script, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    auto greetings = effectEvents(run.trace, "play", "patient_hello_" + n + ".mp3");
    EXPECT_EQ(greetings.size(), 1u) << "the patient greets in its own voice";
    // Greeting events of any patient and any action count here, so a total of 1 also rules out
    // another patient's voice.
    int voices = 0;
    for (const json& event : run.trace.ofType("effect"))
        voices += event.value("file", "").rfind("patient_hello_", 0) == 0;
    EXPECT_EQ(voices, 1);

    json picked = readJson(dir + "/picked.json");
    const json* ring = findByFile(picked, "patient_pick_ring.png");
    expectAt(ring, {kFaceX[patient - 1], 54}, "the ring marks the chosen face");
    for (int k = 1; k <= 4; ++k)
    {
        // The digit keeps the ring's picture out, and the prefix takes whichever picture the face
        // shows at that moment.
        const json* face = findByPrefix(picked, "patient_pick_" + std::to_string(k));
        ASSERT_TRUE(face) << k;
        // A face left small has scale 0.8, as the last test checks, so 0.85 tells it from the
        // chosen one.
        EXPECT_EQ((*face)["scale"][0].get<float>() > 0.85f, k == patient) << "only the chosen face stands out";
    }

    for (const char* phase : {"phase1", "phase2", "phase3", "phase4", "phase5"})
    {
        SCOPED_TRACE(phase);
        json tree = readJson(dir + "/" + phase + ".json");
        // Equal sets mean that this patient is shown and no other; a scene with no patient
        // pictures at all fails too.
        EXPECT_EQ(patientsShown(tree), std::set<int>{patient});
    }
    json phase1 = readJson(dir + "/phase1.json");
    for (const std::string& part : {"char" + n + "_face.png", "char_" + n + "_body.png", "char" + n + "_hair.png"})
        EXPECT_TRUE(findByFile(phase1, part)) << part;
    // Each dump read here is a temporary that lives until the whole statement ends, so the pointer
    // found in it is still good inside expectAt(). Keeping that pointer in a variable for later
    // would leave it dangling.
    for (const char* phase : {"phase2", "phase3", "phase4"})
        expectAt(findByPrefix(readJson(dir + "/" + phase + ".json"), "brain_top_char_" + n + "_hair_"),
                 kHair[patient - 1], std::string(phase) + " hair");
    expectAt(findByFile(readJson(dir + "/phase5.json"), "PlasterHead1.png"), kCast[patient - 1], "the cast");
}

TEST(FourPatients, TheChosenPatientStaysForTheNextSeriesFromTheMainMenu)
{
    std::string dir = testsupport::makeTempDir("patient-stays");
    // Patient 3 into the check-up, home to the main menu, play again, the second card.
    std::string script = launchToSelection() + pickPatient(3) + selectionToPhase(1) + openPanel() + tapPanel(HomeY) +
                         "wait 2.5\n" + launchToSelection() + dumpTo(dir + "/again.json") + selectionToPhase(2) +
                         dumpTo(dir + "/phase2.json");
    auto run = testsupport::runScenario(script, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    // The second visit to the selection picks nobody, so a ring at index 2, x 454, comes from the
    // choice made before.
    expectAt(findByFile(readJson(dir + "/again.json"), "patient_pick_ring.png"), {kFaceX[2], 54}, "ring");
    EXPECT_EQ(patientsShown(readJson(dir + "/phase2.json")), std::set<int>{3});
}

TEST(FourPatients, APickWhileAnotherGreetsLeavesThatOneStillAndSmall)
{
    std::string dir = testsupport::makeTempDir("second-pick");
    // The tap at x 314 picks patient 2, and patient 4 is picked only 0.2 s later, to fall within
    // the first greeting.
    std::string script = launchToSelection() + "tap 314 54\nwait 0.2\n" + pickPatient(4) + dumpTo(dir + "/picked.json");
    auto run = testsupport::runScenario(script, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    json picked = readJson(dir + "/picked.json");
    const json* second = findByPrefix(picked, "patient_pick_2");
    ASSERT_TRUE(second);
    // The exact name matters here, where the prefix alone would accept another picture of the same
    // face.
    EXPECT_EQ(second->value("file", ""), "patient_pick_2.png");
    EXPECT_NEAR((*second)["scale"][0].get<float>(), 0.8f, 0.001f);
    EXPECT_EQ(effectEvents(run.trace, "play", "patient_hello_2.mp3").size(), 1u);
    EXPECT_EQ(effectEvents(run.trace, "play", "patient_hello_4.mp3").size(), 1u);
    expectAt(findByFile(picked, "patient_pick_ring.png"), {kFaceX[3], 54}, "ring");
}

INSTANTIATE_TEST_SUITE_P(Patients, FourPatients, ::testing::Values(1, 2, 3, 4));

} // namespace
