/*
 * Exercises the callbacks that the platform calls from its own threads: zoom reports and
 * advertising notices. Each fixture test makes the calls on other threads, then plays the drawing
 * thread itself by running the shared main-thread queue, and checks that effects appear only
 * there. Message boxes go to a recording backend, while log lines and trace events go to a capture
 * object. The queue, game state, file paths and key-value store are shared by the whole process,
 * so the fixture resets them around each test.
 */
#include "Classes/platform/PlatformCallbacks.h"
#include "Classes/state/GameState.h"
#include "engine/backend/MessageBoxBackend.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/resources/FileUtils.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/MessageBox.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace
{

using servicestest::pumpUntil;

/// Records what would be shown, from whichever thread shows it.
class RecordingMessageBox : public engine::MessageBoxBackend
{
public:
    explicit RecordingMessageBox(std::vector<std::string>& shown, std::vector<std::thread::id>& threads)
        : m_shown(shown), m_threads(threads)
    {
    }
    // Title comes first in the recorded text, the reverse of the parameter order. Both vectors
    // grow together, so entry i of one belongs to entry i of the other.
    void show(const std::string& text, const std::string& title) override
    {
        m_shown.push_back(title + "|" + text);
        m_threads.push_back(std::this_thread::get_id());
    }

private:
    std::vector<std::string>& m_shown;
    std::vector<std::thread::id>& m_threads;
};

class PlatformCallbacksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Work queued by an earlier test would otherwise run at this test's first runPending.
        engine::MainThreadQueue::shared().clear();
        resetGameState();
        // A new folder for each test keeps flags saved by one test out of the next.
        engine::FileUtils::getInstance().setWritablePath(testsupport::makeTempDir("callbacks"));
        engine::KeyValueStore::getInstance().setStorage(nullptr);
        engine::MessageBox::setBackend(std::make_unique<RecordingMessageBox>(m_shown, m_threads));
    }
    void TearDown() override
    {
        // The backend holds references to the fixture's vectors, so it is replaced before they are
        // destroyed.
        engine::MessageBox::setBackend(nullptr);
        engine::MainThreadQueue::shared().clear();
        resetGameState();
    }

    /// Runs `call` on a thread of its own, as the platform does, and waits for it.
    static void fromPlatformThread(const std::function<void()>& call) { std::thread(call).join(); }

    std::vector<std::string> m_shown;
    std::vector<std::thread::id> m_threads;
    servicestest::Capture m_capture;
};

TEST(PlatformCallbacks, ZoomReportTakesTheLeadingInteger)
{
    struct Case
    {
        const char* text;
        int n;
    };
    // Leading spaces are skipped and reading stops at the first character that cannot continue an
    // integer, so " 12px" gives 12 and "7.9" gives 7. No digits or null gives 0, and a number too
    // large for int is held at INT_MAX.
    const Case cases[] = {{"0", 0},    {"99", 99}, {"40", 40},
                          {"abc", 0},  {"", 0},    {" 12px", 12},
                          {"-3", -3},  {"7.9", 7}, {"99999999999", INT_MAX},
                          {nullptr, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(parseViewScaleReport(c.text), c.n) << (c.text ? c.text : "(null)");
}

TEST_F(PlatformCallbacksTest, ZoomFromAnotherThreadIsAppliedOnTheDrawingThread)
{
    fromPlatformThread([] { ScaleMyView("40"); });
    EXPECT_EQ(ScalePixels, 100.0f) << "nothing changes until the drawing thread runs";
    EXPECT_FALSE(IsScaleWithAnimation);

    engine::MainThreadQueue::shared().runPending();
    // The scale is the reported number plus one: 40 + 1 = 41.
    EXPECT_EQ(ScalePixels, 41.0f);
    EXPECT_TRUE(IsScaleWithAnimation);
    EXPECT_EQ(m_capture.lines(), std::vector<std::string>{"40 View Scale"});

    // Cleared so that the second report has to set it again.
    IsScaleWithAnimation = false;
    fromPlatformThread([] { ScaleMyView("not a number"); });
    engine::MainThreadQueue::shared().runPending();
    // Text without a number counts as 0, which gives 0 + 1 = 1.
    EXPECT_EQ(ScalePixels, 1.0f);
    EXPECT_TRUE(IsScaleWithAnimation);
}

TEST_F(PlatformCallbacksTest, ManyReportsFromManyThreadsWhileFramesRun)
{
    // The drawing thread reads the zoom every frame while the platform keeps reporting.
    std::vector<std::thread> platform;
    for (int t = 0; t < 4; ++t)
        platform.emplace_back(
            []
            {
                for (int i = 0; i < 100; ++i)
                    ScaleMyView("25");
            });
    float seen = 0;
    auto allLogged = [&]
    {
        // Read before the count is checked, so when the wait succeeds `seen` holds the value from
        // that same check.
        seen = ScalePixels; // a frame's read
        return m_capture.lines().size() == 400;
    };
    // A timeout is not checked here; it would show up as a wrong count below.
    pumpUntil(allLogged);
    for (auto& thread : platform)
        thread.join();
    // 4 threads with 100 reports each: no report may be lost or merged with another.
    EXPECT_EQ(m_capture.lines().size(), 400u);
    EXPECT_EQ(seen, 26.0f);
}

TEST_F(PlatformCallbacksTest, AdvertisingNoticesShowAMessageEachTimeAndStoreTheFlag)
{
    auto& store = engine::KeyValueStore::getInstance();
    fromPlatformThread([] { isAdColonyAdAvailable(); });
    EXPECT_TRUE(m_shown.empty());
    engine::MainThreadQueue::shared().runPending();
    EXPECT_TRUE(store.getBool("isAdColonyAdAvailable"));

    fromPlatformThread(
        []
        {
            // The order matters: the video notice comes last, and it leaves the flag false for the
            // check after the reload.
            AdColonyVideoShown();
            isAdColonyAdAvailable();
            AdColonyVideoShown();
        });
    engine::MainThreadQueue::shared().runPending();
    // The first entry comes from the earlier single notice, the other three from this thread in
    // the order of its calls.
    EXPECT_EQ(m_shown, (std::vector<std::string>{"AdColony ad Available|AdColony ad Available",
                                                 "AdColony Video Compelte|AdColony Video Compelte",
                                                 "AdColony ad Available|AdColony ad Available",
                                                 "AdColony Video Compelte|AdColony Video Compelte"}));
    EXPECT_TRUE(std::all_of(m_threads.begin(), m_threads.end(),
                            [](std::thread::id id) { return id == std::this_thread::get_id(); }));
    EXPECT_EQ(m_capture.events("messagebox").size(), 4u);

    // Saved each time: a fresh read of the file sees the last value.
    store.reload();
    EXPECT_TRUE(store.hasKey("isAdColonyAdAvailable"));
    // The default is true, so a false answer can only come from a stored value.
    EXPECT_FALSE(store.getBool("isAdColonyAdAvailable", true));
    EXPECT_EQ(m_capture.events("file").size(), 4u);
}

} // namespace
