/*
 * Checks the analytics hits that GoogleAnalytics builds and sends, using the real curl transport
 * against a loopback server. The fixture points the endpoint at that server, sets a property id
 * and allows sending; a test then sends hits, pumps until the outcome shows, and compares.
 * Outcomes are read from the captured log lines and "http" events, from the requests the server
 * recorded and, for body dumps, from stdout. The client, the queue and the GoogleAnalytics
 * settings are shared by the whole process, so they are set before each test and reset after it.
 */
#include "Classes/platform/GoogleAnalytics.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "engine/services/HttpClient.h"
#include "hosts/native/CurlHttpTransport.h"
#include "tests/services/LoopbackServer.h"
#include "tests/services/ServicesTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace
{

using servicestest::Capture;
using servicestest::LoopbackServer;
using servicestest::pumpUntil;

// Appears twice in a hit's URL: as tid, and at the end of cid.
const char* const kProperty = "UA-12345678-1";

class GoogleAnalyticsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Drops work an earlier test may have left queued, so it can't log into this test's
        // capture.
        engine::MainThreadQueue::shared().clear();
        engine::HttpClient::getInstance().setTransport(std::make_unique<CurlHttpTransport>());
        engine::HttpClient::getInstance().setTimeouts(10, 30);
        GoogleAnalytics::setEndpointOverride(m_server.getBase());
        GoogleAnalytics::setPropertyOverride(kProperty);
        GoogleAnalytics::setSendingAllowed(true);
    }
    void TearDown() override
    {
        // Wakes a handler still parked in hold() first, so that no request sits out its 20-second
        // wait during the teardown.
        m_server.release();
        engine::HttpClient::getInstance().shutdown();
        // Cleared after the shutdown, so that whatever the client queued up to its end is dropped
        // too.
        engine::MainThreadQueue::shared().clear();
        GoogleAnalytics::setEndpointOverride("");
        GoogleAnalytics::setPropertyOverride("");
        GoogleAnalytics::setSendingAllowed(false);
    }

    /// Sends one hit from a layer that nothing but the request holds, as when its scene is gone.
    void sendHit(const std::string& screen)
    {
        // adopt() takes over the reference that new created, and the Ref gives it up on return.
        // From then on the layer lives only as long as something else retains it.
        auto layer = engine::Ref<GoogleAnalytics>::adopt(new GoogleAnalytics());
        layer->call_google_analytics(screen);
    }

    // Matches at the start of a line only: "response code: HTTP" finds "response code: HTTP Status
    // Code: 200, ..." but not "response code: 200".
    bool hasLine(const std::string& prefix) const
    {
        auto lines = m_capture.lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }

    LoopbackServer m_server;
    Capture m_capture;
};

TEST_F(GoogleAnalyticsTest, HitUrlHasEveryParameterInOrder)
{
    // The override ends in a slash, yet the expected URL has a single one before "collect".
    // Nothing is sent here; only the text is compared.
    GoogleAnalytics::setEndpointOverride("http://collect.example:8080/");
    EXPECT_EQ(GoogleAnalytics::buildHitUrl("CharacterPhase3"),
              "http://collect.example:8080/collect?v=1&ul=en-us&t=appview&sr=768x1024&an=Quillon&a=448166238"
              "&tid=UA-12345678-1&aid=com.vantrel.quillon&cid=QuillonUA-12345678-1&_u=.sB&av=33.1.1&_v=ma1b3"
              "&cd=CharacterPhase3&qt=2500&z=185");
}

TEST_F(GoogleAnalyticsTest, UnconfiguredBuildSendsNothingAndSaysSoOnce)
{
    GoogleAnalytics::setPropertyOverride("");
    // With the override cleared, a property id set by the build itself would still apply, and the
    // hits below would be sent.
    if (!GoogleAnalytics::getProperty().empty())
        GTEST_SKIP() << "this build configures a property id";
    EXPECT_EQ(GoogleAnalytics::buildHitUrl("HelloWorld"), "");
    sendHit("HelloWorld");
    sendHit("InjurySelection");
    // There is no event to wait for when nothing should happen, so a short pump gives a stray
    // request time to show up.
    servicestest::pumpFor(0.05);
    auto lines = m_capture.lines();
    // Two unsent hits must leave one notice between them.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("not sent") != std::string::npos; }),
              1);
    EXPECT_TRUE(m_capture.events("http").empty());
    EXPECT_TRUE(m_server.getReceived().empty());
}

TEST_F(GoogleAnalyticsTest, NoHitLeavesUntilAGrownUpTurnsThemOn)
{
    GoogleAnalytics::setSendingAllowed(false);
    sendHit("HelloWorld");
    sendHit("InjurySelection");
    servicestest::pumpFor(0.05);
    auto lines = m_capture.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("until a grown-up") != std::string::npos; }),
              1);
    EXPECT_TRUE(m_server.getReceived().empty());
    // The two earlier hits must be dropped, not kept for later: after permission is given, only
    // the third may arrive, so the count is 1 and not 3.
    GoogleAnalytics::setSendingAllowed(true);
    sendHit("HelloWorld");
    pumpUntil([&] { return m_server.getReceived().size() == 1; });
    EXPECT_EQ(m_server.getReceived().size(), 1u);
}

// One row of the outcome table. The test branches on dump alone: a row with a null dump must give
// failure, which is searched for in the last line; a row with a dump leaves failure unused.
struct OutcomeCase
{
    const char* name;
    const char* path;    // prefix of "/collect" on the loopback server; null: a refused connection
    int status;          // logged status code
    const char* dump;    // expected body dump (never the body: it is not read); null: the request failed
    const char* failure; // text the error line must contain
};

class GoogleAnalyticsOutcome : public GoogleAnalyticsTest, public ::testing::WithParamInterface<OutcomeCase>
{
};

// Sends one hit per row and compares the whole log in order. A 200 gives four lines, ending in
// "Success. Thank You"; a 404 or 204 gives three; a failed request gives five: the three common
// ones with code 0, then "response failed" and the error buffer.
TEST_P(GoogleAnalyticsOutcome, LogsTheResponseWithoutHoldingUpTheGame)
{
    const OutcomeCase& c = GetParam();
    // Short limits make the "/slow" row fail soon, long before hold() would let the server answer.
    engine::HttpClient::getInstance().setTimeouts(2, 0.5);
    GoogleAnalytics::setEndpointOverride(c.path ? m_server.getBase() + c.path : LoopbackServer::refusingBase());

    // The body dump goes to stdout rather than to the log, so the capture has to start before the
    // hit is sent.
    testing::internal::CaptureStdout();
    sendHit("HelloWorld");
    EXPECT_FALSE(hasLine("POST test1 completed")) << "the hit returns before any answer";
    if (c.path && std::string(c.path) == "/slow")
    {
        // Frames run while the server sits on the answer.
        pumpUntil([&] { return m_server.getHeldCount() == 1; });
        EXPECT_EQ(m_server.getHeldCount(), 1);
        EXPECT_FALSE(hasLine("POST test1 completed"));
    }
    // This line is logged for answers and failures alike, so one wait serves every row.
    pumpUntil([&] { return hasLine("response code: HTTP"); });
    std::string dumped = testing::internal::GetCapturedStdout();

    std::string code = std::to_string(c.status);
    std::vector<std::string> expected = {"POST test1 completed", "response code: " + code,
                                         "response code: HTTP Status Code: " + code + ", tag = POST test1"};
    if (c.status == 200)
        expected.push_back("Success. Thank You");
    if (!c.dump)
        expected.push_back("response failed");
    std::vector<std::string> lines = m_capture.lines();
    // Stops here when lines are missing, since the loop below indexes up to expected.size().
    ASSERT_GE(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]);
    if (c.dump)
    {
        EXPECT_EQ(lines.size(), expected.size());
        EXPECT_EQ(dumped, std::string("Http Test, dump data: ") + c.dump + "\n");
    }
    else
    {
        // The extra line is the error buffer, checked by prefix and fragment because the rest of
        // its text comes from the transport.
        ASSERT_EQ(lines.size(), expected.size() + 1);
        EXPECT_EQ(lines.back().rfind("error buffer: ", 0), 0u);
        EXPECT_NE(lines.back().find(c.failure), std::string::npos) << lines.back();
        EXPECT_EQ(dumped, "");
    }
}

// The "Ok" and "NotFound" routes do send a body, "ok" and "gone", yet an empty dump is expected. A
// 404 is still an answer, so it has a dump and no "response failed" line.
INSTANTIATE_TEST_SUITE_P(GoogleAnalytics, GoogleAnalyticsOutcome,
                         ::testing::Values(OutcomeCase{"Ok", "", 200, "", nullptr},
                                           OutcomeCase{"NotFound", "/missing", 404, "", nullptr},
                                           OutcomeCase{"NoContent", "/empty", 204, "", nullptr},
                                           OutcomeCase{"EmptyOk", "/blank", 200, "", nullptr},
                                           OutcomeCase{"SlowPastTimeout", "/slow", 0, nullptr, "timed out"},
                                           OutcomeCase{"Refused", nullptr, 0, nullptr, "connect"}),
                         [](const ::testing::TestParamInfo<OutcomeCase>& item) { return item.param.name; });

TEST_F(GoogleAnalyticsTest, AnEndpointThatStreamsWithoutEndCostsNothing)
{
    GoogleAnalytics::setEndpointOverride(m_server.getBase() + "/stream");
    testing::internal::CaptureStdout();
    sendHit("HelloWorld");
    pumpUntil([&] { return hasLine("response code: HTTP"); });
    std::string dumped = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(hasLine("Success. Thank You"));
    EXPECT_FALSE(hasLine("response failed"));
    EXPECT_EQ(dumped, "Http Test, dump data: \n") << "the body is never read, so never kept";
    // The bound is 16 * 1,048,576 = 16,777,216 bytes, or 256 of the server's 64 KiB chunks. It
    // leaves room for data the server hands to socket buffers before it notices that the client
    // has gone.
    EXPECT_LT(m_server.getStreamedBytes(), std::size_t{16} << 20) << "the client stops the stream at once";
}

TEST_F(GoogleAnalyticsTest, AHitIsGivenUpAfterFiveSecondsWhateverTheClientAllows)
{
    // Repeats the fixture's generous limits because the test depends on them: the cut-off near
    // five seconds must come from the hit itself.
    engine::HttpClient::getInstance().setTimeouts(10, 30);
    GoogleAnalytics::setEndpointOverride(m_server.getBase() + "/slow");
    auto start = std::chrono::steady_clock::now();
    sendHit("HelloWorld");
    // The wait's own limit of 20 has to lie well above the 8 seconds accepted below, or a late
    // failure would look like a missing one.
    pumpUntil([&] { return hasLine("error buffer: "); }, 20);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(hasLine("response failed"));
    EXPECT_GT(seconds, 4.5);
    EXPECT_LT(seconds, 8.0);
}

TEST_F(GoogleAnalyticsTest, AnHttpsEndpointIsSpokenToOverTls)
{
    // The loopback server speaks plain HTTP: the hit fails in the TLS handshake, which it would
    // not reach if the scheme were refused.
    std::string base = m_server.getBase();
    GoogleAnalytics::setEndpointOverride("https" + base.substr(base.find(':')));
    sendHit("HelloWorld");
    pumpUntil([&] { return hasLine("error buffer: "); });
    auto lines = m_capture.lines();
    ASSERT_FALSE(lines.empty());
    // Leaving out the first letter matches both "Protocol" and "protocol", as curl words the
    // refusal of a scheme.
    EXPECT_EQ(lines.back().find("rotocol"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("SSL"), std::string::npos) << lines.back();
}

TEST_F(GoogleAnalyticsTest, ThreeMainMenuBuildsSendThreeHits)
{
    std::string expected = GoogleAnalytics::buildHitUrl("HelloWorld").substr(m_server.getBase().size());
    for (int i = 0; i < 3; ++i)
        sendHit("HelloWorld");
    // Three hits make six "http" events, two for each.
    pumpUntil([&] { return m_capture.events("http").size() == 6; });
    EXPECT_EQ(m_server.getReceived(), std::vector<std::string>(3, expected));
    EXPECT_NE(expected.find("&cd=HelloWorld&"), std::string::npos);
}

TEST_F(GoogleAnalyticsTest, LayerOfAReplacedSceneGetsItsResponseAndIsThenFreed)
{
    // Taken before anything is created, so that the same count at the end proves layer, scene and
    // request objects were all freed.
    std::int64_t before = engine::Object::getLiveCount();
    {
        auto scene = engine::Ref<engine::Node>::adopt(new engine::Node());
        auto* layer = new GoogleAnalytics();
        scene->addChild(layer);
        layer->release(); // the scene owns it now
        layer->call_google_analytics("CharacterPhase2");
        scene->removeAllChildren();
    } // the scene is gone; only the request holds the layer
    // Empties the pool so that a pending autorelease can't be what keeps the count up; the surplus
    // is then held by the request.
    engine::AutoreleasePool::shared().drain();
    EXPECT_GT(engine::Object::getLiveCount(), before);
    pumpUntil([&] { return hasLine("Success. Thank You"); });
    EXPECT_TRUE(hasLine("POST test1 completed"));
    // References given up through the pool during the response are released only by this drain, so
    // the final count comes after it.
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(engine::Object::getLiveCount(), before);
}

} // namespace
