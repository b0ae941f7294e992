/*
 * Runs the HTTP client against small loopback servers and checks what reaches the callback. A
 * request is sent from the test thread, and its reply is delivered only when the main-thread queue
 * is run, so the fixture pumps that queue until the reply comes. An HTTP error status is an
 * ordinary reply with a body, while a transport failure has status 0, an empty body and an error
 * text. Destroying the client drops its outstanding callbacks.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/scheduler/MainThreadQueue.h"
#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::HttpRequest;
using engine::HttpResponse;
using enginetest::LoopbackHttpServer;

// The default body limit, 1 << 20, is 1048576 bytes; the failure cases pass smaller limits and
// time-outs.
HttpRequest get(const std::string& url, long timeoutMs = 30000, std::size_t maxBodyBytes = 1 << 20) {
    HttpRequest request;
    request.url = url;
    request.timeoutMs = timeoutMs;
    request.maxBodyBytes = maxBodyBytes;
    return request;
}

class HttpClientTest : public ::testing::Test {
protected:
    // Runs main-thread frames until the reply has arrived.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> reply;
        std::thread::id callbackThread;
        m_client.send(std::move(request), [&](const HttpResponse& response) {
            reply = response;
            callbackThread = std::this_thread::get_id();
        });
        // Holds even if the transfer has already finished, because the queue hasn't been run yet.
        EXPECT_FALSE(reply) << "the reply must wait for a main-thread frame";
        // At most 3000 rounds of 5 ms, about 15 seconds, so a lost reply fails the test instead of
        // hanging it.
        for (int frame = 0; frame < 3000 && !reply; ++frame) {
            m_queue.runAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(reply);
        EXPECT_EQ(callbackThread, std::this_thread::get_id());
        return reply.value_or(HttpResponse{});
    }

    // Declared before the client, which is built with it, so it's also destroyed after the client.
    engine::MainThreadQueue m_queue;
    engine::HttpClient m_client{m_queue};
};

TEST_F(HttpClientTest, ReturnsStatusAndBodyWithTheRequestHeaders) {
    LoopbackHttpServer server([](const std::string& head) {
        // Finding the text at position 0 makes this a prefix test; another path or query gets a
        // 400 and fails the status check.
        return head.rfind("GET /config?x=1 ", 0) == 0 ? LoopbackHttpServer::reply(200, "{\"ok\":true}")
                                                      : LoopbackHttpServer::reply(400, "");
    });
    HttpRequest request = get(server.url("/config?x=1"));
    request.headers = {"User-Agent: qmt and"};
    const HttpResponse response = fetch(request);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(std::string(response.body.begin(), response.body.end()), "{\"ok\":true}");
    EXPECT_TRUE(response.error.empty());
    // The line breaks on both sides prove that the header went out as a whole line of its own.
    EXPECT_NE(server.lastRequest().find("\r\nUser-Agent: qmt and\r\n"), std::string::npos);
}

TEST_F(HttpClientTest, AnErrorStatusIsAReplyNotAFailure) {
    LoopbackHttpServer server([](const std::string&) { return LoopbackHttpServer::reply(404, "gone"); });
    const HttpResponse response = fetch(get(server.url("/")));
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(std::string(response.body.begin(), response.body.end()), "gone");
    EXPECT_TRUE(response.error.empty());
}

// libcurl reads a time-out of 0 as none at all: a request must still end, so 0 (or less) is
// the default.
TEST(HttpRequestTest, ATimeOutOfZeroOrLessIsTheDefault) {
    const struct {
        long given;
        long connect;
        long total;
    } cases[] = {{0, HttpRequest::kDefaultConnectTimeoutMs, HttpRequest::kDefaultTimeoutMs},
                 {-5, HttpRequest::kDefaultConnectTimeoutMs, HttpRequest::kDefaultTimeoutMs},
                 {1, 1, 1},
                 {250, 250, 250}};
    for (const auto& c : cases) {
        HttpRequest request;
        request.connectTimeoutMs = c.given;
        request.timeoutMs = c.given;
        EXPECT_EQ(request.effectiveConnectTimeoutMs(), c.connect) << c.given;
        EXPECT_EQ(request.effectiveTimeoutMs(), c.total) << c.given;
    }
    // Spells the defaults out as numbers, since the table compares only against the constants.
    EXPECT_EQ(HttpRequest().effectiveTimeoutMs(), 30000);
    EXPECT_EQ(HttpRequest().effectiveConnectTimeoutMs(), 10000);
}

TEST_F(HttpClientTest, TransportFailuresBecomeErrors) {
    LoopbackHttpServer silent([](const std::string&) { return std::string(); });
    LoopbackHttpServer verbose([](const std::string&) { return LoopbackHttpServer::reply(200, std::string(5000, 'x')); });
    std::string refusedUrl;
    {
        // The server lives only for this block, so its address is real but nothing listens there
        // when the request is made.
        LoopbackHttpServer closed([](const std::string&) { return std::string(); });
        refusedUrl = closed.url("/");
    }
    struct Case {
        const char* what;
        HttpRequest request;
    };
    // In the first case the 300 ms limit runs out with no answer; in the third, a 5000-byte body
    // exceeds the 4096 allowed.
    const Case cases[] = {
        {"timeout", get(silent.url("/"), 300)},
        {"refused", get(refusedUrl)},
        {"body too long", get(verbose.url("/"), 30000, 4096)},
        {"not http", get("file:///etc/hostname")},
        {"malformed", get("http://[::1")},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so each failure has to write its own log line.
        testsupport::LogCapture log;
        const HttpResponse response = fetch(c.request);
        EXPECT_EQ(response.status, 0) << c.what;
        // The body stays empty even when part of it had arrived before the limit was hit.
        EXPECT_TRUE(response.body.empty()) << c.what;
        EXPECT_FALSE(response.error.empty()) << c.what;
        EXPECT_TRUE(log.contains("HttpClient: GET")) << c.what;
    }
}

TEST(HttpClientShutdownTest, DestroyingTheClientAbandonsATransferInProgress) {
    LoopbackHttpServer silent([](const std::string&) { return std::string(); });
    engine::MainThreadQueue queue;
    bool called = false;
    {
        engine::HttpClient client(queue);
        client.send(get(silent.url("/")), [&](const HttpResponse&) { called = true; });
        client.send(get(silent.url("/second")), [&](const HttpResponse&) { called = true; });
        // Waits up to about 2.5 seconds for the server to see a request, so the client is
        // destroyed with a transfer under way rather than before it starts.
        for (int i = 0; i < 500 && silent.lastRequest().empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // The queue outlives the client, so running it now would expose a callback left behind by
    // either request.
    queue.runAll();
    EXPECT_FALSE(called);
}

}  // namespace
