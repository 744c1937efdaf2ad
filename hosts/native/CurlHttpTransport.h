#pragma once

#include "engine/backend/HttpTransport.h"

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>

/// HTTP for the native hosts: one worker thread drives every transfer through a curl multi
/// handle, so the drawing thread never waits for the network. Completions run on the worker.
class CurlHttpTransport final : public engine::HttpTransport
{
public:
    CurlHttpTransport();
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    void send(const engine::HttpTransportRequest& request, Completion completion) override;
    /// Stops the worker, abandoning transfers in flight without completing them. Idempotent.
    void shutdown() override;

    struct Transfer; // one request in flight, defined where curl is used

private:
    void run();
    void startQueued();
    void finishDone();
    void abandonAll();

    CURLM* m_multi = nullptr;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Transfer>> m_queued;     // guarded by m_mutex
    bool m_stopping = false;                             // guarded by m_mutex
    std::map<CURL*, std::unique_ptr<Transfer>> m_active; // worker thread only
    std::thread m_worker;
};
