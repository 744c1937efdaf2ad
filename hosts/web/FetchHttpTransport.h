#pragma once

#include "engine/backend/HttpTransport.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct emscripten_fetch_t;

namespace host
{

/// HTTP through the browser (Emscripten's fetch, an XMLHttpRequest underneath; a request that
/// keeps no body, an analytics hit, through the page's own fetch). Completions run on
/// the page's thread when the answer arrives. The browser owns the connection: the total timeout
/// applies, the connect timeout has no separate meaning, and headers the browser reserves for
/// itself are dropped by it. Cross-origin requests need the server's consent (CORS), as for any page.
class FetchHttpTransport final : public engine::HttpTransport
{
public:
    ~FetchHttpTransport() override;

    void send(const engine::HttpTransportRequest& request, Completion completion) override;
    void shutdown() override;
    /// The page's answer to a hit: its status, 0 for no answer, -1 when it timed out.
    void hitDone(int id, int status);

private:
    /// What must live as long as the request: the browser reads the body and headers while it runs.
    struct Pending
    {
        FetchHttpTransport* transport = nullptr;
        emscripten_fetch_t* fetch = nullptr; // null until the browser has taken it
        Completion completion;
        std::string body;
        std::vector<std::string> headerStrings;
        std::vector<const char*> headers;
    };

    static void onSuccess(emscripten_fetch_t* fetch);
    static void onError(emscripten_fetch_t* fetch);
    void finish(Pending* key, emscripten_fetch_t* fetch);

    void sendHit(const engine::HttpTransportRequest& request, Completion completion);

    std::map<Pending*, std::unique_ptr<Pending>> m_pending;
    std::map<int, Completion> m_hits; // hits out, by the id the page answers with
    int m_nextHit = 1;
};

} // namespace host
