/*
 * Runs HTTP requests on one worker thread that owns the curl multi handle's transfers. send()
 * queues a request under the mutex and wakes the worker, whose loop starts what is queued, lets
 * curl move data, completes what has ended and then sleeps in curl's poll. Other threads touch
 * only the queue, the stop flag and curl_multi_wakeup, so the map of active transfers needs no
 * lock. Shutting down ends the loop and drops unfinished transfers without calling their
 * completions.
 */
#include "hosts/native/CurlHttpTransport.h"

#include "engine/core/Log.h"

#include <cmath>
#include <string>

// Curl keeps raw pointers to this object, its error buffer and its header list, so it must stay at
// one address while the handle lives; hence the unique_ptr. The easy handle is cleaned up before
// the list it refers to.
struct CurlHttpTransport::Transfer
{
    engine::HttpTransportRequest request;
    Completion completion;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::vector<char> body;
    bool bodyRefused = false; // the answer came; its body was not wanted
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer()
    {
        if (easy)
            curl_easy_cleanup(easy);
        if (headers)
            curl_slist_free_all(headers);
    }
};

namespace
{

// Curl takes any return other than the byte count as a write error: refusing a 500-byte chunk
// returns 0 and ends in CURLE_WRITE_ERROR, which finishDone still counts as completed because
// bodyRefused is set.
size_t appendBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<CurlHttpTransport::Transfer*>(user);
    if (!transfer->request.keepBody)
    {
        // Refusing the first bytes ends the transfer: a server that streams gigabytes costs nothing.
        transfer->bodyRefused = true;
        return 0;
    }
    transfer->body.insert(transfer->body.end(), data, data + size * count);
    return size * count;
}

// Rounds up so that a tiny positive limit stays a limit: 0.0004 s becomes 1 ms, not 0, which curl
// reads as no total timeout.
long toMilliseconds(double seconds)
{
    return seconds > 0 ? static_cast<long>(std::ceil(seconds * 1000.0)) : 0;
}

void initialiseCurlOnce()
{
    // The static runs the global initialisation once per process, even with several transports; a
    // failure is logged for each one built.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised)
        engine::logError("CurlHttpTransport: libcurl could not be initialised");
}

bool configure(CurlHttpTransport::Transfer& transfer)
{
    const engine::HttpTransportRequest& request = transfer.request;
    CURL* easy = transfer.easy;
    for (const std::string& header : request.headers)
        transfer.headers = curl_slist_append(transfer.headers, header.c_str());
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L); // signals and threads do not mix
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, toMilliseconds(request.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, toMilliseconds(request.totalTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    if (request.method == "POST" || request.method == "PUT")
    {
        // The size must be set before the copy, or curl would measure the body with strlen and cut
        // it at a zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    // Setting post fields makes curl send POST, so PUT needs its name put back here.
    if (request.method != "GET" && request.method != "POST")
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    return true;
}

} // namespace

CurlHttpTransport::CurlHttpTransport()
{
    initialiseCurlOnce();
    m_multi = curl_multi_init();
    if (!m_multi)
    {
        engine::logError("CurlHttpTransport: no multi handle, HTTP requests will fail");
        return;
    }
    // Started last, because the worker uses m_multi at once.
    m_worker = std::thread([this] { run(); });
}

CurlHttpTransport::~CurlHttpTransport()
{
    shutdown();
    if (m_multi)
        curl_multi_cleanup(m_multi);
}

void CurlHttpTransport::send(const engine::HttpTransportRequest& request, Completion completion)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->completion = std::move(completion);
    // With no multi handle there is no worker, so this completion runs on the caller's thread,
    // before send() returns.
    if (!m_multi)
    {
        engine::HttpTransportResult failure;
        failure.error = "HTTP transport unavailable";
        transfer->completion(std::move(failure));
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopping)
        return;
    m_queued.push_back(std::move(transfer));
    curl_multi_wakeup(m_multi);
}

void CurlHttpTransport::shutdown()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        if (m_multi)
            curl_multi_wakeup(m_multi);
    }
    // Joined outside the lock, since the worker needs the mutex to see m_stopping. A second call
    // finds nothing to join.
    if (m_worker.joinable())
        m_worker.join();
}

void CurlHttpTransport::run()
{
    for (;;)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                break;
        }
        startQueued();
        int running = 0;
        curl_multi_perform(m_multi, &running);
        finishDone();
        // Sleeps for at most 1000 ms. A wakeup sent before the poll begins makes it return at
        // once, so a request queued just after startQueued does not wait out the second.
        curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
    }
    abandonAll();
}

void CurlHttpTransport::startQueued()
{
    std::vector<std::unique_ptr<Transfer>> queued;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Swapping empties the queue under a short lock; completions then run unlocked and may
        // call send() without deadlock.
        queued.swap(m_queued);
    }
    for (auto& transfer : queued)
    {
        transfer->easy = curl_easy_init();
        if (!transfer->easy || !configure(*transfer) || curl_multi_add_handle(m_multi, transfer->easy) != CURLM_OK)
        {
            engine::HttpTransportResult failure;
            failure.error = "cannot start the HTTP transfer";
            transfer->completion(std::move(failure));
            continue;
        }
        CURL* easy = transfer->easy;
        m_active.emplace(easy, std::move(transfer));
    }
}

void CurlHttpTransport::finishDone()
{
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &left))
    {
        if (message->msg != CURLMSG_DONE)
            continue;
        auto found = m_active.find(message->easy_handle);
        if (found == m_active.end())
            continue;
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        m_active.erase(found);
        CURLcode code = message->data.result; // read before the handle is removed
        curl_multi_remove_handle(m_multi, transfer->easy);

        engine::HttpTransportResult result;
        // Completed means that an answer came, whatever its status: a 404 is completed with
        // statusCode 404.
        result.completed = code == CURLE_OK || (code == CURLE_WRITE_ERROR && transfer->bodyRefused);
        if (result.completed)
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &result.statusCode);
        else
            result.error = transfer->error[0] ? transfer->error : curl_easy_strerror(code);
        result.body = std::move(transfer->body);
        transfer->completion(std::move(result));
    }
}

void CurlHttpTransport::abandonAll()
{
    // Handles leave the multi handle before clear() destroys their transfers and cleans them up.
    for (auto& [easy, transfer] : m_active)
        curl_multi_remove_handle(m_multi, easy);
    m_active.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queued.clear();
}
