#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine
{

/// What a transport is asked to do: plain data only, so that it can cross threads freely.
struct HttpTransportRequest
{
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers; ///< "Name: value" lines
    std::string body;
    double connectTimeoutSeconds = 10.0;
    double totalTimeoutSeconds = 30.0;
    /// False when only the status matters: the transport stops reading at the first byte of
    /// the body and reports the answer with an empty one, whatever the server goes on sending.
    bool keepBody = true;
};

/// The outcome of one exchange. `completed` is true when an HTTP answer arrived (whatever its
/// status); false on a network failure or timeout, with `error` saying why and `statusCode` 0.
struct HttpTransportResult
{
    bool completed = false;
    long statusCode = 0;
    std::string error;
    std::vector<char> body;
};

/// Performs HTTP exchanges for the engine's HttpClient. Each host fills it in: libcurl on a worker
/// thread natively, the browser's fetch on the web.
class HttpTransport
{
public:
    /// Called exactly once per request that was accepted, from any thread, unless the transport
    /// is shut down first.
    using Completion = std::function<void(HttpTransportResult)>;

    virtual ~HttpTransport() = default;

    /// Starts the exchange and returns at once; it never waits for the network.
    virtual void send(const HttpTransportRequest& request, Completion completion) = 0;
    /// Abandons whatever is in flight. When it returns no completion runs or will ever run again.
    virtual void shutdown() = 0;
};

} // namespace engine
