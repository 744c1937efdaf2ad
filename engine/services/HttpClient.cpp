#include "engine/services/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"
#include "engine/services/HttpResponse.h"

#include <algorithm>
#include <utility>

namespace engine
{

namespace
{

HttpTransportRequest describe(const HttpRequest& request, double connectSeconds, double totalSeconds)
{
    HttpTransportRequest out;
    out.method = request.getMethodName();
    out.url = request.getUrl();
    out.headers = request.getHeaders();
    out.body = request.getRequestData();
    double limit = request.getTimeLimitSeconds();
    out.totalTimeoutSeconds = limit > 0 && (totalSeconds <= 0 || limit < totalSeconds) ? limit : totalSeconds;
    out.connectTimeoutSeconds =
        out.totalTimeoutSeconds > 0 ? std::min(connectSeconds, out.totalTimeoutSeconds) : connectSeconds;
    out.keepBody = request.checkKeepsResponseBody();
    return out;
}

void traceRequest(const HttpRequest& request)
{
    Trace::emit("http", {{"event", "request"},
                         {"method", request.getMethodName()},
                         {"url", request.getUrl()},
                         {"tag", request.getTag()}});
}

void traceResponse(const HttpRequest& request, const HttpResponse& response)
{
    Trace::emit("http", {{"event", "response"},
                         {"url", request.getUrl()},
                         {"tag", request.getTag()},
                         {"status", static_cast<long long>(response.getResponseCode())},
                         {"success", response.isSucceeded()},
                         {"error", response.getErrorBuffer()}});
}

} // namespace

HttpClient::HttpClient()
{
    // Constructed first, the queue is destroyed last: a worker still finishing at exit posts to a
    // live queue.
    MainThreadQueue::shared();
}

HttpClient::~HttpClient()
{
    shutdown();
}

void HttpClient::setTransport(std::unique_ptr<HttpTransport> transport)
{
    if (m_transport)
    {
        // What the old transport had in flight can never complete now.
        m_transport->shutdown();
        dropPending();
    }
    m_transport = std::move(transport);
    m_shutDown = false;
}

void HttpClient::setTimeouts(double connectSeconds, double totalSeconds)
{
    m_connectTimeoutSeconds = connectSeconds;
    m_totalTimeoutSeconds = totalSeconds;
}

void HttpClient::send(HttpRequest* request)
{
    if (!request)
        return;
    if (m_shutDown)
    {
        log("HttpClient: shut down, request %s dropped", request->getUrl().c_str());
        return;
    }
    std::uint64_t id = m_nextId++;
    m_pending.emplace(id, Ref<HttpRequest>(request));
    traceRequest(*request);
    if (!m_transport)
    {
        HttpTransportResult failure;
        failure.error = "no HTTP transport installed";
        post(id, std::move(failure));
        return;
    }
    m_transport->send(describe(*request, m_connectTimeoutSeconds, m_totalTimeoutSeconds),
                      [this, id](HttpTransportResult result) { post(id, std::move(result)); });
}

void HttpClient::post(std::uint64_t id, HttpTransportResult result)
{
    // Runs on the transport's thread: only the queue is touched here, everything else waits for
    // the drawing thread.
    MainThreadQueue::shared().post([this, id, result = std::move(result)]() mutable
                                   { deliver(id, std::move(result)); });
}

void HttpClient::deliver(std::uint64_t id, HttpTransportResult result)
{
    auto found = m_pending.find(id);
    if (found == m_pending.end())
        return; // dropped by shutdown
    Ref<HttpRequest> request = std::move(found->second);
    m_pending.erase(found);
    auto response = Ref<HttpResponse>::adopt(new HttpResponse(request.get(), result.completed, result.statusCode,
                                                              std::move(result.error), std::move(result.body)));
    traceResponse(*request, *response);
    request->deliver(this, response.get());
}

void HttpClient::shutdown()
{
    m_shutDown = true;
    if (m_transport)
        m_transport->shutdown();
    m_transport.reset();
    dropPending();
}

void HttpClient::dropPending()
{
    // Released here, on the drawing thread; deliveries still queued find nothing and do nothing.
    // Swapped out first, because releasing a target may run code that sends a new request.
    std::unordered_map<std::uint64_t, Ref<HttpRequest>> dropped;
    dropped.swap(m_pending);
    dropped.clear();
}

} // namespace engine
