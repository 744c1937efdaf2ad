#include "hosts/web/FetchHttpTransport.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

// clang-format off
EM_JS(void, quillon_send_hit, (int id, const char* url, int timeoutMs), {
    QuillonWeb.sendHit(id, UTF8ToString(url), timeoutMs);
});
// clang-format on

namespace host
{

namespace
{

FetchHttpTransport* g_hitTransport = nullptr; // the transport whose hits are out

/// "Name: value" becomes the pair the browser takes; a line without a colon is not a header.
bool splitHeader(const std::string& line, std::string& name, std::string& value)
{
    std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    name = line.substr(0, colon);
    // "Accept: text/html" gives "Accept" and "text/html"; "X-Empty:" gives an empty value.
    std::size_t start = line.find_first_not_of(" \t", colon + 1);
    value = start == std::string::npos ? std::string() : line.substr(start);
    return true;
}

} // namespace

FetchHttpTransport::~FetchHttpTransport()
{
    shutdown();
    if (g_hitTransport == this)
        g_hitTransport = nullptr;
}

void FetchHttpTransport::sendHit(const engine::HttpTransportRequest& request, Completion completion)
{
    int id = m_nextHit++;
    m_hits[id] = std::move(completion);
    g_hitTransport = this;
    quillon_send_hit(id, request.url.c_str(), static_cast<int>(std::max(0.0, request.totalTimeoutSeconds) * 1000.0));
}

void FetchHttpTransport::hitDone(int id, int status)
{
    auto found = m_hits.find(id);
    if (found == m_hits.end())
        return; // abandoned by shutdown
    Completion completion = std::move(found->second);
    m_hits.erase(found);
    engine::HttpTransportResult result;
    result.completed = status > 0;
    result.statusCode = status > 0 ? status : 0;
    if (status == -1)
        result.error = "timed out";
    else if (status <= 0)
        result.error = "no answer from the server";
    completion(std::move(result));
}

void FetchHttpTransport::send(const engine::HttpTransportRequest& request, Completion completion)
{
    // What needs no body goes through the page's fetch, which can leave the body unread and send
    // no referrer and no credentials; a hit (GET, no headers) is the only such request.
    if (!request.keepBody && request.method == "GET" && request.headers.empty())
    {
        sendHit(request, std::move(completion));
        return;
    }
    auto pending = std::make_unique<Pending>();
    pending->transport = this;
    pending->completion = std::move(completion);
    pending->body = request.body;
    for (const std::string& line : request.headers)
    {
        std::string name;
        std::string value;
        if (!splitHeader(line, name, value))
            continue;
        pending->headerStrings.push_back(name);
        pending->headerStrings.push_back(value);
    }
    for (const std::string& part : pending->headerStrings)
        pending->headers.push_back(part.c_str());
    pending->headers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, request.method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(std::max(0.0, request.totalTimeoutSeconds) * 1000.0);
    attr.requestHeaders = pending->headers.data();
    if (!pending->body.empty())
    {
        attr.requestData = pending->body.data();
        attr.requestDataSize = pending->body.size();
    }
    Pending* key = pending.get();
    attr.userData = key;
    attr.onsuccess = &FetchHttpTransport::onSuccess;
    attr.onerror = &FetchHttpTransport::onError;
    // Registered before the browser sees it, in case it fails the request at once.
    m_pending[key] = std::move(pending);
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, request.url.c_str());
    auto found = m_pending.find(key);
    if (found == m_pending.end())
        return;
    if (fetch)
    {
        found->second->fetch = fetch;
        return;
    }
    std::unique_ptr<Pending> refused = std::move(found->second);
    m_pending.erase(found);
    engine::HttpTransportResult result;
    result.error = "the browser refused the request";
    if (refused->completion)
        refused->completion(std::move(result));
}

void FetchHttpTransport::onSuccess(emscripten_fetch_t* fetch)
{
    auto* key = static_cast<Pending*>(fetch->userData);
    key->transport->finish(key, fetch);
}

void FetchHttpTransport::onError(emscripten_fetch_t* fetch)
{
    onSuccess(fetch); // the result tells success from failure
}

void FetchHttpTransport::finish(Pending* key, emscripten_fetch_t* fetch)
{
    auto found = m_pending.find(key);
    if (found == m_pending.end())
        return; // abandoned by shutdown; closing it lands here
    // The entry leaves the map before the completion runs, so a completion that calls send or
    // shutdown does not meet this request again.
    std::unique_ptr<Pending> pending = std::move(found->second);
    m_pending.erase(found);

    engine::HttpTransportResult result;
    // Status 0 is a request that got no answer (network, refused by CORS, timed out); the
    // browser gives no finer reason.
    bool answered = fetch->status != 0 && fetch->status != static_cast<unsigned short>(-1);
    result.completed = answered;
    result.statusCode = answered ? fetch->status : 0;
    if (!answered)
        result.error = fetch->statusText[0] ? fetch->statusText : "no answer from the server";
    if (answered && fetch->data && fetch->numBytes > 0)
        result.body.assign(fetch->data, fetch->data + fetch->numBytes);
    // Closing frees the fetch and its data, so the body and status text are copied first.
    emscripten_fetch_close(fetch);
    if (pending->completion)
        pending->completion(std::move(result));
}

void FetchHttpTransport::shutdown()
{
    m_hits.clear();
    std::map<Pending*, std::unique_ptr<Pending>> abandoned;
    abandoned.swap(m_pending);
    for (auto& entry : abandoned)
        if (entry.second->fetch)
            emscripten_fetch_close(entry.second->fetch);
}

} // namespace host

extern "C" EMSCRIPTEN_KEEPALIVE void quillon_web_hit_done(int id, int status)
{
    if (host::g_hitTransport)
        host::g_hitTransport->hitDone(id, status);
}
