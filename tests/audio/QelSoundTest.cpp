/*
 * Plays real decoded sounds through QelSound and checks what comes out of the recording device,
 * along with the trace events, log errors and playing states. Time moves only when a test runs
 * frames, so the windows passed to rmsBetween and peakBetween are exact positions in the
 * recording, counted from the start or from the last clearRecording. Levels are compared with
 * kToneRms, the RMS of one test tone at full volume.
 */
#include "Classes/kit/QelSound.h"

#include "engine/audio/AudioEngine.h"
#include "tests/audio/AudioFixture.h"

#include <gtest/gtest.h>

namespace audiotest
{
namespace
{

using QelSoundTest = HeadlessAudioTest;

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST_F(QelSoundTest, EffectSoundsAtItsLevelFromItsFrameAndEndsOnItsOwn)
{
    // Letting frames pass first shows that an effect starts with the frame it is played in, not
    // just with the device. After the clear, 0 s is the moment of the play call.
    runFrames(3);
    device().clearRecording();
    const unsigned id = QelSound::playEffect("tone.mp3");
    EXPECT_NE(id, 0u);
    runSeconds(1.0);
    EXPECT_GT(peakBetween(0.0, 1.0 / 60.0), 0.1f) << "starts in the frame it was played";
    EXPECT_NEAR(rmsBetween(0.1, 0.4), kToneRms, 0.02);
    // The tone lasts 0.5 s; the extra 0.05 s leaves room for padding added by the encoder.
    EXPECT_EQ(peakBetween(0.55, 1.0), 0.0f);
    EXPECT_FALSE(engine::AudioEngine::getInstance().isEffectPlaying(id));
    ASSERT_EQ(events("effect").size(), 1u);
    EXPECT_EQ(events("effect")[0].json,
              "{\"action\":\"play\",\"file\":\"tone.mp3\",\"loop\":false,\"id\":" + std::to_string(id) + "}");
}

TEST_F(QelSoundTest, PlayEffectWithoutLoopArgumentIsPlayingOnce)
{
    QelSound::playEffect("button sound.mp3");
    runSeconds(0.5);
    // This has to be a copy, because the recording is cleared before the second run is compared
    // with it.
    const std::vector<float> once = device().getRecording();
    QelSound::stopAllEffects();
    device().clearRecording();
    QelSound::playEffect("button sound.mp3", false);
    runSeconds(0.5);
    EXPECT_EQ(device().getRecording(), once);
    EXPECT_EQ(peakBetween(0.25, 0.5), 0.0f);
}

TEST_F(QelSoundTest, LoopedEffectPlaysUntilStoppedByItsIdAlone)
{
    const unsigned looped = QelSound::playEffect("button sound.mp3", true);
    const unsigned other = QelSound::playEffect("music.mp3", true);
    runSeconds(1.0);
    // Two sines of different pitch add in power: 0.3536 times the square root of 2 is about 0.5.
    // One alone would stay at 0.3536, below the limit of 0.4.
    EXPECT_GT(rmsBetween(0.6, 1.0), 0.4f) << "both still sound after the 0.2 s loop wrapped";
    QelSound::stopEffect(looped);
    device().clearRecording();
    runSeconds(0.5);
    EXPECT_NEAR(rmsBetween(0.0, 0.5), kToneRms, 0.02) << "only the other effect is left";
    auto& audio = engine::AudioEngine::getInstance();
    EXPECT_FALSE(audio.isEffectPlaying(looped));
    EXPECT_TRUE(audio.isEffectPlaying(other));
    EXPECT_TRUE(contains(events("effect").back().json, "\"action\":\"stop\",\"file\":\"button sound.mp3\""));
}

TEST_F(QelSoundTest, StopAllEffectsSilencesEffectsButNotMusic)
{
    QelSound::playMusic("music.mp3", true);
    // The music is muted but keeps running, so the peaks below come from the effects alone.
    QelSound::applyMusicVolume(0.0f);
    for (int i = 0; i < 4; ++i)
        QelSound::playEffect("tone.mp3", true);
    runSeconds(0.2);
    // Four equal tones started together line up and would peak near 4 * 0.5 = 2.0, so the output
    // must reach the limit of 1.0 without passing it.
    EXPECT_LE(peakBetween(0.0, 0.2), 1.0f) << "four loud effects are clipped, not wrapped";
    EXPECT_GT(peakBetween(0.0, 0.2), 0.9f);
    QelSound::stopAllEffects();
    // Four play events and four stop events make eight.
    EXPECT_EQ(events("effect").size(), 8u) << "one stop per playing effect";
    QelSound::applyMusicVolume(1.0f);
    device().clearRecording();
    runSeconds(0.5);
    EXPECT_NEAR(rmsBetween(0.0, 0.5), kToneRms, 0.02);
    EXPECT_TRUE(QelSound::checkMusicPlaying());
}

TEST_F(QelSoundTest, EffectsStartedWhileMutedStayInaudibleAndAreNotReplayedOnUnmute)
{
    QelSound::applyMusicVolume(0.0f);
    QelSound::applyEffectsVolume(0.0f);
    const unsigned id = QelSound::playEffect("button sound.mp3");
    EXPECT_NE(id, 0u);
    // The 0.2 s sound runs out within this muted half second, so nothing of it is left when the
    // volumes return.
    runSeconds(0.5);
    QelSound::applyMusicVolume(1.0f);
    QelSound::applyEffectsVolume(1.0f);
    runSeconds(0.5);
    EXPECT_EQ(peakBetween(0.0, 1.0), 0.0f);
    ASSERT_EQ(events("effect").size(), 1u) << "the press was still reported";
    EXPECT_TRUE(contains(events("effect")[0].json, "\"action\":\"play\""));
}

TEST_F(QelSoundTest, UnmutingMidEffectPlaysOnlyWhatIsLeftOfIt)
{
    QelSound::applyEffectsVolume(0.0f);
    QelSound::playEffect("tone.mp3");
    runSeconds(0.25);
    QelSound::applyEffectsVolume(1.0f);
    runSeconds(0.5);
    EXPECT_EQ(peakBetween(0.0, 0.25), 0.0f);
    // The recording is not cleared here, so times count from the play call: unmuted at 0.25 s, the
    // tone has 0.25 s left and ends at 0.5 s.
    EXPECT_NEAR(rmsBetween(0.3, 0.45), kToneRms, 0.02);
    EXPECT_EQ(peakBetween(0.55, 0.75), 0.0f) << "the tone ends where it would have unmuted";
}

// Two volumes as a caller sets them, then the factors expected to be stored and heard after
// clamping.
struct VolumeCase
{
    float musicVolume;
    float effectsVolume;
    float musicFactor;
    float effectsFactor;
};

class VolumeScaling : public HeadlessAudioTest, public ::testing::WithParamInterface<VolumeCase>
{
};

TEST_P(VolumeScaling, ScalesEachChannelAndClampsToTheUnitRange)
{
    const VolumeCase& c = GetParam();
    QelSound::applyMusicVolume(c.musicVolume);
    QelSound::applyEffectsVolume(c.effectsVolume);
    EXPECT_FLOAT_EQ(QelSound::fetchMusicVolume(), c.musicFactor);
    EXPECT_FLOAT_EQ(QelSound::fetchEffectsVolume(), c.effectsFactor);
    QelSound::playMusic("music.mp3", true);
    runSeconds(0.3);
    const float music = rmsBetween(0.1, 0.3);
    // Music must stop and the recording be cleared before the effect is played, or its window
    // would hold the music as well.
    QelSound::stopMusic();
    device().clearRecording();
    QelSound::playEffect("tone.mp3");
    runSeconds(0.3);
    const float effect = rmsBetween(0.1, 0.3);
    EXPECT_NEAR(music, kToneRms * c.musicFactor, 0.02f);
    EXPECT_NEAR(effect, kToneRms * c.effectsFactor, 0.02f);
}

// The last case leaves the range on both sides: 2.0 becomes 1 and -1.0 becomes 0.
INSTANTIATE_TEST_SUITE_P(QelSound, VolumeScaling,
                         ::testing::Values(VolumeCase{1.0f, 1.0f, 1.0f, 1.0f}, VolumeCase{0.5f, 0.25f, 0.5f, 0.25f},
                                           VolumeCase{0.0f, 1.0f, 0.0f, 1.0f}, VolumeCase{2.0f, -1.0f, 1.0f, 0.0f}));

TEST_F(QelSoundTest, SilencingBothVolumesAndBackLeavesMusicRunningFromWhereItWas)
{
    QelSound::playMusic("music.mp3", true);
    runSeconds(0.25);
    QelSound::applyMusicVolume(0.0f);
    QelSound::applyEffectsVolume(0.0f);
    runSeconds(0.25);
    EXPECT_TRUE(QelSound::checkMusicPlaying());
    EXPECT_TRUE(QelSound::checkPlayMusic());
    EXPECT_EQ(peakBetween(0.25, 0.5), 0.0f);
    QelSound::applyMusicVolume(1.0f);
    QelSound::applyEffectsVolume(1.0f);
    runSeconds(0.25);
    // The mixer never stopped the music, so the restored part is the track at 0.5 s, not its start.
    const std::vector<float> track = decoded("music.mp3");
    const std::vector<float>& played = device().getRecording();
    // Samples are interleaved, so 0.5 s is frame 24000 and index 2 * 48000 / 2 = 48000. The
    // recording was never cleared, so the same index fits both the track and what was played.
    const std::size_t at = 2 * kRate / 2;
    ASSERT_GE(track.size(), at + 2 * 1000);
    for (std::size_t i = at; i < at + 2 * 1000; ++i)
        ASSERT_FLOAT_EQ(played[i], track[i]) << "sample " << i;
    const std::vector<Event> volumes = events("volume");
    ASSERT_EQ(volumes.size(), 4u);
    EXPECT_EQ(volumes[0].json, "{\"channel\":\"music\",\"value\":0}");
    EXPECT_EQ(volumes[1].json, "{\"channel\":\"effects\",\"value\":0}");
    EXPECT_EQ(volumes[3].json, "{\"channel\":\"effects\",\"value\":1}");
}

TEST_F(QelSoundTest, MusicPausesResumesRewindsAndStops)
{
    QelSound::playMusic("music.mp3", true);
    runSeconds(0.25);
    QelSound::pauseMusic();
    // The two queries differ while paused: checkMusicPlaying turns false, but checkPlayMusic stays
    // true until the track is stopped or ends.
    EXPECT_FALSE(QelSound::checkMusicPlaying());
    EXPECT_TRUE(QelSound::checkPlayMusic());
    runSeconds(0.25);
    EXPECT_EQ(peakBetween(0.25, 0.5), 0.0f);
    QelSound::resumeMusic();
    QelSound::rewindMusic();
    // Cleared after the rewind, so that index 0 of the recording lines up with index 0 of the
    // track.
    device().clearRecording();
    runSeconds(0.1);
    const std::vector<float> track = decoded("music.mp3");
    for (std::size_t i = 0; i < 2 * 1000; ++i)
        ASSERT_FLOAT_EQ(device().getRecording()[i], track[i]) << "rewound to the start, sample " << i;
    QelSound::stopMusic();
    EXPECT_FALSE(QelSound::checkPlayMusic());
    EXPECT_FALSE(QelSound::checkMusicPlaying());
    QelSound::rewindMusic();
    EXPECT_TRUE(QelSound::checkMusicPlaying()) << "a stopped track can be restarted";
    QelSound::stopMusic(true);
    QelSound::rewindMusic();
    EXPECT_TRUE(QelSound::checkMusicPlaying()) << "released data is decoded again";
    const std::vector<Event> music = events("music");
    // Only the first three events are checked, so the count is a lower bound; the stops and
    // rewinds may add more.
    ASSERT_GE(music.size(), 3u);
    EXPECT_EQ(music[0].json, "{\"action\":\"play\",\"file\":\"music.mp3\",\"loop\":true}");
    EXPECT_TRUE(contains(music[1].json, "\"action\":\"pause\""));
    EXPECT_TRUE(contains(music[2].json, "\"action\":\"resume\""));
}

TEST_F(QelSoundTest, MusicPlayedOnceEndsAndReportsSo)
{
    QelSound::applyPreloadMusic("music.mp3");
    QelSound::playMusic("music.mp3");
    runSeconds(0.5);
    EXPECT_TRUE(QelSound::checkMusicPlaying());
    // This brings the total to 1.2 s, past the end of the 1.0 s track, which was started without
    // looping.
    runSeconds(0.7);
    EXPECT_FALSE(QelSound::checkMusicPlaying());
    EXPECT_FALSE(QelSound::checkPlayMusic());
    EXPECT_EQ(peakBetween(1.05, 1.2), 0.0f);
}

TEST_F(QelSoundTest, PausedEffectsHoldTheirPlaceUntilResumed)
{
    const unsigned one = QelSound::playEffect("tone.mp3");
    const unsigned two = QelSound::playEffect("tone.m4a");
    runSeconds(0.1);
    QelSound::pauseEffect(one);
    runSeconds(0.1);
    EXPECT_NEAR(rmsBetween(0.12, 0.2), kToneRms, 0.02) << "only the other effect sounds";
    // `one` is now paused both by its own id and with all the others. The resumes below undo both
    // kinds, and neither effect may lose its place.
    QelSound::pauseAllEffects();
    runSeconds(0.5);
    EXPECT_EQ(peakBetween(0.2, 0.7), 0.0f);
    QelSound::resumeEffect(one);
    QelSound::resumeAllEffects();
    device().clearRecording();
    runSeconds(0.6);
    // `one` had 0.4 s left and `two` 0.3 s: both come back and end at those times.
    EXPECT_GT(rmsBetween(0.05, 0.25), 0.4f);
    EXPECT_NEAR(rmsBetween(0.32, 0.38), kToneRms, 0.02);
    EXPECT_EQ(peakBetween(0.42, 0.6), 0.0f);
    EXPECT_FALSE(engine::AudioEngine::getInstance().isEffectPlaying(two));
}

TEST_F(QelSoundTest, MissingOrCorruptFileLogsOnceNamingItAndGivesAWorkingSilentId)
{
    for (const char* file : {"no such sound.mp3", "corrupt.mp3"})
    {
        // Errors are counted per file. Two plays and a preload of the same bad file may log just
        // one line between them.
        m_errors.clear();
        const unsigned id = QelSound::playEffect(file, true);
        EXPECT_NE(id, 0u);
        QelSound::pauseEffect(id);
        QelSound::resumeEffect(id);
        QelSound::stopEffect(id);
        QelSound::playEffect(file);
        QelSound::preloadEffect(file);
        ASSERT_EQ(m_errors.size(), 1u) << file;
        EXPECT_TRUE(contains(m_errors[0], std::string("\"") + file + "\"")) << m_errors[0];
    }
    QelSound::playMusic("no such music.mp3", true);
    EXPECT_FALSE(QelSound::checkMusicPlaying());
    runSeconds(0.2);
    EXPECT_EQ(peakBetween(0.0, 0.2), 0.0f);
    // Unloading drops the remembered failure, so the next play tries the file again and logs a
    // second time.
    QelSound::unloadEffect("no such sound.mp3");
    m_errors.clear();
    QelSound::playEffect("no such sound.mp3");
    EXPECT_EQ(m_errors.size(), 1u) << "unloading forgets the failure too";
}

TEST_F(QelSoundTest, UnloadingAPlayingEffectLetsItFinish)
{
    QelSound::preloadEffect("tone.mp3");
    QelSound::playEffect("tone.mp3");
    // Unloaded before a single frame has run, so everything heard below comes after the unload.
    // The window ends at 0.4 s, inside the 0.5 s tone.
    QelSound::unloadEffect("tone.mp3");
    runSeconds(0.4);
    EXPECT_NEAR(rmsBetween(0.1, 0.4), kToneRms, 0.02);
}

} // namespace
} // namespace audiotest
