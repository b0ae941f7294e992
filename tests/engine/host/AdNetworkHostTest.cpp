#include "engine/host/AdNetworkHost.h"

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;
using Operation = engine::AdNetworkHost::Operation;
using Mode = engine::AdNetworkHost::Mode;

// The ad network on the Java host, with the native side's incoming calls written down as
// "channel event type message extra" lines, and whether each came from another thread.
class AdNetworkHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        java.reset();
        // The handler captures the fixture, so TearDown has to clear it from the singleton before
        // the fixture goes away.
        java.setNativeEntry([this](const std::string& name, const std::vector<std::string>& args) {
            std::string line = name;
            for (const std::string& arg : args) {
                // An empty argument still adds its space, so a line's trailing spaces show how
                // many empty arguments came: three after global_inited.
                line += " " + arg;
            }
            std::lock_guard lock(mutex);
            incoming.push_back(line);
            fromOtherThread.push_back(std::this_thread::get_id() != mainThread);
        });
        network = std::make_unique<engine::AdNetworkHost>(java);
    }
    void TearDown() override {
        network.reset();
        java.reset();
        java.setNativeEntry(nullptr);
    }

    void Send(const std::string& command, const std::string& type = "") {
        std::vector<std::string> args{command};
        // An empty type is left out altogether, so the command arrives as the only argument.
        if (!type.empty()) {
            args.push_back(type);
        }
        java.callFromCpp("kzAdsGoogleAds", args);
    }

    Calls Answers() {
        // Flush comes before the lock, because the recording handler needs the same mutex to write
        // down the answers.
        network->flush();
        std::lock_guard lock(mutex);
        Calls lines;
        // Swapping empties the record, so the next call returns only newer lines.
        lines.swap(incoming);
        return lines;
    }

    engine::JavaHost& java = engine::JavaHost::instance();
    // Set when the fixture is built, on the thread that runs the test.
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    Calls incoming;
    std::vector<bool> fromOtherThread;
    std::unique_ptr<engine::AdNetworkHost> network;
};

TEST_F(AdNetworkHostTest, AnswersAsThePhoneDoesFromAnotherThread) {
    struct Case {
        const char* command;
        const char* type;
        Calls answers;
    };
    const Case cases[] = {
        {"global_init", "", {"kzAdsGoogleAds global_inited   "}},
        {"init", "rewarded", {"kzAdsGoogleAds inited rewarded Success "}},
        {"load", "interstitial", {"kzAdsGoogleAds loaded interstitial Success desktop"}},
        {"show", "rewarded",
         {"kzAdsGoogleAds showed rewarded Success ", "kzAdsGoogleAds reward rewarded  ",
          "kzAdsGoogleAds closed rewarded Success "}},
        {"show", "interstitial",
         {"kzAdsGoogleAds showed interstitial Success ", "kzAdsGoogleAds closed interstitial Success "}},
        {"app_muted", "true", {}},
        {"debug_menu", "", {}},
    };
    for (const Case& c : cases) {
        Send(c.command, c.type);
        EXPECT_EQ(Answers(), c.answers) << c.command << " " << c.type;
    }
    for (const bool other : fromOtherThread) {
        EXPECT_TRUE(other);
    }
}

TEST_F(AdNetworkHostTest, ErrorsHoldsAndSilence) {
    // In Answer mode the text becomes the message of the reply, so an error is just a text other
    // than Success.
    network->setReply(Operation::Init, {Mode::Answer, "No ad config."});
    network->setReply(Operation::Load, {Mode::Hold, "Success"});
    network->setReply(Operation::Show, {Mode::Silent, "Success"});
    Send("init", "rewarded");
    Send("load", "rewarded");
    Send("show", "rewarded");
    EXPECT_EQ(Answers(), Calls{"kzAdsGoogleAds inited rewarded No ad config. "});
    // Only the load is held; the silent show leaves nothing behind to release.
    EXPECT_EQ(network->heldCount(), 1u);
    network->releaseHeld();
    EXPECT_EQ(Answers(), Calls{"kzAdsGoogleAds loaded rewarded Success desktop"});
    EXPECT_EQ(network->heldCount(), 0u);
}

TEST_F(AdNetworkHostTest, AFailedShowNeitherRewardsNorCloses) {
    network->setReply(Operation::Show, {Mode::Answer, "Ad expired"});
    Send("show", "rewarded");
    // With a message other than Success, the reward and close lines that normally follow a show
    // must be absent.
    EXPECT_EQ(Answers(), Calls{"kzAdsGoogleAds showed rewarded Ad expired "});
}

TEST_F(AdNetworkHostTest, TheCloseCanBeHeldOrNeverCome) {
    network->setReply(Operation::Close, {Mode::Hold, ""});
    Send("show", "rewarded");
    // Holding the close delays neither the showed answer nor the reward.
    EXPECT_EQ(Answers(), (Calls{"kzAdsGoogleAds showed rewarded Success ", "kzAdsGoogleAds reward rewarded  "}));
    network->releaseHeld();
    // The close carries the empty message set above, so two spaces end the line: one for the
    // message, one for the extra.
    EXPECT_EQ(Answers(), Calls{"kzAdsGoogleAds closed rewarded  "});

    network->setReply(Operation::Close, {Mode::Silent, ""});
    Send("show", "interstitial");
    EXPECT_EQ(Answers(), Calls{"kzAdsGoogleAds showed interstitial Success "});
    EXPECT_EQ(network->heldCount(), 0u);
}

TEST_F(AdNetworkHostTest, GoneItAnswersNoMore) {
    // Destroying the network must also detach it from the bridge, which lives on and still accepts
    // the command.
    network.reset();
    java.callFromCpp("kzAdsGoogleAds", std::vector<std::string>{"init", "rewarded"});
    std::lock_guard lock(mutex);
    EXPECT_TRUE(incoming.empty());
}

}  // namespace
