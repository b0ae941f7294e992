/*
 * Sends saves and loads from kzCloudSave through kzGPG to the desktop's game services and follows
 * the answers back, inside a launched framework. A test chooses with setAnswer how the services
 * reply, makes its request, steps some frames and then looks at the result. What happened is read
 * from the commands the Java host received, the flags of kzGPG and the analytics events.
 */
#include "kzlib/services/kzCloudSave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/AnalyticsHost.h"
#include "engine/host/GameServicesHost.h"
#include "engine/host/JavaHost.h"
#include "kzlib/services/kzBase64.h"
#include "kzlib/services/kzCloudSaveContent.h"
#include "kzlib/services/kzGPG.h"
#include "tests/kzlib/core/kzTestGame.h"

namespace {

using Services = engine::GameServicesHost;

// The framework with the desktop's game-services stand-in answering the bridge.
class kzCloudSaveTest : public kztest::GameFixture {
protected:
    // The services are attached and the sign-in state is set before Launch, so the framework finds
    // them in place when it starts. After Start(true) a test can load right away; after
    // Start(false) it has to call Connect first.
    void Start(bool signedIn) {
        services().attach(engine::JavaHost::instance(), (root / "cloud").string() + "/");
        services().setSignedIn(signedIn);
        Launch();
        Frames(1);
    }

    static Services& services() { return Services::instance(); }
    static kzCloudSave& cloud() { return *kzCloudSave::Get(); }
    static kzGPG& gpg() { return *kzGPG::Get(); }

    // Counts from the last time the host's record was emptied, so the numbers add up over a test.
    static size_t Sent(const std::string& command) {
        size_t count = 0;
        for (const engine::JavaHost::Command& sent : engine::JavaHost::instance().received("kzGPG")) {
            count += !sent.args.empty() && sent.args[0] == command ? 1 : 0;
        }
        return count;
    }
    // The cloud-save analytics events in order, without their prefix.
    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const engine::AnalyticsHost::Event& event : engine::AnalyticsHost::instance().events()) {
            if (event.name.rfind("cloud_save_", 0) == 0) {
                // 11 is the length of "cloud_save_".
                names.push_back(event.name.substr(11));
            }
        }
        return names;
    }

    std::vector<uint8_t> bytes = {'{', '}', 1, 2, 3, 4};
};

TEST_F(kzCloudSaveTest, ASaveIsSentOnlyWhenConnectedAndIdle) {
    Start(false);
    // Without a connection the save is dropped silently: no command, no analytics event, and
    // nothing kept for later.
    cloud().SaveToCloud(bytes, 10, 1);
    EXPECT_EQ(Sent("SaveGame"), 0u);
    EXPECT_TRUE(Events().empty());

    cloud().Connect();
    Frames(1);
    ASSERT_TRUE(gpg().IsConnected());
    // Holds the answer back, so the first save is still running when the second is asked for.
    services().setAnswer("SaveGame", Services::Answer::DELAY);
    cloud().SaveToCloud(bytes, 10, 1);
    cloud().SaveToCloud(bytes, 11, 2);  // dropped: the first is still outstanding
    EXPECT_EQ(Sent("SaveGame"), 1u);
    services().releaseDelayed();
    Frames(1);
    EXPECT_FALSE(gpg().IsSaving());
    // The services store the Base64 text, under the name "save" when the caller gives none.
    EXPECT_EQ(services().snapshot("save"), kzBase64::Encode(bytes));

    services().setAnswer("SaveGame", Services::Answer::REFUSE, "quota exceeded");
    cloud().SaveToCloud(bytes, 12, 3);
    Frames(1);
    EXPECT_EQ(Sent("SaveGame"), 2u);
    EXPECT_EQ(cloud().GetLastError(), "quota exceeded");
    // Two saves reached the services and left two events each. The one before the connection and
    // the one during the running save left none.
    EXPECT_EQ(Events(), (std::vector<std::string>{"save", "saved", "save", "save_error"}));
}

TEST_F(kzCloudSaveTest, ALoadBeforeTheConnectionWaitsForItAndRunsItsCallbackOnce) {
    Start(false);
    services().setSnapshot("save", kzBase64::Encode(bytes));
    int calls = 0;
    std::vector<std::vector<uint8_t>> got;
    EXPECT_TRUE(cloud().LoadFromCloud([&](std::vector<std::vector<uint8_t>>& snapshots, bool ok) {
        ++calls;
        got = snapshots;
        EXPECT_TRUE(ok);
    }));
    // A second request while the first waits replaces its callback.
    EXPECT_TRUE(cloud().LoadFromCloud([&](std::vector<std::vector<uint8_t>>& snapshots, bool ok) {
        // Adding 10 instead of 1 shows which callback ran: a total of 10 means the second one once
        // and the first not at all, while 11 would mean both.
        calls += 10;
        got = snapshots;
        EXPECT_TRUE(ok);
    }));
    // Several frames pass to show that the waiting request is not sent without a connection.
    Frames(3);
    EXPECT_EQ(Sent("LoadGame"), 0u);
    cloud().Connect();
    Frames(3);
    EXPECT_EQ(Sent("LoadGame"), 1u);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(got, (std::vector<std::vector<uint8_t>>{bytes}));
    // Both requests are logged as waiting, but a single load goes out once the connection stands.
    EXPECT_EQ(Events(), (std::vector<std::string>{"load_when_ready", "load_when_ready", "late_load", "loaded"}));
}

TEST_F(kzCloudSaveTest, LoadFailuresReachTheCallbackAsNotOk) {
    struct Case {
        const char* name;
        Services::Answer answer;
        const char* snapshot;  // the stored text
        const char* event;
    };
    // "YWJj" is valid Base64. The damaged text comes with a normal answer, so that case fails in
    // the decoding and not at the services.
    const Case cases[] = {
        {"refused", Services::Answer::REFUSE, "YWJj", "load_error"},
        {"malformed answer", Services::Answer::MALFORMED, "YWJj", "load_error"},
        {"damaged Base64", Services::Answer::NORMAL, "YW*j", "load_error"},
        {"good", Services::Answer::NORMAL, "YWJj", "loaded"},
    };
    // One launch serves all cases, so each has to end with the loading flag down, or the next
    // request would be refused.
    Start(true);
    for (const Case& c : cases) {
        services().setAnswer("LoadGame", c.answer);
        services().setSnapshot("save", c.snapshot);
        engine::AnalyticsHost::instance().clear();
        int calls = 0;
        bool ok = false;
        std::vector<std::vector<uint8_t>> got;
        ASSERT_TRUE(cloud().LoadFromCloud([&](std::vector<std::vector<uint8_t>>& snapshots, bool success) {
            ++calls;
            ok = success;
            got = snapshots;
        })) << c.name;
        Frames(2);
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(ok, std::string(c.event) == "loaded") << c.name;
        // A failed load hands over an empty list, not a list with an empty snapshot.
        EXPECT_EQ(got.size(), ok ? 1u : 0u) << c.name;
        EXPECT_EQ(Events(), (std::vector<std::string>{"load", c.event})) << c.name;
        EXPECT_FALSE(gpg().IsLoading()) << c.name;
    }
}

// The services promise an answer to every load: one that never comes keeps the cloud busy for
// the rest of the run, and later loads are refused with their callbacks dropped.
TEST_F(kzCloudSaveTest, ALostAnswerKeepsLaterLoadsRefused) {
    Start(true);
    services().setAnswer("LoadGame", Services::Answer::LOSE);
    int calls = 0;
    EXPECT_TRUE(cloud().LoadFromCloud([&](std::vector<std::vector<uint8_t>>&, bool) { ++calls; }));
    Frames(2);
    EXPECT_TRUE(gpg().IsLoading());
    // Refused, not queued: the second callback is not kept, which the count of 0 below confirms.
    EXPECT_FALSE(cloud().LoadFromCloud([&](std::vector<std::vector<uint8_t>>&, bool) { calls += 10; }));
    // The unanswered load blocks saves as well, so this one is not sent.
    cloud().SaveToCloud(bytes, 1, 1);
    EXPECT_EQ(Sent("SaveGame"), 0u);
    EXPECT_EQ(Sent("LoadGame"), 1u);
    EXPECT_EQ(calls, 0);
}

TEST_F(kzCloudSaveTest, ALoadedEventWithoutARequestRunsNoCallback) {
    Start(true);
    // Calls in from the Java side with no request open. The event is still logged as loaded,
    // although there is no callback to run.
    engine::JavaHost::instance().callFromJava4("kzGPG", "Loaded", "", "YWJj", "");
    Frames(1);
    EXPECT_EQ(Events(), std::vector<std::string>{"loaded"});
}

TEST_F(kzCloudSaveTest, TheInstantAppWaitsForTheCloudAtMostThreeSeconds) {
    struct Case {
        const char* name;
        bool instant;
        bool signedIn;
        bool loseTheLoad;
        int framesToSettle;  // of 0.5 s; 0: done at once
    };
    // With steps of 0.5 s, six frames make exactly 3.0 s and the content still waits; it gives up
    // in the seventh. An app that is not an instant app does not wait at all, even though its load
    // is lost.
    const Case cases[] = {
        {"not an instant app", false, true, true, 0},
        {"disconnected", true, false, false, 0},
        {"answered", true, true, false, 0},
        {"never answered", true, true, true, 7},
    };
    for (const Case& c : cases) {
        // Ends and restarts the fixture by hand to get a new framework for each case. The
        // framework's own TearDown after the loop then closes the last one.
        TearDown();
        SetUp();
        // Set after SetUp and before Start, so the launch already sees it.
        kzGame::_googleplay_instant.Set(c.instant);
        Start(c.signedIn);
        if (c.loseTheLoad) {
            services().setAnswer("LoadGame", Services::Answer::LOSE);
        }
        cloud().LoadFromCloud([](std::vector<std::vector<uint8_t>>&, bool) {});
        Frames(1);
        kzCloudSaveContent content;
        content.Load();
        int frames = 0;
        // The limit of 20 turns a content that never finishes into a failed comparison instead of
        // an endless loop.
        while (!content.IsLoaded() && frames < 20) {
            content.LoadUpdate(0.5f);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToSettle) << c.name;
    }
}

TEST_F(kzCloudSaveTest, SnapshotNamesNeverBecomePaths) {
    Start(true);
    EXPECT_FALSE(services().setSnapshot("../escape", "YWJj"));
    engine::JavaHost::instance().clearReceived();
    engine::AnalyticsHost::instance().clear();
    // Goes straight to the platform, past kzGPG's SaveGame, so it is the services that have to
    // refuse the name.
    kzGame::CallToPlatform("kzGPG", std::vector<std::string>{"SaveGame", "../x", "YWJj", "", "1", "1"});
    Frames(1);
    EXPECT_EQ(Events(), std::vector<std::string>{"save_error"});
    // Seen from the cloud folder, "../x" is a file in the root, so this is where a snapshot that
    // got out would lie.
    EXPECT_FALSE(std::filesystem::exists(root / "x.b64"));
}

}  // namespace
