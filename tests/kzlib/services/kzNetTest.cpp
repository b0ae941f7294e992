/*
 * Drives kzNet through a transport that stores its requests, so a test decides when and in what
 * order the replies come. HTTP passes the URL, the headers and a reply callback to the transport;
 * what is answered there waits until Update, which runs the caller's callback with the status and
 * the body. NetWithFake ties manager and transport together, and Record turns deliveries into
 * strings that compare easily. The last test drops the fake and lets a default-built kzNet talk to
 * a loopback server, running frames between updates.
 */
#include "kzlib/services/kzNet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/kzlib/core/kzTestGame.h"
#include "tests/support/HeadlessDirector.h"

namespace {

// Keeps every request and answers it when the test says.
class FakeTransport : public kzNetTransport {
public:
    struct Request {
        std::string url;
        std::vector<std::string> headers;
        Reply reply;
    };

    // With answerAtOnce set, the reply runs before Get returns, so it arrives while the caller is
    // still inside HTTP.
    void Get(const std::string& url, const std::vector<std::string>& headers, Reply reply) override {
        requests->push_back({url, headers, std::move(reply)});
        if (answerAtOnce) {
            requests->back().reply(200, {'n', 'o', 'w'});
        }
    }

    // Shared, so that a test can put in its own vector and still reach the stored replies once the
    // transport has been handed over.
    std::shared_ptr<std::vector<Request>> requests = std::make_shared<std::vector<Request>>();
    bool answerAtOnce = false;
};

struct NetWithFake {
    NetWithFake() {
        auto owned = std::make_unique<FakeTransport>();
        transport = owned.get();
        net = std::make_unique<kzNet>(std::move(owned));
    }
    void Answer(size_t index, int status, const std::string& body) {
        (*transport->requests)[index].reply(status, std::vector<uint8_t>(body.begin(), body.end()));
    }

    // Borrowed: the object belongs to net after the move, so this pointer must not be used once
    // net is reset.
    FakeTransport* transport;
    std::unique_ptr<kzNet> net;
};

using Delivered = std::vector<std::string>;

// The callback keeps a reference to delivered, so that vector has to outlive any call of it.
// Status 200 with body "hello" and tag "a" is stored as "a:200:hello".
std::function<void(int, std::vector<signed char>&)> Record(Delivered& delivered, const std::string& tag) {
    return [&delivered, tag](int status, std::vector<signed char>& body) {
        delivered.push_back(tag + ":" + std::to_string(status) + ":" + std::string(body.begin(), body.end()));
    };
}

TEST(kzNet, RepliesAreHandedOverOnlyFromUpdateInRequestOrder) {
    struct Case {
        const char* name;
        std::vector<size_t> answered;  // the requests answered before the update, in answer order
        Delivered expected;
        size_t stillPending;
    };
    const Case cases[] = {
        {"both answered, the later first", {1, 0}, {"a:200:0", "b:200:1"}, 0},
        {"only the later answered", {1}, {"b:200:1"}, 1},
        {"none answered", {}, {}, 2},
    };
    for (const Case& c : cases) {
        NetWithFake fake;
        Delivered delivered;
        fake.net->HTTP("http://a", Record(delivered, "a"));
        fake.net->HTTP("http://b", Record(delivered, "b"));
        for (size_t index : c.answered) {
            // The body is the request's index, which ties each delivery to its request. In the
            // first case b is answered before a, yet a:200:0 has to come out first.
            fake.Answer(index, 200, std::to_string(index));
        }
        EXPECT_TRUE(delivered.empty()) << c.name;
        fake.net->Update(0);
        EXPECT_EQ(delivered, c.expected) << c.name;
        // An unanswered request stays counted and does not hold back a later one that has its
        // answer.
        EXPECT_EQ(fake.net->GetNbPending(), c.stillPending) << c.name;
    }
}

TEST(kzNet, EveryStatusAndAnEmptyBodyReachTheCaller) {
    NetWithFake fake;
    Delivered delivered;
    fake.net->HTTP("http://a", Record(delivered, "a"));
    fake.net->HTTP("http://b", Record(delivered, "b"));
    fake.Answer(0, 500, "oops");
    // Status 0 with no body must still run the callback, or the caller would wait for ever.
    fake.Answer(1, 0, "");
    fake.net->Update(0);
    EXPECT_EQ(delivered, (Delivered{"a:500:oops", "b:0:"}));
}

TEST(kzNet, NothingIsDeliveredInsideTheRequestAndARequestFromACallbackWaitsAFrame) {
    NetWithFake fake;
    fake.transport->answerAtOnce = true;
    Delivered delivered;
    // The callback starts a second request while Update is handing over the first. That one is
    // answered at once too, yet it must wait for the next Update, so a callback that keeps asking
    // cannot trap the frame in a loop.
    fake.net->HTTP("http://a", [&](int status, std::vector<signed char>& body) {
        Record(delivered, "a")(status, body);
        fake.net->HTTP("http://b", Record(delivered, "b"));
    });
    EXPECT_TRUE(delivered.empty());
    fake.net->Update(0);
    EXPECT_EQ(delivered, (Delivered{"a:200:now"}));
    fake.net->Update(0);
    EXPECT_EQ(delivered, (Delivered{"a:200:now", "b:200:now"}));
    EXPECT_EQ(fake.net->GetNbPending(), 0u);
}

// The transport outlives the manager here, as the engine's client does in the game.
TEST(kzNet, AReplyAfterTheManagerIsGoneWritesNowhere) {
    // Held outside the block, so the stored reply can still be called when the manager is gone.
    // Delivered must stay empty then.
    auto requests = std::make_shared<std::vector<FakeTransport::Request>>();
    Delivered delivered;
    {
        auto owned = std::make_unique<FakeTransport>();
        owned->requests = requests;
        kzNet net(std::move(owned));
        net.HTTP("http://a", Record(delivered, "a"));
    }
    (*requests)[0].reply(200, {'l', 'a', 't', 'e'});
    EXPECT_TRUE(delivered.empty());
}

TEST(kzNet, UserAgentNamesTheGameAndThePlatform) {
    NetWithFake without;
    // No game exists yet, so no header is added. The space in the URL shows that the text reaches
    // the transport unchanged.
    without.net->HTTP("http://a?x=1 2", [](int, std::vector<signed char>&) {});
    EXPECT_TRUE((*without.transport->requests)[0].headers.empty());
    EXPECT_EQ((*without.transport->requests)[0].url, "http://a?x=1 2");

    kztest::CallLog calls;
    testsupport::HeadlessDirector headless(640, 480, false);
    // From here on a game exists, and the same call carries its id and platform in the User-Agent
    // header.
    kztest::TestGame game(calls);
    NetWithFake with;
    with.net->HTTP("http://a", [](int, std::vector<signed char>&) {});
    EXPECT_EQ((*with.transport->requests)[0].headers, (std::vector<std::string>{"User-Agent: tst and"}));
}

TEST(kzNet, TheEngineClientCarriesTheRequestToARealServer) {
    testsupport::HeadlessDirector headless(640, 480, false);
    enginetest::LoopbackHttpServer server(
        [](const std::string&) { return enginetest::LoopbackHttpServer::reply(200, "hello"); });
    kzNet net;
    Delivered delivered;
    net.HTTP(server.url("/config"), Record(delivered, "a"));
    // Bounded: the reply comes from a loopback server on a worker thread.
    for (int i = 0; i < 500 && delivered.empty(); ++i) {
        // At 10 ms a turn the 500 turns sleep for about five seconds at most; the loop ends early
        // once something is delivered.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        headless.runFrames(1);
        net.Update(0);
    }
    EXPECT_EQ(delivered, (Delivered{"a:200:hello"}));
    EXPECT_NE(server.lastRequest().find("GET /config HTTP/1.1"), std::string::npos);
}

}  // namespace
