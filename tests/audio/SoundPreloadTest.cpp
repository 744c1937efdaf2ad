/*
 * Checks that a sound decoded ahead of time plays the same samples as one decoded on first play,
 * and that no file is decoded more often than it must be. The fixture and its decoder share one
 * DecodeLog, through which a test holds a file's decode, waits for it to start or finish, and
 * reads how often and on which thread it ran. The usual order is hold, preload, waitStarted, act,
 * open, so the worker is known to be inside a decode while the test acts. Two tests go below the
 * engine, to SoundCache and SoundDecodePool directly.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundDecodePool.h"
#include "engine/backend/AudioDevice.h"
#include "engine/core/MainThreadQueue.h"
#include "tests/audio/AudioFixture.h"
#include "tests/audio/GatedDecoder.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace audiotest
{
namespace
{

/// The headless audio with a decoder the test can count and hold.
class SoundPreloadTest : public HeadlessAudioTest
{
protected:
    void SetUp() override
    {
        HeadlessAudioTest::SetUp();
        audio().setDecoder(std::make_unique<GatedDecoder>(m_log));
    }
    void TearDown() override
    {
        m_log->open(); // a held worker would keep the shutdown waiting
        HeadlessAudioTest::TearDown();
    }
    static engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }

    /// What `file` plays over its first `seconds`, from a silent start.
    std::vector<float> recordPlay(const std::string& file, bool music, double seconds = 0.6)
    {
        // Earlier sound is stopped and the recording emptied first, so that two recordings of one
        // file can be compared sample for sample.
        audio().stopAllEffects();
        audio().stopMusic();
        device().clearRecording();
        if (music)
            audio().playMusic(file, false);
        else
            audio().playEffect(file);
        runSeconds(seconds);
        return device().getRecording();
    }

    /// The first `frames` frames of `file` as the decoder makes them.
    std::vector<float> decodedStart(const std::string& file, std::size_t frames) const
    {
        std::vector<float> samples = decoded(file);
        // A frame is two samples, left and right. The min keeps resize from padding a short file
        // with zeros.
        samples.resize(std::min(samples.size(), frames * 2));
        return samples;
    }

    // Shared with the decoder that the engine owns, so the counts can still be read after a
    // shutdown has destroyed the decoder.
    std::shared_ptr<DecodeLog> m_log = std::make_shared<DecodeLog>();
};

TEST_F(SoundPreloadTest, PreloadedSoundPlaysTheSamplesOfOneDecodedOnFirstPlay)
{
    struct Case
    {
        const char* file;
        bool music;
    };
    for (const Case& sound : {Case{"tone.mp3", false}, Case{"tone.m4a", false}, Case{"music.mp3", true}})
    {
        const std::vector<float> onFirstPlay = recordPlay(sound.file, sound.music);
        audio().stopMusic(true);
        // The first play left the sound decoded. It is dropped here so that the preload has to
        // make the second decode, the one waitFinished counts up to.
        audio().unloadEffect(sound.file);
        audio().preloadSounds({sound.file});
        m_log->waitFinished(sound.file, 2);
        EXPECT_NE(m_log->threadOf(sound.file), std::this_thread::get_id()) << sound.file << ": decoded by a worker";
        EXPECT_EQ(recordPlay(sound.file, sound.music), onFirstPlay) << sound.file;
        EXPECT_EQ(m_log->decodes(sound.file), 2) << sound.file << ": once on first play, once by the preload";
    }
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(SoundPreloadTest, PlayWhileAWorkerDecodesItTakesTheWorkersResult)
{
    m_log->hold("tone.mp3");
    audio().preloadSounds({"tone.mp3"});
    m_log->waitStarted("tone.mp3");
    // The gate is opened from a second thread because this one may be blocked inside the play
    // until the worker is done. Opening it only after the play could wait for ever.
    std::thread opener([this] { m_log->open(); }); // the play may wait for it, or find it done
    const std::vector<float> played = recordPlay("tone.mp3", false, 0.5);
    opener.join();
    // Halving turns samples into frames. The comparison covers the length too, so the file has to
    // last at least as long as the recording.
    EXPECT_EQ(played, decodedStart("tone.mp3", played.size() / 2));
    EXPECT_EQ(m_log->decodes("tone.mp3"), 1);
    EXPECT_EQ(audio().getPendingPreloadCount(), 0u);
}

TEST_F(SoundPreloadTest, PlayOfAPreloadNoWorkerHasBegunDecodesItAtOnceAndOnlyThen)
{
    // Holding the first file keeps the worker busy, so the second request is still queued when it
    // is played.
    m_log->hold("tone.mp3");
    audio().preloadSounds({"tone.mp3", "tone.m4a"});
    m_log->waitStarted("tone.mp3"); // the one worker is held on it
    const std::vector<float> played = recordPlay("tone.m4a", false, 0.5);
    EXPECT_EQ(m_log->threadOf("tone.m4a"), std::this_thread::get_id());
    EXPECT_EQ(played, decodedStart("tone.m4a", played.size() / 2));
    m_log->open();
    // The counts are read only after the gate is open and the preloads are finished, so a second
    // decode of tone.m4a by the worker would show as 2.
    audio().finishPreloads();
    EXPECT_EQ(m_log->decodes("tone.m4a"), 1);
    EXPECT_EQ(m_log->decodes("tone.mp3"), 1);
}

TEST_F(SoundPreloadTest, FailedPreloadIsReportedOnceWhenFirstPlayedAsWithoutPreload)
{
    audio().playEffect("corrupt.mp3");
    ASSERT_EQ(m_errors.size(), 1u);
    // The message of a plain failed play is kept as the model for the one after a preload.
    const std::string withoutPreload = m_errors[0];
    audio().unloadEffect("corrupt.mp3");
    m_errors.clear();

    audio().preloadSounds({"corrupt.mp3", "no such sound.mp3"});
    m_log->waitFinished("corrupt.mp3", 2);
    EXPECT_TRUE(m_errors.empty()) << "workers never log";
    for (const char* file : {"corrupt.mp3", "no such sound.mp3"})
    {
        m_errors.clear();
        const unsigned id = audio().playEffect(file);
        // The second play of the same file must add no message, which is why exactly one is
        // expected below.
        audio().playEffect(file);
        runFrames(1);
        EXPECT_FALSE(audio().isEffectPlaying(id));
        ASSERT_EQ(m_errors.size(), 1u) << file;
        // Only the corrupt file has a model message. The std::string makes this a comparison of
        // text, as two const char pointers would compare addresses.
        if (file == std::string("corrupt.mp3"))
        {
            EXPECT_EQ(m_errors[0], withoutPreload);
        }
        EXPECT_NE(m_errors[0].find(std::string("\"") + file + "\""), std::string::npos) << m_errors[0];
    }
    m_errors.clear();
    audio().playEffect("corrupt.mp3");
    EXPECT_TRUE(m_errors.empty()) << "a failure is cached like any sound";
    EXPECT_EQ(m_log->decodes("corrupt.mp3"), 2) << "once without preload, once by the preload";
}

TEST_F(SoundPreloadTest, UnloadingDuringItsPreloadDropsTheWorkersResult)
{
    m_log->hold("tone.mp3");
    audio().preloadSounds({"tone.mp3"});
    m_log->waitStarted("tone.mp3");
    audio().unloadEffect("tone.mp3");
    // The request stops counting at once, although the worker is still held inside its decode.
    EXPECT_EQ(audio().getPendingPreloadCount(), 0u);
    m_log->open();
    // The play waits until the unwanted result exists, so a cache that wrongly kept it would be
    // caught by a count of 1.
    m_log->waitFinished("tone.mp3");
    const std::vector<float> played = recordPlay("tone.mp3", false, 0.5);
    EXPECT_EQ(m_log->decodes("tone.mp3"), 2) << "unloaded, so decoded again for the play";
    EXPECT_EQ(played, decodedStart("tone.mp3", played.size() / 2));
}

TEST_F(SoundPreloadTest, ClearingDropsEveryPreloadAndLaterLoadsDecodeAfresh)
{
    auto log = std::make_shared<DecodeLog>();
    GatedDecoder decoder(log);
    {
        // The cache only points to the decoder, which is declared outside this block and so
        // outlives it.
        engine::SoundCache cache;
        cache.setDecoder(&decoder);
        log->hold("tone.mp3");
        cache.preload({"tone.mp3", "tone.m4a", "music.mp3"});
        log->waitStarted("tone.mp3");
        cache.clear();
        EXPECT_EQ(cache.getPendingPreloadCount(), 0u);
        log->open();
        EXPECT_FALSE(cache.load("tone.m4a")->empty());
        EXPECT_EQ(log->threadOf("tone.m4a"), std::this_thread::get_id());
    }
    EXPECT_EQ(log->decodes("tone.m4a"), 1);
    EXPECT_EQ(log->decodes("music.mp3"), 0) << "cleared before any worker began it";
}

/// A device whose closing, the first step of a shutdown, lets the held decodes go on.
class GateOpeningDevice final : public engine::AudioDevice
{
public:
    explicit GateOpeningDevice(std::shared_ptr<DecodeLog> log) : m_log(std::move(log)) {}
    bool open(PullCallback) override { return true; }
    // The test thread is inside shutdown by then and cannot open the gate itself, so the device
    // does it on the way.
    void close() override { m_log->open(); }
    bool isOpen() const override { return true; }

private:
    std::shared_ptr<DecodeLog> m_log;
};

TEST_F(SoundPreloadTest, ShutdownWithPreloadsPendingEndsEveryDecodeBeforeTheDecoderGoes)
{
    audio().setDevice(std::make_unique<GateOpeningDevice>(m_log));
    m_log->hold("tone.mp3");
    audio().preloadSounds({"tone.mp3", "tone.m4a", "music.mp3", "button sound.mp3"});
    m_log->waitStarted("tone.mp3");
    audio().shutdown(); // closes the device, then drops the decoder
    EXPECT_EQ(m_log->runningAtDestruction(), 0);
    EXPECT_EQ(m_log->running(), 0);
    // Either 0 or 1 is right, since a queued file may or may not have been begun before the
    // shutdown reached it.
    for (const char* file : {"tone.mp3", "tone.m4a", "music.mp3", "button sound.mp3"})
        EXPECT_LE(m_log->decodes(file), 1) << file;
}

/// A build without threads: the pool decodes one request a frame through the main-thread queue.
TEST_F(SoundPreloadTest, WithoutWorkersPreloadsAreDecodedOneAFrameOnTheDrawingThread)
{
    engine::MainThreadQueue& queue = engine::MainThreadQueue::shared();
    // The queue is shared by the whole process, so steps left from elsewhere would run in the
    // frames counted here.
    queue.clear();
    GatedDecoder decoder(m_log);
    auto pool = engine::SoundDecodePool::create(decoder, 0);
    for (const char* file : {"tone.mp3", "tone.m4a", "music.mp3"})
        pool->request(file, soundFolder() + "/" + file);
    EXPECT_EQ(m_log->decodes("tone.mp3"), 0) << "nothing is decoded when asked for";
    engine::DecodedSound sound;
    // The middle request is taken out of turn and decoded on the spot. The first frame below then
    // decodes tone.mp3, and the second passes over tone.m4a to music.mp3.
    ASSERT_TRUE(pool->takeNow("tone.m4a", sound));
    EXPECT_TRUE(sound.ok);
    EXPECT_EQ(m_log->decodes("tone.m4a"), 1);

    queue.runPending();
    EXPECT_EQ(m_log->decodes("tone.mp3"), 1);
    EXPECT_EQ(m_log->decodes("music.mp3"), 0) << "one a frame";
    queue.runPending();
    EXPECT_EQ(m_log->decodes("music.mp3"), 1);
    EXPECT_EQ(m_log->threadOf("music.mp3"), std::this_thread::get_id());
    queue.runPending();
    EXPECT_EQ(queue.getPendingCount(), 0u) << "no step is posted once all are decoded";

    ASSERT_TRUE(pool->takeNow("music.mp3", sound));
    EXPECT_EQ(sound.samples, decoded("music.mp3"));
    EXPECT_EQ(m_log->decodes("music.mp3"), 1);
    pool->request("button sound.mp3", soundFolder() + "/button sound.mp3");
    // The queued step outlives the pool it was posted for, so running it must neither decode nor
    // touch the destroyed pool.
    pool.reset(); // with its step still queued
    queue.runPending();
    EXPECT_EQ(m_log->decodes("button sound.mp3"), 0);
}

} // namespace
} // namespace audiotest
