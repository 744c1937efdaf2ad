#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib
{
class Server;
}

namespace servicestest
{

/// A real HTTP server on 127.0.0.1 for the client tests. Paths ending in "/collect" answer by
/// their prefix: "/collect" 200 "ok", "/missing/collect" 404 "gone", "/slow/collect" holds the
/// answer until the server is released or stopped, "/empty/collect" 204 with no body and
/// "/blank/collect" 200 with an empty one, "/stream/collect" 200 with a body that streams on until
/// the client stops reading (or kStreamLimit). "/echo" answers 200 with method and body.
class LoopbackServer
{
public:
    static constexpr std::size_t kStreamLimit = 256u << 20;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT".
    std::string getBase() const;
    /// Path and query of every request received, in order.
    std::vector<std::string> getReceived() const;
    /// Number of slow requests whose answer is being held.
    int getHeldCount() const;
    /// Bytes of the streaming body sent so far.
    std::size_t getStreamedBytes() const { return m_streamed; }
    /// Lets held answers go.
    void release();

    /// The address of a port where nothing listens (a refused connection).
    static std::string refusingBase();

private:
    void record(const std::string& target);
    void hold();

    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_isReleased = false;
    int m_held = 0;
    std::atomic<std::size_t> m_streamed{0};
    std::vector<std::string> m_received;
};

} // namespace servicestest
