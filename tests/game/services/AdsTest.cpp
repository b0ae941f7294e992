/*
 * Drives the game's ad pacing: daily counters, time and levels since the last ad, load requests,
 * and the music around a shown ad. Ads keeps its numbers in the adsSave of the main save, so tests
 * set and read them there. Time reaches it in two ways, as the seconds given to Update and as the
 * calendar date of SetClock, and neither moves the other. Frame updates Ads and then the ads
 * manager, whose events come back through Ads::AdsCallback, while provider commands are read from
 * JavaHost.
 */
#include "game/services/Ads.h"

#include <climits>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/host/JavaHost.h"
#include "engine/platform/FileUtils.h"
#include "game/app/Sounds.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveRanges.h"
#include "kzlib/audio/kzAudio.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenericsImpl.h"
#include "kzlib/core/kzTest.h"
#include "kzlib/services/kzAdPlatform.h"
#include "kzlib/services/kzAds.h"
#include "kzlib/services/kzAdsGoogleAds.h"
#include "tests/game/progress/ScopedTimeZone.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

namespace {

// The operating system's local calendar at a time the test sets.
class SetClock : public kzGenericsImpl {
public:
    // The caller's time argument is ignored. The base class gets the test's time instead, so the
    // conversion to a local date, time zone included, is still its own.
    void GetLocalDateTime(int* year, int* month, int* day, int* hour, int* minute, int* second, int* dayOfYear,
                          long*) override {
        long time = static_cast<long>(now);
        kzGenericsImpl::GetLocalDateTime(year, month, day, hour, minute, second, dayOfYear, &time);
    }

    std::time_t now = 0;
};

// The game's ad pacing with a main save, the clock, the sounds on a recording backend and the
// ads manager, its listener being the game's callback and the music its sounds', as the
// application sets them.
class AdsTest : public ::testing::Test {
protected:
    // The order matters: the sound file and the resource root have to be in place before the music
    // is preloaded.
    void SetUp() override {
        engine::JavaHost::instance().reset();
        kzGame::_googleplay_instant.Set(false);
        std::filesystem::create_directories(assets.path() + "sounds");
        engine::FileUtils::getInstance().setResourceRoot(assets.path());
        assets.write("sounds/music.ogg", "OggS");
        audio.Preload("music");
        save.SetAsMain();
        ads.SetMusicRefresh([this] { sounds.RefreshMusic(); });
        FreshManager();
        clock.now = ScopedTimeZone::Local(2026, 6, 10, 12, 0);
    }
    // Main is static and would go on pointing at this fixture's save after it is destroyed, so it
    // is cleared before the next test. The instant flag is global as well.
    void TearDown() override {
        SaveData::Main = nullptr;
        kzGame::_googleplay_instant.Set(false);
    }

    // The one before goes first: the manager is a singleton.
    void FreshManager() {
        manager.reset();
        manager = std::make_unique<kzAds>();
        // A new manager starts without the game's callback, so it is connected again each time.
        manager->_listener = [this](kzAdType type, kzAdsEvent event) { Ads::AdsCallback(type, event, ads); };
    }

    // The rewarded slot of a provider that has reported the network ready, made and initialised.
    kzAdPlatform& RewardedSlot() {
        auto owned = std::make_unique<kzAdsGoogleAds>();
        // Ownership moves to the manager on the next line; the plain pointer is kept to send the
        // provider an event.
        kzAdsGoogleAds* provider = owned.get();
        manager->TEST_AddProvider(std::move(owned));
        manager->Activate(0);
        std::vector<std::string> ready{"global_inited", ""};
        provider->Event(ready);
        Frame(1);
        auto* slot = dynamic_cast<kzAdPlatform*>(manager->Ad(kzAdType::REWARDED));
        slot->_SetInited("Success");
        // Drops the commands sent during set-up, so the first Commands() of a test lists only what
        // the test caused.
        engine::JavaHost::instance().clearReceived();
        return *slot;
    }

    // The game's managers update before the framework's.
    void Frame(float dt) {
        // Because Ads goes first, a load it asks for is carried out by the manager in the same
        // frame.
        ads.Update(dt);
        manager->Update(dt);
    }

    // Returns the first argument of each command since the previous call and then forgets them, so
    // every call in a test covers just the steps in between.
    static std::vector<std::string> Commands() {
        std::vector<std::string> lines;
        for (const engine::JavaHost::Command& command : engine::JavaHost::instance().received("kzAdsGoogleAds")) {
            lines.push_back(command.args.at(0));
        }
        engine::JavaHost::instance().clearReceived();
        return lines;
    }

    // An id of -1 means no music, so it is ruled out before the audio is asked about it.
    bool MusicPlays() { return sounds.GetMusicId() != -1 && audio.IsPlaying(sounds.GetMusicId()); }

    testsupport::WritableFolder assets;
    // Declared before the engine, whose backend records into it, just as the engine comes before
    // the audio that refers to it.
    std::vector<std::string> calls;
    engine::AudioEngine engine{std::make_unique<kztest::RecordingAudioBackend>(calls)};
    kzAudio audio{engine};
    SaveData save{false};
    Sounds sounds;
    SetClock clock;
    std::unique_ptr<kzAds> manager;
    Ads ads;
};

TEST_F(AdsTest, DailyCountersStartAgainWhenTheLocalDayChanges) {
    ScopedTimeZone berlin("Europe/Berlin");
    struct Case {
        const char* what;
        std::time_t before;
        std::time_t after;
        bool reset;
        int day;
    };
    // Days count from 0 at 1 January: 10 June 2026 is 31 + 28 + 31 + 30 + 31 + 9 = 160. At new
    // year the day falls from 364 to 0, so a reset must follow any change of day, not just a
    // higher number.
    const Case cases[] = {
        {"later the same day", ScopedTimeZone::Local(2026, 6, 10, 0, 5), ScopedTimeZone::Local(2026, 6, 10, 23, 55),
         false, 160},
        {"midnight", ScopedTimeZone::Local(2026, 6, 10, 23, 59), ScopedTimeZone::Local(2026, 6, 11, 0, 0), true, 161},
        {"new year", ScopedTimeZone::Local(2026, 12, 31, 23, 30), ScopedTimeZone::Local(2027, 1, 1, 0, 30), true, 0},
        {"a leap year's last day", ScopedTimeZone::Local(2028, 12, 30, 23, 30),
         ScopedTimeZone::Local(2028, 12, 31, 0, 30), true, 365},
        // Clocks go forward at 2:00 on 29 March and back at 3:00 on 25 October.
        {"into the short day", ScopedTimeZone::Local(2026, 3, 28, 23, 30), ScopedTimeZone::Local(2026, 3, 29, 0, 30),
         true, 87},
        {"across the short day's change", ScopedTimeZone::Local(2026, 3, 29, 1, 30),
         ScopedTimeZone::Local(2026, 3, 29, 23, 30), false, 87},
        {"24 hours into the long day", ScopedTimeZone::Local(2026, 10, 25, 0, 30),
         ScopedTimeZone::Local(2026, 10, 25, 23, 30), false, 297},
        {"out of the long day", ScopedTimeZone::Local(2026, 10, 25, 23, 30), ScopedTimeZone::Local(2026, 10, 26, 0, 30),
         true, 298},
    };
    for (const Case& c : cases) {
        clock.now = c.before;
        // Moves the record to the starting day before the counters are set; otherwise the jump
        // from the previous row could clear them.
        ads.Update(0);
        save.adsSave.interstitialAdsViewedToday = 2;
        save.adsSave.rewardedAdsViewedToday = 3;
        clock.now = c.after;
        ads.Update(0);
        EXPECT_EQ(save.adsSave.rewardedAdsViewedToday, c.reset ? 0 : 3) << c.what;
        EXPECT_EQ(save.adsSave.interstitialAdsViewedToday, c.reset ? 0 : 2) << c.what;
        EXPECT_EQ(save.adsSave.currentDay, c.day) << c.what;
    }
    // Confirms the premise of the long day's row: 0:30 to 23:30 is 23 hours on the clock but 24 in
    // fact, so counting elapsed hours would reset too early.
    EXPECT_EQ(ScopedTimeZone::Local(2026, 10, 25, 23, 30) - ScopedTimeZone::Local(2026, 10, 25, 0, 30), 24 * 3600);
}

// 1 January is day 0, which is also the currentDay of a new record, so the count of 1 stays. On 2
// January the day becomes 1 and the count returns to 0.
TEST_F(AdsTest, AFirstStartTakesTodayAsItsDay) {
    ScopedTimeZone utc("UTC");
    clock.now = ScopedTimeZone::Local(2026, 1, 1, 9, 0);
    save.adsSave.rewardedAdsViewedToday = 1;
    ads.Update(0);
    EXPECT_EQ(save.adsSave.rewardedAdsViewedToday, 1);
    clock.now = ScopedTimeZone::Local(2026, 1, 2, 9, 0);
    ads.Update(0);
    EXPECT_EQ(save.adsSave.currentDay, 1);
    EXPECT_EQ(save.adsSave.rewardedAdsViewedToday, 0);
}

TEST_F(AdsTest, OnlyTimeSpentPlayingCountsAndLevelsAddUp) {
    // Without the in-game mode nobody plays.
    ads.Update(1);
    bool playing = true;
    // The query is asked anew on each update and sees the variable change. Only 0.5 and 0.25 are
    // counted, giving 0.75; the first second came before there was a query, and the 4 fell while
    // not playing.
    ads.SetPlayingQuery([&playing] { return playing; });
    ads.Update(0.5f);
    playing = false;
    ads.Update(4);
    playing = true;
    ads.Update(0.25f);
    EXPECT_FLOAT_EQ(save.adsSave.timeSinceLastAd, 0.75f);
    ads.LevelCompleted();
    ads.LevelCompleted();
    EXPECT_EQ(save.adsSave.levelsSinceLastAd, 2);
}

TEST_F(AdsTest, ATestRunCountsTimeOnEveryScreen) {
    ads.SetPlayingQuery([] { return false; });
    kzTest::TestMode = true;
    ads.Update(0.5f);
    // The flag is static, so it is put back here. The 4 seconds after it show that the query
    // decides again.
    kzTest::TestMode = false;
    ads.Update(4);
    EXPECT_FLOAT_EQ(save.adsSave.timeSinceLastAd, 0.5f);
}

TEST_F(AdsTest, TheRewardedSlotIsAskedToLoadUnlessLoadedOrLoading) {
    struct Case {
        kzAdState reported;
        bool asked;
    };
    // Only a slot that is loading or already loaded is left alone; each other state, failure
    // included, leads to a request.
    const Case cases[] = {
        {kzAdState::FAILURE, true},      {kzAdState::TO_INITIALIZE, true}, {kzAdState::INITIALIZING, true},
        {kzAdState::INITIALIZED, true},  {kzAdState::LOADING_AD, false},   {kzAdState::LOADED_AD, false},
        {kzAdState::LAUNCHED_AD, true},  {kzAdState::SHOWING_AD, true},    {kzAdState::SHOWED_AD, true},
    };
    for (const Case& c : cases) {
        // The stand-by slot: nothing else ever takes its request.
        FreshManager();
        // Makes the slot report the state of the row without taking it through a real load.
        manager->_forced_state = c.reported;
        ads.Update(0);
        EXPECT_EQ(manager->Ad(kzAdType::REWARDED)->IsLoadRequested(), c.asked) << kzAdBase::_state_to_str(c.reported);
    }
    // A disabled slot refuses, and the interstitial is never asked.
    FreshManager();
    kzGame::_googleplay_instant.Set(true);
    ads.Update(0);
    EXPECT_FALSE(manager->Ad(kzAdType::REWARDED)->IsLoadRequested());
}

TEST_F(AdsTest, AfterAFailedLoadTheSlotLoadsAgainOnceReinitialised) {
    kzAdPlatform& slot = RewardedSlot();
    Frame(1);
    EXPECT_EQ(slot._GetState(), kzAdState::LOADING_AD);
    EXPECT_EQ(Commands(), std::vector<std::string>{"load"});
    slot._SetLoaded("No fill", "");
    // The failed slot waits before it starts over. These 31 one-second frames outlast the wait and
    // leave it initialising again.
    for (int i = 0; i < 31; ++i) {
        Frame(1);
    }
    ASSERT_EQ(slot._GetState(), kzAdState::INITIALIZING);
    slot._SetInited("Success");
    Frame(1);
    EXPECT_EQ(slot._GetState(), kzAdState::LOADING_AD);
    // "init" comes from the frames of waiting and "load" from the frame after _SetInited. No
    // further "load" was sent in between.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"init", "load"}));
    EXPECT_FALSE(manager->Ad(kzAdType::INTERSTITIAL)->IsLoadRequested());
}

TEST_F(AdsTest, CallbackCountsRewardsOfTheRewardedSlotOnly) {
    Ads::AdsCallback(kzAdType::REWARDED, kzAdsEvent::reward, ads);
    Ads::AdsCallback(kzAdType::INTERSTITIAL, kzAdsEvent::reward, ads);
    Ads::AdsCallback(kzAdType::REWARDED, kzAdsEvent::reward, ads);
    EXPECT_EQ(save.adsSave.rewardedAdsViewedToday, 2);
    EXPECT_EQ(save.adsSave.interstitialAdsViewedToday, 0);
}

// Counters an edited save may hold at the very top stop there: the next level, reward or
// second neither overflows nor wraps.
TEST_F(AdsTest, CountersStopAtTheTopOfTheirRange) {
    ads.SetPlayingQuery([] { return true; });
    ads.Update(0);  // today's day, so the daily counts stay
    // A count at MAX_COUNT has to stay there, and one at INT_MAX has to come down to it. Adding 1
    // to INT_MAX first would be signed overflow, which C++ leaves undefined.
    for (int start : {SaveRanges::MAX_COUNT, INT_MAX}) {
        save.adsSave.levelsSinceLastAd = start;
        save.adsSave.rewardedAdsViewedToday = start;
        save.adsSave.timeSinceLastAd = SaveRanges::MAX_SECONDS;
        ads.LevelCompleted();
        Ads::AdsCallback(kzAdType::REWARDED, kzAdsEvent::reward, ads);
        ads.Update(1);
        EXPECT_EQ(save.adsSave.levelsSinceLastAd, SaveRanges::MAX_COUNT) << start;
        EXPECT_EQ(save.adsSave.rewardedAdsViewedToday, SaveRanges::MAX_COUNT) << start;
        EXPECT_FLOAT_EQ(save.adsSave.timeSinceLastAd, SaveRanges::MAX_SECONDS) << start;
    }
}

TEST_F(AdsTest, SoundsStopWhileAnAdShowsAndTheMusicComesBackAfter) {
    struct Case {
        const char* what;
        // The close answered, or the show left to run out.
        bool closed;
        int seconds;
    };
    // An ad that is never reported closed must not silence the game for good: after 181 frames of
    // one second the show has run out and the music is back.
    const Case cases[] = {{"closed", true, 1}, {"never closed", false, 181}};
    for (const Case& c : cases) {
        FreshManager();
        kzAdPlatform& slot = RewardedSlot();
        // The first frame asks for the load, the answer follows, and the next frame takes it in,
        // so the slot has an ad by the time Show is called.
        Frame(1);
        slot._SetLoaded("Success", "");
        Frame(1);
        sounds.RefreshMusic();
        ASSERT_TRUE(MusicPlays()) << c.what;
        slot.Show();
        Frame(1);
        slot._SetShowed("Success");
        slot.GiveReward();
        Frame(1);
        EXPECT_FALSE(MusicPlays()) << c.what;
        if (c.closed) {
            slot._SetClosed("");
        }
        for (int i = 0; i < c.seconds; ++i) {
            Frame(1);
        }
        EXPECT_TRUE(MusicPlays()) << c.what;
    }
    // One reward for each row. The clock stands still through all the frames, so no change of day
    // clears the count.
    EXPECT_EQ(save.adsSave.rewardedAdsViewedToday, 2);
}

TEST_F(AdsTest, WithoutAMainSaveNothingIsCounted) {
    SaveData::Main = nullptr;
    testsupport::LogCapture capture;
    ads.Update(1);
    // Update runs every frame and stays silent without a main save. The level and the reward below
    // report it once each, which makes the two lines expected at the end.
    EXPECT_TRUE(capture.lines().empty());
    ads.LevelCompleted();
    Ads::AdsCallback(kzAdType::REWARDED, kzAdsEvent::reward, ads);
    EXPECT_EQ(save.adsSave.levelsSinceLastAd, 0);
    EXPECT_EQ(save.adsSave.rewardedAdsViewedToday, 0);
    EXPECT_EQ(capture.lines(), std::vector<std::string>(2, "Error: Ads: no main save for the ad counters"));
}

// Does without the fixture, which holds an Ads of its own and would add a message. When the second
// one goes, Get() returns null and does not fall back to the first, although that still exists.
TEST(AdsSingleton, ASecondOneIsReportedAndTakesOver) {
    testsupport::LogCapture capture;
    Ads first;
    {
        Ads second;
        EXPECT_EQ(Ads::Get(), &second);
    }
    EXPECT_EQ(Ads::Get(), nullptr);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"Error: already a singleton"});
}

}  // namespace
