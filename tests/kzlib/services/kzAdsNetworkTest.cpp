/*
 * Runs the launched application against a simulated ad network that answers from its own thread. A
 * request goes out in one frame and its answer takes effect in a later one, so the tests count
 * frames. Flushing the network before each frame makes those counts repeatable.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/host/AdNetworkHost.h"
#include "engine/host/JavaHost.h"
#include "kzlib/services/kzAds.h"
#include "kzlib/services/kzAdsGoogleAds.h"
#include "tests/kzlib/core/kzTestGame.h"
#include "tests/kzlib/services/AdFixture.h"

namespace {

using adtest::Lines;
using Operation = engine::AdNetworkHost::Operation;
using Mode = engine::AdNetworkHost::Mode;

// The application with its ads manager, against the desktop's ad network answering from its
// own thread: every answer takes the main thread's queue.
class kzAdsNetworkTest : public kztest::GameFixture {
protected:
    // The network and the unit ids must be in place before Launch, because the slots start
    // initialising in the first frames.
    void SetUp() override {
        GameFixture::SetUp();
        kzAdsGoogleAds::RewardedId = "unit-r";
        kzAdsGoogleAds::InterstitialId = "unit-i";
        network = std::make_unique<engine::AdNetworkHost>(engine::JavaHost::instance());
    }
    // The network goes first, while the fixture it is attached to still stands. The ids are static
    // and would otherwise carry over into the next test.
    void TearDown() override {
        network.reset();
        GameFixture::TearDown();
        kzAdsGoogleAds::RewardedId.clear();
        kzAdsGoogleAds::InterstitialId.clear();
    }

    void Start() {
        Launch();
        kzAds::Get()->_listener = [this](kzAdType type, kzAdsEvent event) {
            heard.push_back(kzAdBase::AdTypeStr(type) + " " + adtest::EventName(event));
        };
    }

    // Frames that each begin once the network has sent what it was asked before them.
    void NetworkFrames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) {
            network->flush();
            Frames(1, dt);
        }
    }

    static Lines AdsEvents() { return adtest::TakeAdsEvents(); }

    // Looked up on every call because the manager replaces its slots after the start; a pointer
    // kept from before would be out of date.
    kzAdBase* Rewarded() const { return kzAds::Get()->Ad(kzAdType::REWARDED); }

    std::unique_ptr<engine::AdNetworkHost> network;
    Lines heard;
};

TEST_F(kzAdsNetworkTest, ARewardedAdFromStartToItsReward) {
    Start();
    kzAdBase* standBy = Rewarded();
    // The first frame sends the init commands and the second takes the answers. Load and Show
    // below need two frames for the same reason.
    NetworkFrames(2);
    ASSERT_NE(Rewarded(), standBy);
    EXPECT_EQ(Rewarded()->_GetState(), kzAdState::INITIALIZED);
    EXPECT_EQ(kzAds::Get()->Ad(kzAdType::INTERSTITIAL)->_GetState(), kzAdState::INITIALIZED);
    EXPECT_EQ(AdsEvents(), (Lines{"rewarded INITIALIZING Success", "interstitial INITIALIZING Success"}));

    Rewarded()->Load();
    NetworkFrames(2);
    EXPECT_EQ(Rewarded()->_GetState(), kzAdState::LOADED_AD);
    EXPECT_EQ(Rewarded()->DEBUG_ExtraInfo(), engine::AdNetworkHost::LOADED_EXTRA);

    Rewarded()->Show();
    NetworkFrames(2);
    EXPECT_EQ(heard, (Lines{"rewarded fullscreen_ad_visible", "rewarded reward", "rewarded closed_ad"}));
    EXPECT_EQ(AdsEvents(), (Lines{"rewarded LOADING_AD Success", "rewarded LAUNCHED_AD Success"}));
    // Closed, it starts over at once and is ready again a frame later.
    EXPECT_EQ(Rewarded()->_GetState(), kzAdState::INITIALIZING);
    NetworkFrames(1);
    EXPECT_EQ(Rewarded()->_GetState(), kzAdState::INITIALIZED);
}

TEST_F(kzAdsNetworkTest, WithheldAnswersRunTheTimersOut) {
    // Replies are set before Start so that they apply from the first command on.
    network->setReply(Operation::Show, {Mode::Silent, ""});
    network->setReply(Operation::Load, {Mode::Hold, "Success"});
    Start();
    NetworkFrames(2);
    Rewarded()->Load();
    NetworkFrames(5, 1);
    EXPECT_EQ(Rewarded()->_GetState(), kzAdState::LOADING_AD);
    network->releaseHeld();
    NetworkFrames(1, 1);
    ASSERT_EQ(Rewarded()->_GetState(), kzAdState::LOADED_AD);
    AdsEvents();

    Rewarded()->Show();
    // The first of these frames enters LAUNCHED_AD and counts 1 s, so the hundredth ends at the
    // limit of 100 and the next one passes it.
    NetworkFrames(100, 1);
    EXPECT_EQ(Rewarded()->_GetState(), kzAdState::LAUNCHED_AD);
    NetworkFrames(1, 1);
    EXPECT_EQ(Rewarded()->_GetState(), kzAdState::FAILURE);
    EXPECT_EQ(AdsEvents(), Lines{"rewarded LAUNCHED_AD Timeout"});
    // The failing frame counted 1 s, so the 30th frame here reaches 31 s and sends init again, and
    // the 31st takes the answer.
    NetworkFrames(31, 1);
    EXPECT_EQ(Rewarded()->_GetState(), kzAdState::INITIALIZED);
    EXPECT_TRUE(heard.empty());
}

// One reply setting serves both kinds of ad. Two short frames stay far below the 30 s after which
// a failure tries again, so the slot is still in FAILURE.
TEST_F(kzAdsNetworkTest, TheNetworksErrorParksTheSlot) {
    network->setReply(Operation::Init, {Mode::Answer, "No ad config."});
    Start();
    NetworkFrames(2);
    EXPECT_EQ(Rewarded()->_GetState(), kzAdState::FAILURE);
    EXPECT_EQ(AdsEvents(), (Lines{"rewarded INITIALIZING No ad config.", "interstitial INITIALIZING No ad config."}));
}

}  // namespace
