#include "tests/services/LoopbackServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#if defined(__SANITIZE_THREAD__)
// Debian ships the loopback server as a prebuilt library that ThreadSanitizer cannot see into:
// the atomics it synchronises its own worker threads with are invisible, so its internal
// hand-overs look like races. Only reports inside that library are silenced; ours still count.
extern "C" const char* __tsan_default_suppressions()
{
    // The ThreadSanitizer runtime finds this function by its exact name, hence the C linkage
    // above.
    return "race:libcpp-httplib.so\n";
}
#endif

namespace servicestest
{

// A client that appends "/collect" to its base picks the behaviour by prefix: getBase() +
// "/missing" reaches the 404 route. The handlers capture this, so the object must outlive the
// server thread, which the destructor joins.
LoopbackServer::LoopbackServer() : m_server(std::make_unique<httplib::Server>())
{
    m_server->Get("/collect",
                  [this](const httplib::Request& request, httplib::Response& response)
                  {
                      // target keeps the query string, which carries a hit's parameters; "/echo"
                      // records the bare path instead.
                      record(request.target);
                      response.set_content("ok", "text/plain");
                  });
    m_server->Get("/missing/collect",
                  [this](const httplib::Request& request, httplib::Response& response)
                  {
                      record(request.target);
                      response.status = 404;
                      response.set_content("gone", "text/plain");
                  });
    // Answers with no body at all: "No Content", and an empty 200.
    m_server->Get("/empty/collect",
                  [this](const httplib::Request& request, httplib::Response& response)
                  {
                      record(request.target);
                      response.status = 204;
                  });
    m_server->Get("/blank/collect",
                  [this](const httplib::Request& request, httplib::Response& response)
                  {
                      record(request.target);
                      response.set_content("", "text/plain");
                  });
    m_server->Get("/slow/collect",
                  [this](const httplib::Request& request, httplib::Response& response)
                  {
                      // Recorded before the wait, so a test can see the request while its answer
                      // is still held back.
                      record(request.target);
                      hold();
                      response.set_content("late", "text/plain");
                  });
    // A body that goes on and on (up to kStreamLimit), as a misbehaving endpoint's does.
    m_server->Get("/stream/collect",
                  [this](const httplib::Request& request, httplib::Response& response)
                  {
                      record(request.target);
                      // The library calls the provider again and again: done() ends the body, and
                      // a false result breaks the transfer off.
                      response.set_chunked_content_provider("text/plain",
                                                            [this](std::size_t, httplib::DataSink& sink)
                                                            {
                                                                static const std::string chunk(64 * 1024, 'x');
                                                                // Tested before a chunk is added, so the total may
                                                                // pass the limit by less than one chunk. The counter
                                                                // belongs to the server, not to a single request.
                                                                if (m_streamed >= kStreamLimit)
                                                                {
                                                                    sink.done();
                                                                    return true;
                                                                }
                                                                // Counted before the write, so the chunk on which a
                                                                // departed client is noticed is included.
                                                                m_streamed += chunk.size();
                                                                return sink.write(chunk.data(), chunk.size());
                                                            });
                  });
    // Echoes method, X-Probe header and body, joined by spaces: a header of "a" and a body of "b"
    // give "POST a b". A missing header leaves two spaces in a row.
    m_server->Post("/echo",
                   [this](const httplib::Request& request, httplib::Response& response)
                   {
                       record(request.path);
                       response.set_content(request.method + " " + request.get_header_value("X-Probe") + " " +
                                                request.body,
                                            "text/plain");
                   });
    // Binding here, not on the thread, means m_port is known before anything can ask for it.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() acts only on a running server; returning sooner could let a quick destruction miss it
    // and then wait in join().
    while (!m_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer()
{
    // Held handlers must be let go first: the listening thread ends only after its workers do, so
    // join() could otherwise take up to 20 seconds.
    release();
    m_server->stop();
    m_thread.join();
}

std::string LoopbackServer::getBase() const
{
    return "http://127.0.0.1:" + std::to_string(m_port);
}

std::vector<std::string> LoopbackServer::getReceived() const
{
    // Returns a copy made under the lock, so the caller can read it while new requests arrive.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

int LoopbackServer::getHeldCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_held;
}

void LoopbackServer::release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Stays set for good: a handler that calls hold() later passes straight through.
    m_isReleased = true;
    m_released.notify_all();
}

void LoopbackServer::record(const std::string& target)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.push_back(target);
}

void LoopbackServer::hold()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_held;
    // The wait gives up the mutex, so record(), getHeldCount() and release() still work meanwhile.
    // The predicate covers spurious wake-ups and a release that came first; the 20 seconds bound a
    // test that never releases.
    m_released.wait_for(lock, std::chrono::seconds(20), [this] { return m_isReleased; });
    --m_held;
}

std::string LoopbackServer::refusingBase()
{
    // A port that was just bound and closed without listening: connecting to it is refused.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the system chooses a free one; getsockname() then writes the
    // choice back into the structure.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The port is stored in network byte order: without ntohs, 8080 (0x1F90) would read as 36895
    // (0x901F) on a little-endian machine.
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

} // namespace servicestest
