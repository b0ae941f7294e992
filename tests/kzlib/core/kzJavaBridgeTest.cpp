/*
 * Checks the traffic between the Java side and the game in both directions. Incoming calls take
 * one of two ways: plain facts are stored at once on the calling thread, while commands are queued
 * and run on the main thread during a later frame, where they are handed to the manager they name.
 * Tests of commands must therefore run at least one frame before they look at the result. Outgoing
 * calls are read back from a host that records them. The fixture launches the game and adds a
 * recording ad provider as a target.
 */
#include "kzlib/core/kzJavaBridge.h"

#include <thread>

#include <gtest/gtest.h>

#include "engine/host/AnalyticsHost.h"
#include "engine/host/JavaHost.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/debug/kzDebug.h"
#include "kzlib/services/kzAds.h"
#include "kzlib/services/kzAdsPlatform.h"
#include "kzlib/services/kzConfig.h"
#include "kzlib/services/kzGPG.h"
#include "tests/kzlib/core/kzTestGame.h"
#include "tests/support/LogCapture.h"

namespace {

using kztest::GameFixture;

// An ad provider that records every event it gets and the thread it got it on.
class RecordingAdProvider : public kzAdsPlatform {
public:
    std::string GetName() const override { return "kzAdsTest"; }
    void Event(std::vector<std::string>& args) override {
        events.push_back(args);
        onMainThread.push_back(kzGame::IsOnMainThread());
    }

    std::vector<std::vector<std::string>> events;
    std::vector<bool> onMainThread;
};

class kzJavaBridgeTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The launch comes first because the ad manager used below is created by it.
        Launch();
        auto owned = std::make_unique<RecordingAdProvider>();
        // The plain pointer is taken before the move, since the ad manager owns the provider from
        // then on. It must not be deleted here.
        provider = owned.get();
        kzAds::Get()->TEST_AddProvider(std::move(owned));
    }

    // The text of the store's lines of a category.
    static std::vector<std::string> Stored(const std::string& category) {
        std::vector<std::string> texts;
        for (const kzDebugLogs::LogLine& line : kzDebug::Get()->GetLogs().GetLines()) {
            if (line.category == category) {
                texts.push_back(line.text);
            }
        }
        return texts;
    }

    RecordingAdProvider* provider = nullptr;
};

TEST_F(kzJavaBridgeTest, InstantFlagIsSetOnlyByExactlyOne) {
    struct Case {
        const char* value;
        bool instant;
    };
    // The order matters: the first case switches the flag on, so the following ones also prove
    // that another value switches it off again.
    for (const Case& c : {Case{"1", true}, Case{"true", false}, Case{"10", false}, Case{"", false}}) {
        kzGame::CallFromPlatform("googleplay_instant", c.value);
        EXPECT_EQ(kzGame::_googleplay_instant.Get(), c.instant) << c.value;
    }
}

// The facts are written on the Java thread while the main thread reads them: only their lock
// orders the two, and the thread checker sees a race without it.
TEST_F(kzJavaBridgeTest, ReportedFactsAreStoredAtOnceOnTheCallingThread) {
    constexpr int COUNT = 200;
    std::thread java([] {
        for (int i = 0; i < COUNT; ++i) {
            kzGame::CallFromPlatform("version_name", "2.0." + std::to_string(i));
            kzGame::CallFromPlatform("cachedir", "/cache/" + std::to_string(i) + "/");
        }
    });
    // Read until the last value shows: the reads overlap the writes, however the threads run.
    const std::string lastVersion = "2.0." + std::to_string(COUNT - 1);
    // No frame runs here, so the facts can't have come through the queue. The loop has no limit of
    // its own and ends once the writer has stored its last version and any cache folder.
    while (kzGame::_version_name.Get() != lastVersion || kzGame::_cache_dir.Get().empty()) {
    }
    java.join();
    // Checked after the join, when the last folder, written after the last version, is certain to
    // be in place.
    EXPECT_EQ(kzGame::_version_name.Get(), "2.0." + std::to_string(COUNT - 1));
    EXPECT_EQ(kzGame::_cache_dir.Get(), "/cache/" + std::to_string(COUNT - 1) + "/");
}

// The frames drain the main thread's queue while the Java thread is still filling it.
TEST_F(kzJavaBridgeTest, CommandsFromAnotherThreadRunOnTheMainThreadInArrivalOrder) {
    constexpr int COUNT = 200;
    std::thread java([] {
        for (int i = 0; i < COUNT; ++i) {
            engine::JavaHost::instance().callFromJava("kzAdsTest", std::to_string(i));
        }
    });
    // The bound turns a lost command into a failed check instead of an endless loop. Reading the
    // size here needs no lock as long as events are delivered inside Frames, on this same thread.
    for (int frame = 0; frame < 100000 && provider->events.size() < static_cast<size_t>(COUNT); ++frame) {
        Frames(1);
    }
    // Joined before the fatal check below: leaving the test with a joinable thread would end the
    // whole program.
    java.join();
    ASSERT_EQ(provider->events.size(), static_cast<size_t>(COUNT));
    for (int i = 0; i < COUNT; ++i) {
        EXPECT_EQ(provider->events[static_cast<size_t>(i)], std::vector<std::string>{std::to_string(i)});
        EXPECT_TRUE(provider->onMainThread[static_cast<size_t>(i)]);
    }
}

TEST_F(kzJavaBridgeTest, FourArgumentCallDeliversAllFourEmptyOnesIncluded) {
    engine::JavaHost::instance().callFromJava4("kzAdsTest", "loaded", "rewarded", "", "");
    Frames(1);
    ASSERT_EQ(provider->events.size(), 1u);
    // The name picks the provider and is not passed on. Empty arguments keep their places, so a
    // provider can rely on positions.
    EXPECT_EQ(provider->events[0], (std::vector<std::string>{"loaded", "rewarded", "", ""}));
}

TEST_F(kzJavaBridgeTest, LogLineIsSplitAtItsFirstColonOnly) {
    testsupport::LogCapture capture;
    // The part before the first colon, "ads", becomes the source of the line; the second colon
    // belongs to the text and stays. A line without a colon is logged whole.
    kzGame::CallFromPlatform("log", "ads:state: loaded");
    kzGame::CallFromPlatform("log", "no colon here");
    Frames(1);
    EXPECT_TRUE(capture.contains("Platform: ads: state: loaded"));
    EXPECT_TRUE(capture.contains("Platform: no colon here"));
    EXPECT_EQ(Stored("Platform"), (std::vector<std::string>{"ads: state: loaded", "no colon here"}));
}

TEST_F(kzJavaBridgeTest, UnknownNamesAreReportedAndChangeNothing) {
    testsupport::LogCapture capture;
    // Names are compared exactly, so one missing letter makes an unknown command. A name that
    // starts like the ad manager's is handed to that manager, which then reports that it has no
    // such provider.
    kzGame::CallFromPlatform("notificationorign", "daily");
    kzGame::CallFromPlatform("kzAdsNobody", "loaded");
    kzGame::CallFromPlatform("kzConfig", "key:value");
    Frames(1);
    EXPECT_TRUE(capture.contains("Error: not implemented call from platform (notificationorign)"));
    EXPECT_TRUE(capture.contains("Error: kzAds: unfound kzAdsNobody"));
    EXPECT_TRUE(capture.contains("Error: kzConfig: no configuration manager, ignored"));
    EXPECT_TRUE(provider->events.empty());
    EXPECT_TRUE(kzGame::_notification_origin.empty());
}

TEST_F(kzJavaBridgeTest, ServiceCommandsReachTheirManagers) {
    // Being created is enough for the configuration to receive the command; the test above shows
    // the same command ignored without one.
    kzConfig config;
    kzGame::CallFromPlatform("kzConfig", "ads:2\nmode:b");
    engine::JavaHost::instance().callFromJava4("kzGPG", "connected", "true", "", "");
    kzGame::CallFromPlatform("notificationregister", "token7");
    kzGame::CallFromPlatform("share_component", "mail");
    Frames(1);
    // Each line of the text is one entry, cut at its colon.
    EXPECT_EQ(config.GetValues(), (kzConfig::Values{{"ads", "2"}, {"mode", "b"}}));
    EXPECT_TRUE(kzGPG::Get()->IsConnected());
    const std::vector<engine::AnalyticsHost::Event> events = engine::AnalyticsHost::instance().events();
    // Only the last two commands lead to analytics events; the configuration and the sign-in add
    // none.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "notification_registered");
    EXPECT_TRUE(events[0].params.empty());  // the device's token stays on the device
    EXPECT_EQ(events[1].name, "share_component");
    EXPECT_EQ(events[1].params, (std::vector<engine::AnalyticsHost::Param>{{"info", "mail"}}));
}

TEST_F(kzJavaBridgeTest, NotificationOriginReachesAnalyticsOnceThreeSecondsLater) {
    kzGame::CallFromPlatform("notificationorigin", "daily");
    // The frame that takes the command counts towards the delay: 12 frames of 0.25 s.
    Frames(11, 0.25f);
    EXPECT_TRUE(engine::AnalyticsHost::instance().events("notification_origin").empty());
    Frames(1, 0.25f);
    // Another 5 s go by to show that the origin is not sent a second time; it is cleared once
    // sent.
    Frames(20, 0.25f);
    const std::vector<engine::AnalyticsHost::Event> sent =
        engine::AnalyticsHost::instance().events("notification_origin");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params, (std::vector<engine::AnalyticsHost::Param>{{"origin", "daily"}}));
    EXPECT_TRUE(kzGame::_notification_origin.empty());
}

TEST_F(kzJavaBridgeTest, OutgoingCommandsReachTheHostInBothForms) {
    // Forgets what start-up sent, so that exactly the two calls below are counted.
    engine::JavaHost::instance().clearReceived();
    kzGame::CallToPlatform("notificationcancel", "comeback");
    kzGame::CallToPlatform("kzGPG", std::vector<std::string>{"LoadGame", "save"});
    const std::vector<engine::JavaHost::Command> sent = engine::JavaHost::instance().received();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "notificationcancel");
    // The overload decides the form: a single string travels as text, a vector as a list of
    // arguments, and the host can tell them apart.
    EXPECT_TRUE(sent[0].textForm);
    EXPECT_EQ(sent[0].args, std::vector<std::string>{"comeback"});
    EXPECT_EQ(sent[1].name, "kzGPG");
    EXPECT_FALSE(sent[1].textForm);
    EXPECT_EQ(sent[1].args, (std::vector<std::string>{"LoadGame", "save"}));
    EXPECT_EQ(kzGame::FormatFromCPP(3.14159f, 2), "3.14");
}

}  // namespace
