/*
 * Plays the Java side to the ads manager and its one provider: text events go in, and the
 * commands, slot states and analytics lines that come out are compared. The fixture sets the unit
 * ids before Install, since the global_init command carries them. An event by itself changes
 * little; the tests call Update afterwards, and that frame makes the slots or moves their states.
 * Reading the commands or analytics lines also empties them, so a bare call to Commands or
 * AdsEvents discards what came before the part under test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kzlib/services/kzAdsGoogleAds.h"
#include "kzlib/services/kzAdsPlatform.h"
#include "tests/kzlib/services/AdFixture.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/LogCapture.h"

namespace {

using adtest::Lines;

// The ads manager installed with its one provider, as the application has it.
class kzAdsTest : public adtest::AdFixture {
protected:
    // The ids have to stand before Install, which writes them into the command it sends.
    void SetUp() override {
        AdFixture::SetUp();
        kzAdsGoogleAds::RewardedId = "unit-r";
        kzAdsGoogleAds::InterstitialId = "unit-i";
        ads.Install();
    }
    // The ids are static and outlive the test, so they are cleared once the manager no longer
    // needs them.
    void TearDown() override {
        ads.Uninstall();
        kzAdsGoogleAds::RewardedId.clear();
        kzAdsGoogleAds::InterstitialId.clear();
        AdFixture::TearDown();
    }

    // Looked up on each call instead of being kept, because some tests uninstall and install the
    // manager in between.
    kzAdsPlatform& Provider() { return *dynamic_cast<kzAdsPlatform*>(ads.GetProvider("kzAdsGoogleAds")); }

    void Event(std::vector<std::string> args) { Provider().Event(args); }

    // "global_inited", then the frame that makes the slots.
    void SlotsMade() {
        // The event only announces the network; Update makes the slots, and Commands then throws
        // away their init commands so that a test starts with an empty list.
        Event({"global_inited", "", "", ""});
        ads.Update(0.5f);
        Commands();
    }
};

TEST_F(kzAdsTest, InstallSendsTheUnitIdsAndActivatesTheProvider) {
    EXPECT_EQ(Commands(), Lines{"global_init unit-i:unit-r"});
    EXPECT_EQ(ads.GetActiveProviderIndex(), 0);
    EXPECT_TRUE(Provider().IsActive());
}

TEST_F(kzAdsTest, MissingUnitIdsAreReportedAndSentAllTheSame) {
    ads.Uninstall();
    // Drops the command of the fixture's own install, so the next read holds the second one alone.
    Commands();
    kzAdsGoogleAds::RewardedId.clear();
    kzAdsGoogleAds::InterstitialId.clear();
    testsupport::LogCapture capture;
    ads.Install();
    // With both ids empty only the colon between them is left.
    EXPECT_EQ(Commands(), Lines{"global_init :"});
    EXPECT_EQ(capture.lines(), (Lines{"Error: no rewarded ad", "Error: no interstitial ad"}));
}

TEST_F(kzAdsTest, SlotsAreMadeInTheFrameAfterTheNetworkIsReady) {
    // Before the slots exist, different kinds give the same stand-by object, so comparing
    // addresses shows later whether a real slot has taken its place.
    kzAdBase* standBy = ads.Ad(kzAdType::REWARDED);
    EXPECT_EQ(ads.Ad(kzAdType::INTERSTITIAL), standBy);
    // One string is not an event; a load for a slot not made yet is dropped.
    Event({"global_inited"});
    Event({"loaded", "interstitial", "Success", ""});
    ads.Update(1);
    EXPECT_EQ(ads.Ad(kzAdType::REWARDED), standBy);
    Commands();

    // Two strings are enough to count as an event, yet the slots still wait for the next Update.
    Event({"global_inited", ""});
    EXPECT_EQ(ads.Ad(kzAdType::REWARDED), standBy);
    ads.Update(1);
    EXPECT_EQ(Commands(), (Lines{"init rewarded", "init interstitial"}));
    kzAdBase* rewarded = ads.Ad(kzAdType::REWARDED);
    kzAdBase* interstitial = ads.Ad(kzAdType::INTERSTITIAL);
    EXPECT_NE(rewarded, standBy);
    EXPECT_NE(interstitial, standBy);
    EXPECT_EQ(rewarded->GetType(), kzAdType::REWARDED);
    EXPECT_EQ(interstitial->GetType(), kzAdType::INTERSTITIAL);
    // No slot was made for banners, so that kind keeps falling back to the stand-by.
    EXPECT_EQ(ads.Ad(kzAdType::BANNER), standBy);
    EXPECT_EQ(interstitial->_GetState(), kzAdState::INITIALIZING);
}

TEST_F(kzAdsTest, AnInstantAppsInterstitialSendsNothing) {
    ads.Uninstall();
    kzGame::_googleplay_instant.Set(true);
    ads.Install();
    Commands();
    Event({"global_inited", ""});
    ads.Update(1);
    EXPECT_EQ(Commands(), Lines{"init rewarded"});
    // The interstitial slot exists but is disabled and refuses to load. The rewarded one accepts a
    // load although its inited event has not come yet.
    EXPECT_EQ(ads.Ad(kzAdType::INTERSTITIAL)->_GetState(), kzAdState::DISABLED);
    EXPECT_FALSE(ads.Ad(kzAdType::INTERSTITIAL)->Load());
    EXPECT_TRUE(ads.Ad(kzAdType::REWARDED)->Load());
}

TEST_F(kzAdsTest, EventsReachTheSlotOfTheirTypeName) {
    SlotsMade();
    Event({"inited", "interstitial", "Success", ""});
    Event({"inited", "rewarded", "No fill", ""});
    // There is no banner slot to take this event, and it leaves no line in the analytics below.
    Event({"inited", "banner", "Success", ""});
    Event({"shown", "rewarded", "Success", ""});
    ads.Update(1);
    EXPECT_EQ(ads.Ad(kzAdType::INTERSTITIAL)->_GetState(), kzAdState::INITIALIZED);
    EXPECT_EQ(ads.Ad(kzAdType::REWARDED)->_GetState(), kzAdState::FAILURE);
    // The rewarded line comes first although the interstitial event was sent first, so the order
    // is not that of arrival. Each line names the state the slot was leaving, not the one it
    // reached.
    EXPECT_EQ(AdsEvents(), (Lines{"rewarded INITIALIZING No fill", "interstitial INITIALIZING Success"}));
}

TEST_F(kzAdsTest, ShortEventsReadTheirMissingStringsAsEmpty) {
    struct Case {
        std::vector<std::string> args;
        const char* log;
        kzAdState state;
    };
    // With two strings the result reads as empty, which is not "Success", so the slot fails.
    const Case cases[] = {
        {{"inited", "rewarded"}, "Error: kzAdsGoogleAds: inited event with 2 strings, the missing ones read as empty",
         kzAdState::FAILURE},
        {{"loaded", "rewarded"}, "Error: kzAdsGoogleAds: loaded event with 2 strings, the missing ones read as empty",
         kzAdState::FAILURE},
        // Only the extra text is missing: the load succeeded.
        {{"loaded", "rewarded", "Success"},
         "Error: kzAdsGoogleAds: loaded event with 3 strings, the missing ones read as empty", kzAdState::LOADED_AD},
    };
    for (const Case& c : cases) {
        // A fresh install gives new slots, so the FAILURE of one case does not carry over into the
        // next.
        ads.Uninstall();
        ads.Install();
        SlotsMade();
        kzAdBase* rewarded = ads.Ad(kzAdType::REWARDED);
        // The slot is walked to LOADING_AD first, so that the short event arrives as the answer to
        // a running load.
        if (c.args[0] == "loaded") {
            Event({"inited", "rewarded", "Success", ""});
            rewarded->Load();
            ads.Update(1);
            ASSERT_EQ(rewarded->_GetState(), kzAdState::LOADING_AD);
        }
        // Forgets the lines logged on the way here, so the count of one below belongs to the short
        // event.
        AdsEvents();
        testsupport::LogCapture capture;
        Event(c.args);
        ads.Update(1);
        EXPECT_EQ(capture.lines(), Lines{c.log});
        EXPECT_EQ(rewarded->_GetState(), c.state) << c.log;
        EXPECT_EQ(AdsEvents().size(), 1u) << c.log;
    }
}

TEST_F(kzAdsTest, EventWithFewerThanTwoStringsIsIgnored) {
    SlotsMade();
    testsupport::LogCapture capture;
    Event({"reward"});
    Event({});
    ads.Update(1);
    EXPECT_TRUE(Heard().empty());
    // The message ends with the number of strings; an empty list has no name to show and gives two
    // spaces before (0).
    EXPECT_EQ(capture.lines(), (Lines{"Error: Unhandled ad event: reward (1)", "Error: Unhandled ad event:  (0)"}));
}

TEST_F(kzAdsTest, MutedStateIsSentOnlyWhenItChanges) {
    Commands();
    // The manager starts unmuted, so this call changes nothing. Of the four calls the second and
    // the fourth change the state, which makes two commands.
    ads.SetAppMuted(false);
    ads.SetAppMuted(true);
    ads.SetAppMuted(true);
    ads.SetAppMuted(false);
    EXPECT_EQ(Commands(), (Lines{"app_muted true", "app_muted false"}));
}

TEST_F(kzAdsTest, DebugMenuAndActivation) {
    Commands();
    Provider().OpenDebugMenu();
    EXPECT_EQ(Commands(), Lines{"debug_menu"});
    // An index past the end leaves provider 0 active. The capture starts later, so anything logged
    // here is not checked.
    ads.Activate(5);
    EXPECT_EQ(ads.GetActiveProviderIndex(), 0);
    EXPECT_TRUE(Provider().IsActive());
    testsupport::LogCapture capture;
    ads.Activate(-1);
    EXPECT_EQ(ads.GetActiveProviderIndex(), 0);
    ads.Uninstall();
    ads.Activate(0);
    EXPECT_EQ(capture.lines(), (Lines{"Error: kzAds: no provider -1 to activate", "Error: no providers?"}));
    // Without providers every kind is the stand-by slot.
    EXPECT_EQ(ads.Ad(kzAdType::REWARDED), ads.Ad(kzAdType::INTERSTITIAL));
    // TearDown uninstalls the manager again, so it is put back first.
    ads.Install();
}

TEST_F(kzAdsTest, AnInactiveProviderMakesNoSlots) {
    Provider().Deactivate();
    Event({"global_inited", ""});
    ads.Update(1);
    // The install command was not drained here; that it stands alone shows that no init command
    // followed.
    EXPECT_EQ(Commands(), Lines{"global_init unit-i:unit-r"});
}

TEST_F(kzAdsTest, ConsentIsNeededAfterTheNetworksNoConfigAnswer) {
    EXPECT_FALSE(ads.NeedConsent());
    ads._force_need_consent = true;
    EXPECT_TRUE(ads.NeedConsent());
    // With the forced flag down again, only the network's answer can raise the need for consent
    // below.
    ads._force_need_consent = false;
    SlotsMade();
    Event({"inited", "rewarded", "Success", ""});
    ads.Ad(kzAdType::REWARDED)->Load();
    ads.Update(1);
    Event({"loaded", "rewarded", "No ad config.", ""});
    ads.Update(1);
    EXPECT_TRUE(ads.NeedConsent());
}

TEST_F(kzAdsTest, CyclingTheForcedState) {
    // The fifth step closes the ring: after DISABLED comes LOADING_AD again.
    const kzAdState walk[] = {kzAdState::LOADING_AD, kzAdState::LOADED_AD, kzAdState::FAILURE, kzAdState::DISABLED,
                              kzAdState::LOADING_AD};
    for (const kzAdState expected : walk) {
        ads.DEBUG_CycleForceAdState();
        EXPECT_EQ(ads._forced_state, expected);
    }
    // States outside the ring enter it at LOADING_AD.
    for (const kzAdState from : {kzAdState::TO_INITIALIZE, kzAdState::INITIALIZED, kzAdState::SHOWED_AD}) {
        ads._forced_state = from;
        ads.DEBUG_CycleForceAdState();
        EXPECT_EQ(ads._forced_state, kzAdState::LOADING_AD);
    }
}

TEST_F(kzAdsTest, UIMessageReplaysAChannelAndListAsTheJavaSide) {
    // Supplies the main thread's queue, which runFrames works off.
    testsupport::HeadlessDirector headless;
    SlotsMade();
    struct Case {
        const char* message;
        bool taken;
    };
    // A message is a channel, one colon, and the event strings parted by slashes. No colon, or a
    // second one, makes it refused.
    const Case cases[] = {
        {"kzAdsGoogleAds:reward/rewarded", true},
        {"kzAdsGoogleAds", false},
        {"kzAdsGoogleAds:reward:rewarded", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ads.UIMessage(c.message), c.taken) << c.message;
    }
    // Like the Java side's calls, the replay waits for the main thread's queue.
    ads.Update(1);
    EXPECT_TRUE(Heard().empty());
    headless.runFrames(1);
    ads.Update(1);
    EXPECT_EQ(Heard(), Lines{"rewarded reward"});

    testsupport::LogCapture capture;
    // Only the form decides the return value; the unknown channel comes to light when the queued
    // call runs.
    EXPECT_TRUE(ads.UIMessage("kzAdsElsewhere:reward/rewarded"));
    headless.runFrames(1);
    EXPECT_EQ(capture.lines(), Lines{"Error: kzAds: unfound kzAdsElsewhere"});
}

}  // namespace
