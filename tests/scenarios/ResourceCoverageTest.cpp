// Plays the states that random play reaches only now and then, so that every file they read is
// in the scene resource list (the runner's reads are checked against it after each run): every
// bandaid design, the lamp switched on and off and the sound button in both states, in every
// treatment scene.

#include "engine/resources/SceneResources.h"
#include "tests/scenarios/FrameScripts.h"
#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace framescripts;

/// Whether the run's reads have `file` under `scene`.
bool readIn(const std::string& reads, const std::string& scene, const std::string& file)
{
    engine::SceneResources list;
    list.parse(reads);
    std::vector<std::string> files = list.filesOf(scene);
    return std::find(files.begin(), files.end(), file) != files.end();
}

/// The lamp's switch on and off again, then the sound button pressed three times, which leaves it
/// the other way round for the next scene to be built with; back to the selection, its cards in place.
std::string lampAndSound(int phase)
{
    const char* lightSwitch = phase == 5 ? "tap 652 897\n" : "tap 554 826\n";
    return std::string(lightSwitch) + "wait 0.5\n" + lightSwitch + "wait 0.5\n" + openPanel() + tapPanel(SoundY) +
           "wait 0.5\n" + tapPanel(SoundY) + "wait 0.5\n" + tapPanel(SoundY) + "wait 0.5\n" + tapPanel(MenuY) +
           "wait 3.5\n";
}

TEST(ResourceCoverage, EveryLampAndSoundStateInEveryTreatmentScene)
{
    std::string work = testsupport::makeTempDir("coverage-frame");
    std::string script = launchToSelection();
    // Twice round, so that each scene is built once with the sound on and once with it off.
    for (int round = 0; round < 2; ++round)
        for (int phase = 1; phase <= 5; ++phase)
            script += selectionToPhase(phase) + lampAndSound(phase);
    auto run = testsupport::runScenario(script, work);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::string reads = testsupport::readAll(work + "/scene-resources.txt");
    for (int phase = 1; phase <= 5; ++phase)
    {
        std::string scene = "CharacterPhase" + std::to_string(phase);
        for (const char* file :
             {"playarea_light_btn_On.png", "sound-off_main.png", "sound-on_main.png", "sound-off.png", "sound-on.png"})
            EXPECT_TRUE(readIn(reads, scene, file)) << scene << " never read " << file;
    }
}

TEST(ResourceCoverage, EveryBandaidDesign)
{
    std::string work = testsupport::makeTempDir("coverage-bandaids");
    // Six designs on the first visit to wound care, the other four on a second one.
    std::string script = launchToSelection() + selectionToPhase(3) + bandaids({0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}) +
                         openPanel() + tapPanel(MenuY) + "wait 3.5\n" + selectionToPhase(3) +
                         bandaids({0, 1, 2, 3}, {6, 7, 8, 9});
    auto run = testsupport::runScenario(script, work);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::string reads = testsupport::readAll(work + "/scene-resources.txt");
    for (int design = 0; design < 10; ++design)
    {
        std::string file = "playarea_bandaid_" + std::to_string(design) + ".png";
        EXPECT_TRUE(readIn(reads, "CharacterPhase3", file)) << file;
    }
}

} // namespace
