/*
 * Runs Config against a small HTTP server on the loopback and checks what it requests, keeps and
 * reports. A test usually sets the server's reply, points the downloader at the server, and calls
 * Start with a ConfigData that Config goes on to change in place. The first Update after Start
 * sends the request, and WaitForReply then pumps frames and kzNet until the reply has been
 * handled. Results are read from three places: the ConfigData, the static Config::GetParam and the
 * analytics host's user property. The defaults, the property list and the analytics host are
 * shared by the whole process, so the fixture sets them up anew for each test.
 */
#include "game/services/Config.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/host/AnalyticsHost.h"
#include "game/progress/ConfigData.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/save/kzSerializer.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/services/kzNet.h"
#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/support/Deflate.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/LogCapture.h"

namespace {

using Server = enginetest::LoopbackHttpServer;
using Params = std::map<std::string, int>;

// The application object only names the game in the request.
class ConfigGame : public kzGame {
public:
    ConfigGame() : kzGame(nullptr) {}
    std::string GetAndroidPackage() override { return "com.example.qmt"; }
    const char* GetGameShortName() override { return "qmt"; }
    const char* GetGameNameLocId() override { return "store_gamename"; }
};

// A text packed as the configuration server packs its replies.
std::string Packed(const std::string& text) {
    // The order matters: the text is deflated first and the packed bytes are scrambled after, so a
    // reader has to undo the scrambling before it can inflate.
    std::vector<uint8_t> packed = testsupport::deflateText(text, 15);
    kzGenerics::ScrambleKZ(packed.data(), packed.size());
    return std::string(packed.begin(), packed.end());
}

class ConfigTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the game, analytics and net objects exist by
    // the time Init is called. Clearing the host keeps a property set by an earlier test from
    // satisfying this one.
    ConfigTest() {
        engine::AnalyticsHost::instance().clear();
        Config::Init();
    }

    // What the server answers from now on.
    void Answer(std::string reply) {
        // The server's handler reads the reply while the test goes on running, so both sides take
        // the mutex.
        std::lock_guard lock(m_mutex);
        m_reply = std::move(reply);
    }
    int Requests() const { return m_requests; }

    // Updates until the request in flight is answered; bounded, the server is on the loopback.
    void WaitForReply(Config& config) {
        // At most 1000 rounds of 5 ms, so about five seconds of sleep before giving up. Config
        // itself is not updated here, so its retry clock stands still during the wait.
        for (int i = 0; i < 1000 && config.GetDownloader().IsBusy(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            m_headless.runFrames(1);
            m_net.Update(0);
        }
        // A fatal assertion in a helper only leaves the helper: the calling test carries on with
        // its own checks.
        ASSERT_FALSE(config.GetDownloader().IsBusy());
    }

    testsupport::HeadlessDirector m_headless{640, 480, false};
    // The mutex, the reply and the counter are declared before the server because its handler uses
    // them: they are built before it and destroyed after it.
    std::mutex m_mutex;
    std::string m_reply = Server::reply(500, "");
    std::atomic<int> m_requests{0};
    Server m_server{[this](const std::string&) {
        // Counted before the reply is chosen, so failed replies count as requests too.
        ++m_requests;
        std::lock_guard lock(m_mutex);
        return m_reply;
    }};
    ConfigGame m_game;
    kzAnalytics m_analytics;
    kzNet m_net;
};

TEST_F(ConfigTest, ARequestCarriesTheSavedValueAndTheGameAndPlatformNames) {
    Answer(Server::reply(200, Packed("{}")));
    Config config;
    config.GetDownloader().SetBaseURL(m_server.url(""));
    ConfigData data;
    data.params = {{"_ID_ADS", 3}};
    config.Start(data);
    // The saved value is reported by Start, before any request, with the number padded to two
    // digits: 3 gives ads_config03.
    EXPECT_EQ(engine::AnalyticsHost::instance().userProperty("ads_config"), "ads_config03");
    EXPECT_EQ(Requests(), 0);
    config.Update(0);
    WaitForReply(config);
    const std::string request = m_server.lastRequest();
    // rfind with position 0 matches only at the beginning, so this checks the whole request line,
    // including that no other parameter follows _ID_ADS.
    EXPECT_EQ(request.rfind("GET /tundrel/qmt/config?_ID_ADS=3 HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("\r\nUser-Agent: qmt and\r\n"), std::string::npos) << request;
    // An empty object is a good reply: the downloads end and the saved values stay.
    EXPECT_TRUE(config.GetDownloader().IsFinished());
    EXPECT_EQ(data.params, (Params{{"_ID_ADS", 3}}));
}

TEST_F(ConfigTest, AGoodReplyIsMergedOverTheDefaultsForKnownKeysOnlyAndSaved) {
    // Of the six keys two are kept: 3, and 4.0 as the integer 4. The string "9" is not a number,
    // so the saved 8 stays; 2147483648 is one more than a 32-bit int holds, so the default 2
    // stays; UNKNOWN and time are not parameters.
    Answer(Server::reply(200, Packed(R"({"_ID_ADS": 3, "INTERSTITIAL_ADS_PER_DAY": 4.0, "GAME_TIME_BETWEEN_ADS": "9",
                                         "LEVELS_PLAYED_BETWEEN_ADS": 2147483648, "UNKNOWN": 7, "time": 1700000000})")));
    Config config;
    config.GetDownloader().SetBaseURL(m_server.url(""));
    ConfigData data;
    data.params = {{"GAME_TIME_BETWEEN_ADS", 8}};
    config.Start(data);
    EXPECT_EQ(Config::GetParam("_ID_ADS"), 0);
    EXPECT_EQ(engine::AnalyticsHost::instance().userProperty("ads_config"), "");
    config.Update(0);
    WaitForReply(config);
    // Only saved and received values are in the map. LEVELS_PLAYED_BETWEEN_ADS is missing from it,
    // and GetParam falls back to the default.
    EXPECT_EQ(data.params, (Params{{"GAME_TIME_BETWEEN_ADS", 8}, {"INTERSTITIAL_ADS_PER_DAY", 4}, {"_ID_ADS", 3}}));
    EXPECT_EQ(Config::GetParam("_ID_ADS"), 3);
    EXPECT_EQ(Config::GetParam("LEVELS_PLAYED_BETWEEN_ADS"), 2);
    EXPECT_EQ(engine::AnalyticsHost::instance().userProperty("ads_config"), "ads_config03");
    // The entries come in the map's key order, where the underscore sorts after the capital
    // letters, so _ID_ADS is last.
    EXPECT_EQ(kzSerializer::Serialize(data),
              R"({"params":[{"key":"GAME_TIME_BETWEEN_ADS","value":8},{"key":"INTERSTITIAL_ADS_PER_DAY","value":4},{"key":"_ID_ADS","value":3}]})" "\n");
    // Finished: no more requests this run.
    config.Update(20);
    config.Update(20);
    // Each of the two updates is longer than the ten-second retry wait, so a downloader that had
    // not finished would have asked again.
    EXPECT_EQ(Requests(), 1);
}

// Each parameter has its range: a received value outside it is not kept, and the value there
// was (saved, or the default) stays.
TEST_F(ConfigTest, ValuesOutsideTheirRangesAreNotKept) {
    // Only the 1000 is within its range. _ID_ADS falls back to the saved 7, the other two to their
    // defaults, 0 and 5.
    Answer(Server::reply(200, Packed(R"({"_ID_ADS": 100, "INTERSTITIAL_ADS_PER_DAY": -1, "GAME_TIME_BETWEEN_ADS": 86401,
                                         "LEVELS_PLAYED_BETWEEN_ADS": 1000})")));
    Config config;
    config.GetDownloader().SetBaseURL(m_server.url(""));
    ConfigData data;
    data.params = {{"_ID_ADS", 7}};
    config.Start(data);
    testsupport::LogCapture log;
    config.Update(0);
    WaitForReply(config);
    EXPECT_EQ(data.params, (Params{{"LEVELS_PLAYED_BETWEEN_ADS", 1000}, {"_ID_ADS", 7}}));
    EXPECT_EQ(Config::GetParam("_ID_ADS"), 7);
    EXPECT_EQ(Config::GetParam("INTERSTITIAL_ADS_PER_DAY"), 0);
    EXPECT_EQ(Config::GetParam("GAME_TIME_BETWEEN_ADS"), 5);
    EXPECT_TRUE(log.contains("Error: Config: _ID_ADS = 100 is out of its range, not kept"));
    EXPECT_EQ(engine::AnalyticsHost::instance().userProperty("ads_config"), "ads_config07");
}

TEST_F(ConfigTest, AFailedReplyIsRetriedMoreThanTenSecondsLater) {
    // Valid JSON with an acceptable _ID_ADS and a megabyte of one letter, which packs very small:
    // only its unpacked size can make it fail.
    const std::string bomb = "{\"_ID_ADS\": 3, \"pad\": \"" + std::string(1 << 20, 'a') + "\"}";
    struct Case {
        const char* name;
        std::string reply;
    };
    // Several cases carry a good value so that just one thing is wrong: the server error has a
    // well-packed body, and the unpacked one is valid JSON with status 200. The dropped connection
    // promises 500 bytes and sends three.
    const Case cases[] = {
        {"server error", Server::reply(500, Packed(R"({"_ID_ADS": 3})"))},
        {"not packed", Server::reply(200, R"({"_ID_ADS": 3})")},
        {"empty body", Server::reply(200, "")},
        {"packed text that is not JSON", Server::reply(200, Packed("_ID_ADS=3"))},
        {"a JSON array", Server::reply(200, Packed(R"([{"_ID_ADS": 3}])"))},
        {"a JSON number", Server::reply(200, Packed("3"))},
        // Nesting past the reader's stack limit makes the JSON library throw: a failed reply.
        {"nested 100000 deep", Server::reply(200, Packed("{\"_ID_ADS\":" + std::string(100000, '[') +
                                                         std::string(100000, ']') + "}"))},
        {"decompression bomb", Server::reply(200, Packed(bomb))},
        {"dropped connection", "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\nabc"},
    };
    for (const Case& c : cases) {
        // The fixture lives through all the cases, so the count starts again for each one, while
        // Config and its data are new.
        m_requests = 0;
        Answer(c.reply);
        Config config;
        config.GetDownloader().SetBaseURL(m_server.url(""));
        ConfigData data;
        config.Start(data);
        config.Update(0);
        WaitForReply(config);
        EXPECT_FALSE(config.GetDownloader().IsFinished()) << c.name;
        EXPECT_TRUE(data.params.empty()) << c.name;
        config.Update(6);
        config.Update(4);
        // 6 + 4 reaches ten seconds exactly. This extra update of no length would send a retry if
        // reaching the limit were enough.
        config.Update(0);
        EXPECT_EQ(Requests(), 1) << c.name;  // exactly ten seconds: not yet
        // The good reply is in place before the clock passes ten seconds, so the retry is sure to
        // get it.
        Answer(Server::reply(200, Packed(R"({"_ID_ADS": 5})")));
        config.Update(0.1f);
        config.Update(0);
        EXPECT_TRUE(config.GetDownloader().IsBusy()) << c.name;
        WaitForReply(config);
        EXPECT_EQ(Requests(), 2) << c.name;
        EXPECT_EQ(data.params, (Params{{"_ID_ADS", 5}})) << c.name;
    }
}

TEST_F(ConfigTest, ReceivedZeroIsStoredWithoutAProperty) {
    Answer(Server::reply(200, Packed(R"({"_ID_ADS": 0})")));
    Config config;
    config.GetDownloader().SetBaseURL(m_server.url(""));
    ConfigData data;
    config.Start(data);
    config.Update(0);
    WaitForReply(config);
    // A received zero is an entry of its own, unlike a key that never came, though GetParam gives
    // 0 for _ID_ADS either way.
    EXPECT_EQ(data.params, (Params{{"_ID_ADS", 0}}));
    EXPECT_EQ(engine::AnalyticsHost::instance().userProperty("ads_config"), "");
}

TEST_F(ConfigTest, NothingIsFetchedBeforeStartAndUnknownKeysAreReported) {
    Config config;
    config.GetDownloader().SetBaseURL(m_server.url(""));
    config.Update(20);
    EXPECT_EQ(Requests(), 0);
    testsupport::LogCapture log;
    EXPECT_EQ(Config::GetParam("GAME_TIME_BETWEEN_ADS"), 5);
    EXPECT_EQ(Config::GetParam("NOPE"), 0);
    EXPECT_TRUE(log.contains("Error: could not find key in array"));
    // Emptying the shared defaults is how the test reaches the error for a missing Init; the Init
    // at the end fills them again.
    Config::_defaults.clear();
    Config::GetParam("_ID_ADS");
    EXPECT_TRUE(log.contains("Error: must call Config::Init early to set up defauls and custom dimensions"));
    Config::Init();
}

TEST_F(ConfigTest, TheAdsPropertyIsTheFirstCustomDimensionOnce) {
    kzAnalytics::PROPERTIES = {"instant"};
    Config::Init();
    Config::Init();
    // Init puts ads_config in front of what is already listed, and the second call adds no
    // duplicate.
    EXPECT_EQ(kzAnalytics::PROPERTIES, (std::vector<std::string>{"ads_config", "instant"}));
    kzAnalytics::PROPERTIES.clear();
    Config::Init();
}

TEST_F(ConfigTest, WithoutAServerAddressNothingIsRequested) {
    Config config;
    ConfigData data;
    config.Start(data);
    config.Update(0);
    config.Update(20);
    // With no address the downloader counts as finished rather than failed, so even the 20-second
    // step starts no retry.
    EXPECT_TRUE(config.GetDownloader().IsFinished());
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(m_net.GetNbPending(), 0u);
}

// The reply handler belongs to the downloader: a reply that comes once the configuration is
// gone is dropped.
TEST_F(ConfigTest, AReplyAfterTheConfigurationIsGoneIsDropped) {
    Answer(Server::reply(200, Packed(R"({"_ID_ADS": 5})")));
    // Declared outside the block so that it outlives Config: a handler that still ran would leave
    // its 5 here.
    ConfigData data;
    {
        Config config;
        config.GetDownloader().SetBaseURL(m_server.url(""));
        config.Start(data);
        config.Update(0);
    }
    // WaitForReply needs a living Config, so this loop watches kzNet's pending count instead. Once
    // it is zero, the empty data means a dropped reply and not one still on its way.
    for (int i = 0; i < 1000 && m_net.GetNbPending() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        m_headless.runFrames(1);
        m_net.Update(0);
    }
    EXPECT_EQ(m_net.GetNbPending(), 0u);
    EXPECT_TRUE(data.params.empty());
}

}  // namespace
