/*
 * Exercises the shared HttpClient over real sockets, with CurlHttpTransport on one side and a
 * LoopbackServer on the other. sendWithProbe hands a request to the client and lets go of it, so
 * the Outcome, which lives in the test, shows both whether the callback ran and when its target
 * died. Responses wait in MainThreadQueue and reach the Probe once the test thread pumps that
 * queue. The client and the queue are shared between tests, so the fixture clears the queue and
 * installs a new transport beforehand, then shuts the client down and clears the queue again
 * afterwards.
 */
#include "engine/services/HttpClient.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Object.h"
#include "engine/services/HttpResponse.h"
#include "hosts/native/CurlHttpTransport.h"
#include "tests/services/LoopbackServer.h"
#include "tests/services/ServicesTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace
{

using servicestest::Capture;
using servicestest::LoopbackServer;
using servicestest::pumpFor;
using servicestest::pumpUntil;

// What a Probe saw, kept outside the Probe so a test can still read it after the target is gone.
// It must therefore outlive the Probe. The starting values mark "never called": calls stays 0 and
// code stays -1, which no HTTP status can be.
struct Outcome
{
    // A count rather than a flag, so a response delivered twice would show.
    int calls = 0;
    bool destroyed = false;
    long code = -1;
    bool succeeded = false;
    std::string body;
    std::thread::id thread;
};

/// A response target that reports into an Outcome that outlives it.
class Probe : public engine::Object
{
public:
    explicit Probe(Outcome& outcome) : m_outcome(outcome) {}
    ~Probe() override { m_outcome.destroyed = true; }

    void onResponse(engine::HttpClient*, engine::HttpResponse* response)
    {
        ++m_outcome.calls;
        m_outcome.code = response->getResponseCode();
        m_outcome.succeeded = response->isSucceeded();
        m_outcome.body.assign(response->getResponseData().begin(), response->getResponseData().end());
        // Taken inside the callback, so a test can compare the delivering thread with its own.
        m_outcome.thread = std::this_thread::get_id();
    }

private:
    Outcome& m_outcome;
};

/// Sends a request whose only owner is the client; the probe lives as long as the request does.
void sendWithProbe(const std::string& url, Outcome& outcome,
                   engine::HttpRequest::Method method = engine::HttpRequest::Method::Get, const std::string& body = {})
{
    // adopt takes over the reference that new created. When this function returns, both local Refs
    // let go, and the target then hangs on the client holding the request and the request holding
    // the probe.
    auto probe = engine::Ref<Probe>::adopt(new Probe(outcome));
    auto request = engine::Ref<engine::HttpRequest>::adopt(new engine::HttpRequest());
    request->setUrl(url);
    request->setMethod(method);
    request->setRequestData(body);
    request->setHeaders({"X-Probe: yes"});
    request->setResponseCallback(probe.get(), engine::httpResponseSelector(&Probe::onResponse));
    engine::HttpClient::getInstance().send(request.get());
}

class HttpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::MainThreadQueue::shared().clear();
        engine::HttpClient::getInstance().setTransport(std::make_unique<CurlHttpTransport>());
        engine::HttpClient::getInstance().setTimeouts(10, 30);
    }
    void TearDown() override
    {
        // Frees a handler still waiting in hold(), which could otherwise stay there for up to 20
        // seconds.
        m_server.release();
        engine::HttpClient::getInstance().shutdown();
        engine::MainThreadQueue::shared().clear();
    }

    LoopbackServer m_server;
    Capture m_capture;
};

TEST_F(HttpClientTest, DeliversOnTheDrawingThreadAndKeepsTheTargetAliveUntilThen)
{
    Outcome outcome;
    sendWithProbe(m_server.getBase() + "/collect?x=1", outcome);
    EXPECT_FALSE(outcome.destroyed) << "the request must hold its target";

    // The response is complete and waits in the drawing thread's queue, but nothing reaches the
    // target until that thread runs.
    auto queued = [] { return engine::MainThreadQueue::shared().getPendingCount() > 0; };
    // Sleeps instead of pumping for up to 10 seconds: pumping would run the callback, and the
    // check that calls is still 0 could no longer show that delivery waits for this thread.
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !queued() && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(queued()) << "the response never arrived";
    EXPECT_EQ(outcome.calls, 0);

    pumpUntil([&] { return outcome.calls > 0; });
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    EXPECT_EQ(outcome.code, 200);
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(outcome.body, "ok");
    EXPECT_TRUE(outcome.destroyed) << "the target is released once its response is delivered";
    EXPECT_EQ(engine::HttpClient::getInstance().getPendingCount(), 0u);

    // Event values are compared as raw JSON text: strings keep their quotes, as in "GET", while
    // numbers and booleans stand bare, as in 200 and true.
    auto http = m_capture.events("http");
    ASSERT_EQ(http.size(), 2u);
    EXPECT_EQ(http[0]["event"], "\"request\"");
    EXPECT_EQ(http[0]["method"], "\"GET\"");
    EXPECT_EQ(http[0]["url"], "\"" + m_server.getBase() + "/collect?x=1\"");
    EXPECT_EQ(http[1]["event"], "\"response\"");
    EXPECT_EQ(http[1]["status"], "200");
    EXPECT_EQ(http[1]["success"], "true");
}

TEST_F(HttpClientTest, PostSendsItsBodyAndHeaders)
{
    Outcome outcome;
    sendWithProbe(m_server.getBase() + "/echo", outcome, engine::HttpRequest::Method::Post, "hello there");
    pumpUntil([&] { return outcome.calls > 0; });
    EXPECT_EQ(outcome.code, 200);
    // The /echo route joins the method, the X-Probe header and the body with spaces, so this one
    // string shows that all three arrived.
    EXPECT_EQ(outcome.body, "POST yes hello there");
}

TEST_F(HttpClientTest, ShutdownWithRequestsInFlightCallsNothingBackAndReleasesTargets)
{
    Outcome slow, quick;
    sendWithProbe(m_server.getBase() + "/slow/collect", slow);
    sendWithProbe(m_server.getBase() + "/collect", quick);
    // Wait (without frames) until one answer is held by the server and the other may already
    // sit in the drawing thread's queue.
    for (int i = 0; i < 5000 && (m_server.getHeldCount() < 1 || m_server.getReceived().size() < 2); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Ends the test if the wait ran out, since the checks below need one answer that is still
    // held.
    ASSERT_EQ(m_server.getHeldCount(), 1);

    // Both targets must be gone by the time shutdown() returns, because the flags are read with no
    // frame in between. One request is still unanswered, the other may already be answered and
    // queued, so both places have to be emptied.
    engine::HttpClient::getInstance().shutdown();
    EXPECT_TRUE(slow.destroyed);
    EXPECT_TRUE(quick.destroyed);
    // Runs frames for a moment, so a callback left behind would get its chance to raise a count.
    pumpFor(0.1);
    EXPECT_EQ(slow.calls + quick.calls, 0);

    // A request refused after shutdown must still let go of its target, or the probe would leak.
    Outcome late;
    sendWithProbe(m_server.getBase() + "/collect", late);
    pumpFor(0.1);
    EXPECT_EQ(late.calls, 0) << "a shut-down client sends nothing";
    EXPECT_TRUE(late.destroyed);
}

TEST_F(HttpClientTest, ReplacingTheTransportDropsWhatWasInFlight)
{
    Outcome held;
    sendWithProbe(m_server.getBase() + "/slow/collect", held);
    for (int i = 0; i < 5000 && m_server.getHeldCount() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Installing a transport, even one of the same type, abandons the requests of the previous one
    // and releases their targets before the call returns.
    engine::HttpClient::getInstance().setTransport(std::make_unique<CurlHttpTransport>());
    EXPECT_TRUE(held.destroyed);
    EXPECT_EQ(engine::HttpClient::getInstance().getPendingCount(), 0u);

    // The new transport has to work at once, while the old answer is still held by the server.
    Outcome fresh;
    sendWithProbe(m_server.getBase() + "/collect", fresh);
    pumpUntil([&] { return fresh.calls > 0; });
    EXPECT_EQ(fresh.code, 200);
    EXPECT_EQ(held.calls, 0);
}

TEST_F(HttpClientTest, FunctionCallbackKeepsItsOptionalTargetAlive)
{
    Outcome outcome;
    auto probe = engine::Ref<Probe>::adopt(new Probe(outcome));
    auto request = engine::Ref<engine::HttpRequest>::adopt(new engine::HttpRequest());
    request->setUrl(m_server.getBase() + "/missing/collect");
    int code = 0;
    // The function does the work here and the probe is passed along only to be kept alive; its
    // onResponse is not involved. The lambda refers to locals, so they must exist until the
    // response has been pumped.
    request->setResponseCallback([&](engine::HttpClient*, engine::HttpResponse* response)
                                 { code = static_cast<int>(response->getResponseCode()); },
                                 probe.get());
    engine::HttpClient::getInstance().send(request.get());
    // Drops the test's own references, leaving the request inside the client as the only thing
    // that can keep the probe alive.
    probe.reset();
    request.reset();
    EXPECT_FALSE(outcome.destroyed);
    // 0 means "no answer yet"; the /missing route then turns it into 404.
    pumpUntil([&] { return code != 0; });
    EXPECT_EQ(code, 404);
    EXPECT_TRUE(outcome.destroyed);
}

} // namespace
