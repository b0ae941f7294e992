/*
 * Runs GET requests through libcurl on a worker thread and hands the responses back through the
 * main-thread queue. send posts a task that calls perform, which sets up one curl handle and
 * blocks until the transfer ends. Meanwhile curl calls appendBody with data and checkStop with
 * progress, and both reach the request's state through the Transfer on perform's stack. A failed
 * transfer comes back as a response with error text, so callers have one path for every outcome.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <memory>

#include "engine/Log.h"
#include "engine/scheduler/Director.h"
#include "engine/scheduler/MainThreadQueue.h"

namespace engine {
namespace {

struct Transfer {
    HttpResponse response;
    std::size_t maxBodyBytes = 0;
    bool bodyTooLong = false;
    const WorkerThread* worker = nullptr;
};

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* context) {
    auto* transfer = static_cast<Transfer*>(context);
    const std::size_t length = size * count;
    auto& body = transfer->response.body;
    // The subtraction cannot wrap, because the body never grows past maxBodyBytes. With a limit of
    // 100 and 90 bytes held, a block of 10 fits and one of 11 is refused.
    if (length > transfer->maxBodyBytes - body.size()) {
        transfer->bodyTooLong = true;
        // Taking fewer bytes than offered makes curl fail the transfer; bodyTooLong lets perform
        // name the real cause.
        return 0;
    }
    body.insert(body.end(), data, data + length);
    return length;
}

// A non-zero result makes curl abort, so a stopping worker need not wait for the timeout.
int checkStop(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->worker->isStopping() ? 1 : 0;
}

}  // namespace

HttpClient& HttpClient::getInstance() {
    static HttpClient instance(Director::getInstance()->getScheduler()->mainThreadQueue());
    return instance;
}

HttpClient::HttpClient(MainThreadQueue& replies) : m_replies(replies) { curl_global_init(CURL_GLOBAL_DEFAULT); }

void HttpClient::send(HttpRequest request, Callback callback) {
    m_worker.post([this, request = std::move(request), callback = std::move(callback)]() mutable {
        auto response = std::make_shared<HttpResponse>(perform(request));
        if (!m_worker.isStopping() && callback) {
            m_replies.post([callback = std::move(callback), response] { callback(*response); });
        }
    });
}

HttpResponse HttpClient::perform(const HttpRequest& request) {
    Transfer transfer;
    transfer.maxBodyBytes = request.maxBodyBytes;
    transfer.worker = &m_worker;
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        transfer.response.error = "cannot start a transfer";
        log("HttpClient: " + transfer.response.error);
        return transfer.response;
    }
    curl_slist* headers = nullptr;
    for (const auto& header : request.headers) {
        headers = curl_slist_append(headers, header.c_str());
    }
    // curl keeps only a pointer to the list, so it has to outlive the transfer.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerList(headers, curl_slist_free_all);
    char errorText[CURL_ERROR_SIZE] = {};

    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    // Addresses may come from downloaded settings: never let them reach local files or
    // other protocols.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList.get());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, request.effectiveConnectTimeoutMs());
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, request.effectiveTimeoutMs());
    // Keeps curl from using signals for its timeouts, which is unsuitable on a worker thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    // Progress calls are off by default; without this checkStop would never run.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, checkStop);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = curl_easy_perform(handle);
    if (result == CURLE_OK) {
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &transfer.response.status);
        return transfer.response;
    }
    // The failure may come after part of the reply has arrived, so the partial body is dropped.
    transfer.response.status = 0;
    transfer.response.body.clear();
    if (transfer.bodyTooLong) {
        transfer.response.error = "body longer than " + std::to_string(request.maxBodyBytes) + " bytes";
    } else {
        // curl may leave errorText empty; the general text for the code keeps error non-empty.
        transfer.response.error = errorText[0] ? errorText : curl_easy_strerror(result);
    }
    if (!m_worker.isStopping()) {
        log("HttpClient: GET " + request.url + " failed: " + transfer.response.error);
    }
    return transfer.response;
}

}  // namespace engine
