#pragma once

#include <functional>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/scheduler/WorkerThread.h"

namespace engine {

class MainThreadQueue;

// HTTP and HTTPS GET on libcurl. Requests run one after another on a worker thread; each
// reply goes through the main-thread queue, so callbacks always run on the main thread in a
// later frame, failures included.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse& response)>;

    // Replies through the director's main-thread queue.
    static HttpClient& getInstance();

    // Destroying the client abandons the transfer in progress and the queued requests; their
    // callbacks never run.
    explicit HttpClient(MainThreadQueue& replies);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void send(HttpRequest request, Callback callback);

private:
    HttpResponse perform(const HttpRequest& request);

    MainThreadQueue& m_replies;
    // Last, so it stops (and waits for the transfer in progress) before the rest goes.
    WorkerThread m_worker;
};

}  // namespace engine
