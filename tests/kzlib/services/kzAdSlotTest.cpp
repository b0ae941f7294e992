/*
 * Drives a single ad slot through its state machine while the test plays the ad platform. Requests
 * (Load, Show) and answers (the _Set calls) are only noted when they are made; Update acts on
 * them, moves the state and sends what follows from it. What comes out is read from three records:
 * bridge commands, analytics events and listener events, each emptied by reading it. Order
 * matters, because an answer counts only once its operation has started.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "kzlib/services/kzAdBase.h"
#include "kzlib/services/kzAdNull.h"
#include "kzlib/services/kzAdPlatform.h"
#include "tests/kzlib/services/AdFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using adtest::Lines;

class kzAdSlotTest : public adtest::AdFixture {
protected:
    // Tests with a table call this again for each row to get a new slot and empty hosts. It does
    // not empty the listener's record, which Reach does at its end.
    void SetUp() override {
        AdFixture::SetUp();
        slot = std::make_unique<kzAdPlatform>(&provider, kzAdType::REWARDED);
    }

    // Answers every operation with "Success" and updates one second at a time until the slot
    // is in that state (the show's close is left unanswered).
    void Reach(kzAdState target) {
        // Each entry takes the slot one state further, and the first is empty because an Update
        // alone starts the initialisation. Reach(LOADING_AD), for example, uses the first three
        // entries and stops before the fourth. The Update after every entry is needed, since an
        // answer given ahead of its operation would be wiped.
        const std::function<void()> answers[] = {
            [] {},
            [this] { slot->_SetInited("Success"); },
            [this] { slot->Load(); },
            [this] { slot->_SetLoaded("Success", "x"); },
            [this] { slot->Show(); },
            [this] { slot->_SetShowed("Success"); },
        };
        for (const std::function<void()>& answer : answers) {
            if (slot->_GetState() == target) {
                break;
            }
            answer();
            slot->Update(1);
        }
        // A failed ASSERT leaves this helper but not the calling test, which carries on with its
        // own checks.
        ASSERT_EQ(slot->_GetState(), target);
        // The three records are emptied so that the caller sees only what happens after the state
        // was reached.
        Commands();
        AdsEvents();
        Heard();
    }

    // With the default dt, the count reads as seconds.
    void Updates(int count, float dt = 1) {
        for (int i = 0; i < count; ++i) {
            slot->Update(dt);
        }
    }

    // Declared ahead of the slot, which is given its address, so it is destroyed after the slot.
    kzAdsGoogleAds provider;
    std::unique_ptr<kzAdPlatform> slot;
};

// The steps share one slot, so each row builds on the one before. Its lists hold just what that
// row's single Update produced.
TEST_F(kzAdSlotTest, AFullCycleAsTheBridgeAndTheListenerSeeIt) {
    struct Step {
        const char* what;
        std::function<void()> act;
        kzAdState state;
        Lines commands;
        Lines adsEvents;
        Lines heard;
    };
    const Step steps[] = {
        {"start", [] {}, kzAdState::INITIALIZING, {"init rewarded"}, {}, {}},
        {"no answer yet", [] {}, kzAdState::INITIALIZING, {}, {}, {}},
        {"inited",
         [this] { slot->_SetInited("Success"); },
         kzAdState::INITIALIZED,
         {},
         {"rewarded INITIALIZING Success"},
         {}},
        {"nothing asked", [] {}, kzAdState::INITIALIZED, {}, {}, {}},
        {"load asked", [this] { EXPECT_TRUE(slot->Load()); }, kzAdState::LOADING_AD, {"load rewarded"}, {}, {}},
        {"show asked while loading, then loaded",
         [this] {
             // The show is asked too early and has to be remembered. The Update that sees the ad
             // loaded then goes straight through LOADED_AD to LAUNCHED_AD.
             slot->Show();
             slot->_SetLoaded("Success", "unit 7");
         },
         kzAdState::LAUNCHED_AD,
         {"show rewarded"},
         {"rewarded LOADING_AD Success"},
         {}},
        {"showed, rewarded and closed in one frame",
         [this] {
             // All three answers are pending at one Update, and the listener must still hear them
             // as visible, reward, closed. The close sends no analytics event, and the slot starts
             // its next initialisation in the same Update.
             slot->_SetShowed("Success");
             slot->GiveReward();
             slot->_SetClosed("");
         },
         kzAdState::INITIALIZING,
         {"init rewarded"},
         {"rewarded LAUNCHED_AD Success"},
         {"rewarded fullscreen_ad_visible", "rewarded reward", "rewarded closed_ad"}},
    };
    for (const Step& step : steps) {
        step.act();
        slot->Update(0.5f);
        EXPECT_EQ(kzAdBase::_state_to_str(slot->_GetState()), kzAdBase::_state_to_str(step.state)) << step.what;
        EXPECT_EQ(Commands(), step.commands) << step.what;
        EXPECT_EQ(AdsEvents(), step.adsEvents) << step.what;
        EXPECT_EQ(Heard(), step.heard) << step.what;
    }
    // The text passed with the loaded answer outlives the cycle, even though the slot is
    // initialising again.
    EXPECT_EQ(slot->DEBUG_ExtraInfo(), "unit 7");
}

// Any message other than exactly "Success" is a failure, so the lower-case "success" fails too.
// The listener hears nothing, because none of these ads reached the screen.
TEST_F(kzAdSlotTest, FailedOperationsAreReportedWithTheirMessageAndFail) {
    struct Case {
        kzAdState waiting;
        std::function<void(kzAdPlatform&)> answer;
        const char* event;
    };
    const Case cases[] = {
        {kzAdState::INITIALIZING, [](kzAdPlatform& s) { s._SetInited("No ad config."); },
         "rewarded INITIALIZING No ad config."},
        {kzAdState::LOADING_AD, [](kzAdPlatform& s) { s._SetLoaded("No fill", ""); }, "rewarded LOADING_AD No fill"},
        {kzAdState::LAUNCHED_AD, [](kzAdPlatform& s) { s._SetShowed("success"); }, "rewarded LAUNCHED_AD success"},
        // An empty message sends the event without its "info".
        {kzAdState::LAUNCHED_AD, [](kzAdPlatform& s) { s._SetShowed(""); }, "rewarded LAUNCHED_AD"},
    };
    for (const Case& c : cases) {
        SetUp();
        Reach(c.waiting);
        c.answer(*slot);
        slot->Update(1);
        EXPECT_EQ(slot->_GetState(), kzAdState::FAILURE) << c.event;
        EXPECT_EQ(AdsEvents(), Lines{c.event});
        EXPECT_TRUE(Heard().empty()) << c.event;
    }
}

// A limit must be exceeded, not just met. For a failure, the entering frame counts 1 s and 29 more
// make 30, where the slot still waits; the next frame makes 31 and it initialises again.
TEST_F(kzAdSlotTest, TimersRunOutOnlyPastTheirLimit) {
    struct Case {
        const char* what;
        std::function<void()> reach;
        // The limit itself: the longest time in the state at which nothing happens yet.
        int secondsThatDoNotCount;
        kzAdState after;
        Lines commands;
        Lines adsEvents;
        Lines heard;
    };
    const Case cases[] = {
        {"a failure initialises again after 30 s",
         [this] {
             Reach(kzAdState::INITIALIZING);
             slot->_SetInited("No fill");
             slot->Update(1);
             // Removes the "No fill" event of the failure, which would otherwise show up in the
             // check that waiting is silent.
             AdsEvents();
         },
         30, kzAdState::INITIALIZING, {"init rewarded"}, {}, {}},
        {"an ad that does not appear fails after 100 s", [this] { Reach(kzAdState::LAUNCHED_AD); }, 100,
         kzAdState::FAILURE, {}, {"rewarded LAUNCHED_AD Timeout"}, {}},
        // The end of the ad is told all the same, so whoever silenced the app for it hears of it.
        {"an ad that does not close fails after 180 s", [this] { Reach(kzAdState::SHOWING_AD); }, 180,
         kzAdState::FAILURE, {}, {}, {"rewarded closed_ad"}},
    };
    for (const Case& c : cases) {
        SetUp();
        c.reach();
        const kzAdState waiting = slot->_GetState();
        // The frame that entered the state counted one second already.
        Updates(c.secondsThatDoNotCount - 1);
        EXPECT_EQ(slot->_GetState(), waiting) << c.what;
        EXPECT_FLOAT_EQ(slot->GetTimeInState(), static_cast<float>(c.secondsThatDoNotCount)) << c.what;
        EXPECT_TRUE(Commands().empty()) << c.what;
        EXPECT_TRUE(AdsEvents().empty()) << c.what;
        EXPECT_TRUE(Heard().empty()) << c.what;
        slot->Update(1);
        EXPECT_EQ(slot->_GetState(), c.after) << c.what;
        EXPECT_EQ(Commands(), c.commands) << c.what;
        EXPECT_EQ(AdsEvents(), c.adsEvents) << c.what;
        EXPECT_EQ(Heard(), c.heard) << c.what;
    }
}

// The 200 s exceed both the limit of 100 for the show and that of 30 for the failure. The frame's
// time counts in every state it passes through; if it started from 0 in FAILURE, the slot would
// stop there.
TEST_F(kzAdSlotTest, OneLongFrameRunsOutATimerAndChainsOn) {
    Reach(kzAdState::LAUNCHED_AD);
    slot->Update(200);
    // Timeout, then a failure that has already waited 200 s: initialising again at once.
    EXPECT_EQ(slot->_GetState(), kzAdState::INITIALIZING);
    EXPECT_EQ(AdsEvents(), Lines{"rewarded LAUNCHED_AD Timeout"});
    EXPECT_EQ(Commands(), Lines{"init rewarded"});
}

TEST_F(kzAdSlotTest, AnswerBeforeItsOperationStartsIsWipedOneAfterItIsKept) {
    Reach(kzAdState::INITIALIZED);
    // Given before the load has begun, this answer is cleared when the load starts, so three more
    // Updates leave the slot waiting.
    slot->_SetLoaded("Success", "");
    slot->Load();
    Updates(3);
    EXPECT_EQ(slot->_GetState(), kzAdState::LOADING_AD);

    // The load is under way now, so the same answer is kept, and the show asked next follows in
    // one Update.
    slot->_SetLoaded("Success", "");
    slot->Show();
    slot->Update(1);
    ASSERT_EQ(slot->_GetState(), kzAdState::LAUNCHED_AD);
    // The close comes before the show's answer: it waits for the ad to be showing.
    slot->_SetClosed("closed early");
    Updates(3);
    EXPECT_EQ(slot->_GetState(), kzAdState::LAUNCHED_AD);
    // Emptied here so that the last check sees only the events of the final Update.
    Heard();
    // The stored close must survive the change to SHOWING_AD: a single Update then reports the ad
    // visible and closed and starts over. The text of the close plays no part, as an empty one has
    // the same effect elsewhere.
    slot->_SetShowed("Success");
    slot->Update(1);
    EXPECT_EQ(slot->_GetState(), kzAdState::INITIALIZING);
    EXPECT_EQ(Heard(), (Lines{"rewarded fullscreen_ad_visible", "rewarded closed_ad"}));
}

TEST_F(kzAdSlotTest, RequestsWaitForTheirStateAndAShowOnScreenIgnoresAnother) {
    // A load asked while an ad is loaded starts right after the next initialisation.
    Reach(kzAdState::LOADED_AD);
    // Accepted although an ad is already loaded: the request is stored and outlives the show and
    // the close.
    EXPECT_TRUE(slot->Load());
    slot->Show();
    slot->Update(1);
    slot->_SetShowed("Success");
    slot->Update(1);
    ASSERT_EQ(slot->_GetState(), kzAdState::SHOWING_AD);
    // This request has to be dropped. If it were stored like the load, the slot would launch the
    // next ad as soon as it had loaded, and the final checks for LOADED_AD and no commands would
    // fail.
    slot->Show();
    slot->_SetClosed("");
    slot->Update(1);
    slot->_SetInited("Success");
    // Drops the "init rewarded" of the restart, leaving only the load to be checked.
    Commands();
    slot->Update(1);
    EXPECT_EQ(slot->_GetState(), kzAdState::LOADING_AD);
    EXPECT_EQ(Commands(), Lines{"load rewarded"});
    slot->_SetLoaded("Success", "");
    Updates(2);
    EXPECT_EQ(slot->_GetState(), kzAdState::LOADED_AD);
    EXPECT_TRUE(Commands().empty());
}

// The Update without a listener uses up the reward. Putting the listener back must not bring it
// out later, which is why a second Update follows before the check.
TEST_F(kzAdSlotTest, ARewardWithoutAListenerIsDropped) {
    Reach(kzAdState::SHOWING_AD);
    const kzAds::Listener listener = ads._listener;
    ads._listener = nullptr;
    slot->GiveReward();
    slot->Update(1);
    ads._listener = listener;
    slot->Update(1);
    EXPECT_TRUE(Heard().empty());
}

// The forced value replaces only what _GetState returns: the init command still goes out and the
// answer is still taken. DISABLED stands for no forcing, so setting it uncovers the INITIALIZED
// reached meanwhile.
TEST_F(kzAdSlotTest, ForcedStateIsReportedWhileTheMachineRunsOnItsOwn) {
    ads._forced_state = kzAdState::LOADED_AD;
    EXPECT_EQ(slot->_GetState(), kzAdState::LOADED_AD);
    slot->Update(1);
    EXPECT_EQ(Commands(), Lines{"init rewarded"});
    slot->_SetInited("Success");
    slot->Update(1);
    EXPECT_EQ(slot->_GetState(), kzAdState::LOADED_AD);
    ads._forced_state = kzAdState::DISABLED;
    EXPECT_EQ(slot->_GetState(), kzAdState::INITIALIZED);
}

// Both conditions are needed: an instant app keeps its rewarded ads, and an ordinary one keeps its
// interstitials.
TEST_F(kzAdSlotTest, AnInstantAppsInterstitialStaysDisabled) {
    struct Case {
        bool instant;
        kzAdType type;
        kzAdState state;
    };
    const Case cases[] = {
        {true, kzAdType::INTERSTITIAL, kzAdState::DISABLED},
        {true, kzAdType::REWARDED, kzAdState::TO_INITIALIZE},
        {false, kzAdType::INTERSTITIAL, kzAdState::TO_INITIALIZE},
    };
    for (const Case& c : cases) {
        // Set before the slot is created, because the state is checked straight after
        // construction, before any Update. The flag is global, so TearDown sets it back.
        kzGame::_googleplay_instant.Set(c.instant);
        kzAdPlatform ad(&provider, c.type);
        EXPECT_EQ(ad._GetState(), c.state) << c.instant;
        if (c.state == kzAdState::DISABLED) {
            EXPECT_FALSE(ad.Load());
            ad.Show();
            // Far beyond every limit tested above, so no timer can lead out of DISABLED.
            ad.Update(1000);
            EXPECT_EQ(ad._GetState(), kzAdState::DISABLED);
            EXPECT_TRUE(Commands().empty());
        } else {
            EXPECT_TRUE(ad.Load());
        }
    }
}

// Load returns true although no ad will come of it, so the result tells that the request was
// accepted and no more. In an instant app the null slot refuses, like an interstitial of the
// platform.
TEST_F(kzAdSlotTest, TheNullSlotRecordsRequestsAndNeverMoves) {
    kzAdNull null;
    EXPECT_EQ(null.GetType(), kzAdType::INTERSTITIAL);
    EXPECT_TRUE(null.Load());
    null.Show();
    EXPECT_EQ(null._GetState(), kzAdState::TO_INITIALIZE);
    EXPECT_TRUE(Commands().empty());
    kzGame::_googleplay_instant.Set(true);
    kzAdNull instant;
    EXPECT_FALSE(instant.Load());
}

TEST_F(kzAdSlotTest, NamesOfKindsAndStates) {
    // Index 3 lies just past the last kind. The separate -1 covers the other end, which a check of
    // the upper bound alone would let through to a table.
    const char* kinds[] = {"interstitial", "rewarded", "banner", "??"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(kzAdBase::AdTypeStr(static_cast<kzAdType>(i)), kinds[i]);
    }
    EXPECT_EQ(kzAdBase::AdTypeStr(static_cast<kzAdType>(-1)), "??");
    // The position in this list is the numeric value of the state, so reordering the enumerators
    // breaks the test. The last entry, 10, is the first value out of range.
    const char* states[] = {"DISABLED",    "FAILURE",    "TO_INITIALIZE", "INITIALIZING", "INITIALIZED", "LOADING_AD",
                            "LOADED_AD",   "LAUNCHED_AD", "SHOWING_AD",    "SHOWED_AD",    "(unknown)"};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(kzAdBase::_state_to_str(static_cast<kzAdState>(i)), states[i]);
    }
    EXPECT_EQ(kzAdBase::_state_to_str(static_cast<kzAdState>(-1)), "(unknown)");
}

TEST_F(kzAdSlotTest, ErrorsTextHoldsTheLastMessageOfEachOperation) {
    EXPECT_EQ(slot->DEBUG_Errors(), "I: L: S:");
    Reach(kzAdState::LAUNCHED_AD);
    // Reach left 1 s on the clock, so the 100 Updates end at 101 s, just past the limit. The
    // failure has not led to a new initialisation yet, and the first two messages are still there.
    Updates(100);
    EXPECT_EQ(slot->DEBUG_Errors(), "I:Success L:Success S:Timeout");
}

// Status returns whether an answer has arrived and GetStatus whether it was a good one. The
// message is overwritten even when there is no answer, "old" becoming empty. The trailing blank in
// "Success " shows that the comparison is exact.
TEST_F(kzAdSlotTest, OperationStatusTellsFinishedFromSuccessful) {
    kzAdPlatform::OperationStatus status;
    std::string message = "old";
    EXPECT_FALSE(status.Status(message));
    EXPECT_EQ(message, "");
    status.Set("Success");
    EXPECT_TRUE(status.Status(message));
    EXPECT_EQ(status.GetStatus(), kzAdPlatform::OperationStatus::SUCCEEDED);
    status.Set("Success ");
    EXPECT_TRUE(status.Status(message));
    EXPECT_EQ(message, "Success ");
    EXPECT_EQ(status.GetStatus(), kzAdPlatform::OperationStatus::FAILED);
    status.Clear();
    EXPECT_FALSE(status.Status(message));
}

}  // namespace
