/*
 * Asks the audio engine for music whose file is not there yet and checks what happens when it
 * turns up. The tests use a name unique to the process, run the fixture's time forward, create the
 * file with arrive, and then call startArrivedMusic, the step that lets waiting music begin.
 * Pausing or stopping during the wait has to carry over to the moment of arrival. The engine and
 * the scene resources are shared singletons, so what a test changes there outlives it unless it is
 * undone.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/resources/SceneResources.h"
#include "tests/audio/AudioFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace audiotest
{
namespace
{

/// Music asked for before its file is in the resource folder, as on a web page still downloading
/// it: it starts once the file arrives, and no scene waits for it meanwhile.
class LateMusicTest : public HeadlessAudioTest
{
protected:
    void TearDown() override
    {
        // Removing a file that was never copied is no error, so this also suits the test that ends
        // without arrive.
        std::filesystem::remove(m_late);
        HeadlessAudioTest::TearDown();
    }
    void arrive() { std::filesystem::copy_file(soundFolder() + "/music.mp3", m_late); }

    /// Each test process its own name: the cases run side by side, in one sound folder.
    std::string m_name = "late music " + std::to_string(::getpid()) + ".mp3";
    // Built from m_name, so it must stay declared after it: members are initialised in declaration
    // order.
    std::string m_late = soundFolder() + "/" + m_name;
};

struct Case
{
    const char* name;
    bool pausedWhileWaiting;
};

class LateMusicCases : public LateMusicTest, public ::testing::WithParamInterface<Case>
{
};

TEST_P(LateMusicCases, StartsWhenItsFileArrivesAsItWasLeft)
{
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.playMusic(m_name, true);
    if (GetParam().pausedWhileWaiting)
        audio.pauseMusic();
    runSeconds(0.3);
    audio.startArrivedMusic();
    EXPECT_EQ(peakBetween(0.0, 0.3), 0.0f) << "nothing to play yet";
    EXPECT_TRUE(audio.willPlayMusic());
    EXPECT_TRUE(m_errors.empty()) << "waiting is no error: " << testing::PrintToString(m_errors);

    arrive();
    audio.startArrivedMusic();
    // Dropping the silence recorded so far makes second 0 of the next measurement the moment of
    // arrival.
    device().clearRecording();
    runSeconds(0.3);
    if (GetParam().pausedWhileWaiting)
    {
        EXPECT_EQ(peakBetween(0.0, 0.3), 0.0f) << "it arrives paused";
        audio.resumeMusic();
        device().clearRecording();
        runSeconds(0.3);
    }
    EXPECT_NEAR(rmsBetween(0.05, 0.3), kToneRms, 0.02) << "the music sounds once its file is there";
    EXPECT_TRUE(m_errors.empty()) << testing::PrintToString(m_errors);
}

INSTANTIATE_TEST_SUITE_P(Music, LateMusicCases,
                         ::testing::Values(Case{"Playing", false}, Case{"PausedWhileWaiting", true}),
                         [](const ::testing::TestParamInfo<Case>& tested) { return std::string(tested.param.name); });

TEST_F(LateMusicTest, StoppedBeforeItArrivesItStaysSilent)
{
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.playMusic(m_name, true);
    audio.stopMusic();
    arrive();
    // The file is there by now, but the stop has withdrawn the request, so there is nothing left
    // to start.
    audio.startArrivedMusic();
    runSeconds(0.3);
    EXPECT_EQ(peakBetween(0.0, 0.3), 0.0f);
    EXPECT_FALSE(audio.willPlayMusic());
}

TEST_F(LateMusicTest, NoSceneWaitsForTheMusic)
{
    engine::SceneResources& resources = engine::SceneResources::shared();
    // The section lists two files; tone.mp3 is present, so readiness hangs on the music file
    // alone.
    resources.parse("[Menu]\ntone.mp3\n" + m_name + "\n");
    EXPECT_FALSE(resources.isReady("Menu")) << "a file it reads is missing";
    engine::AudioEngine::getInstance().playMusic(m_name, true);
    EXPECT_TRUE(resources.isReady("Menu")) << "but that is the music, which plays when it comes";
    resources.clearAll();
}

} // namespace
} // namespace audiotest
