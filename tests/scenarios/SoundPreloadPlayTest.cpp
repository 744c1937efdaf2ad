/*
 * Runs one scripted stretch of play twice in the headless host, with and without sounds preloaded,
 * and requires the two audio recordings to match sample for sample. The recording and the count of
 * pending preloads are read while the game is still running, before shutdown.
 */
#include "engine/audio/AudioEngine.h"
#include "hosts/headless/HeadlessAudio.h"
#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/ScenarioRunner.h"
#include "hosts/headless/ScenarioScript.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct Played
{
    std::vector<float> recording;
    std::size_t preloadsLeft = 0;
};

/// Launch, the injury selection and the first card: the check-up is entered with the page curl,
/// which opens the medical bag with its sound, and plays on for a while.
Played playIntoTheCheckUp(bool preload)
{
    std::vector<host::ScenarioCommand> commands;
    std::string error;
    // The ASSERT macros need a void function, so this one, which returns a value, uses EXPECT and
    // ADD_FAILURE and leaves early by hand.
    EXPECT_TRUE(host::parseScenarioScript("wait 2.5\ntap 402 292\nwait 3\ntap 207 709\nwait 4\n", commands, error))
        << error;
    host::HeadlessHost game;
    host::HeadlessOptions options;
    options.resourceDir = testsupport::resourceDir();
    options.writableDir = testsupport::makeTempDir("sound-preload");
    options.preload = preload;
    Played played;
    if (!game.start(options))
    {
        ADD_FAILURE() << "no OpenGL ES context";
        return played;
    }
    EXPECT_TRUE(host::ScenarioRunner(game).run(commands));
    played.recording = getHeadlessAudioDevice()->getRecording();
    played.preloadsLeft = engine::AudioEngine::getInstance().getPendingPreloadCount();
    game.shutdown();
    return played;
}

TEST(SoundPreload, TheGameSoundsTheSameWithAndWithoutSoundsDecodedAhead)
{
    const Played ahead = playIntoTheCheckUp(true);
    const Played asked = playIntoTheCheckUp(false);
    // Guards the comparison: without a preload still waiting, the first run might not have
    // preloaded at all, and two equal recordings would prove nothing.
    EXPECT_GT(ahead.preloadsLeft, 0u) << "the check-up's sounds were preloaded, not all played yet";
    EXPECT_EQ(asked.preloadsLeft, 0u);
    ASSERT_EQ(ahead.recording.size(), asked.recording.size());
    EXPECT_TRUE(ahead.recording == asked.recording) << "what is heard differs";
}

} // namespace
