#pragma once

#include "engine/backend/HttpTransport.h"
#include "engine/core/Ref.h"
#include "engine/services/HttpRequest.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine
{

/// Sends HTTP requests through the host's transport without ever waiting for the network, and
/// delivers each response on the drawing thread (through the MainThreadQueue). One attempt per
/// request, no retry. Used on the drawing thread only.
class HttpClient
{
public:
    static HttpClient& getInstance();

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    /// Installs the host's transport. A client that was shut down works again with the new one.
    void setTransport(std::unique_ptr<HttpTransport> transport);
    bool hasTransport() const { return static_cast<bool>(m_transport); }

    /// Time allowed to connect, and for the whole exchange, for requests sent from now on.
    void setTimeouts(double connectSeconds, double totalSeconds);
    double getConnectTimeoutSeconds() const { return m_connectTimeoutSeconds; }
    double getTotalTimeoutSeconds() const { return m_totalTimeoutSeconds; }

    /// Starts `request` and returns at once. The client retains the request (and so its target)
    /// until the response has been delivered.
    void send(HttpRequest* request);

    /// Stops the transport and drops every undelivered request: no callback runs after this.
    void shutdown();
    bool isShutDown() const { return m_shutDown; }

    /// Requests sent and not yet delivered.
    std::size_t getPendingCount() const { return m_pending.size(); }

private:
    void deliver(std::uint64_t id, HttpTransportResult result);
    void post(std::uint64_t id, HttpTransportResult result);
    void dropPending();

    std::unique_ptr<HttpTransport> m_transport;
    std::unordered_map<std::uint64_t, Ref<HttpRequest>> m_pending;
    std::uint64_t m_nextId = 1;
    double m_connectTimeoutSeconds = 10.0;
    double m_totalTimeoutSeconds = 30.0;
    bool m_shutDown = false;
};

} // namespace engine
