#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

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

    explicit HttpClient(MainThreadQueue& replies);
    // Abandons the transfer in progress and the queued requests; their callbacks never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void send(HttpRequest request, Callback callback);

private:
    struct Job {
        HttpRequest request;
        Callback callback;
    };

    void run();
    HttpResponse perform(const HttpRequest& request);

    MainThreadQueue& m_replies;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::atomic<bool> m_stopping{false};
    std::thread m_worker;
};

}  // namespace engine
