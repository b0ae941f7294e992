/*
 * Checks what the service classes send to the platform side, by reading back the commands JavaHost
 * has recorded. The fixture launches a test game, runs a frame and clears both recorders, so a
 * test sees just the commands and events it causes itself. Calls go from a service singleton to
 * JavaHost, where received filters them by name and Args reduces them to their argument lists.
 * Answers come back through callbacks, which are checked after a further frame. Links, the list of
 * other games and the log are compared as plain text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/host/AnalyticsHost.h"
#include "engine/host/JavaHost.h"
#include "engine/host/NotificationsHost.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/services/kzConfig.h"
#include "kzlib/services/kzKochava.h"
#include "kzlib/services/kzLeaderboards.h"
#include "kzlib/services/kzMoreGames.h"
#include "kzlib/services/kzNotifications.h"
#include "tests/kzlib/core/kzTestGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

namespace {

using Commands = std::vector<engine::JavaHost::Command>;

// Keeps the order of the commands but drops their other fields, such as textForm, which tests
// check separately where it matters.
std::vector<std::vector<std::string>> Args(const Commands& commands) {
    std::vector<std::vector<std::string>> args;
    for (const engine::JavaHost::Command& command : commands) {
        args.push_back(command.args);
    }
    return args;
}

class kzServiceCommandsTest : public kztest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        kzGenerics::MailDomain = "mail.example.org";
        kzGenerics::ShareBaseURL = "https://share.example.org";
        // The running game is "tst". It is listed twice, and "tstx" begins with the same letters,
        // so a sloppy match in the filter would show.
        kzMoreGames::GAMES = {"abc", "tst", "tstx", "xyz", "tst"};
        engine::NotificationsHost::instance().attach(engine::JavaHost::instance());
        Launch();
        Frames(1);
        // Launching and the first frame may already send commands and events; without clearing
        // them the exact comparisons below could fail.
        engine::JavaHost::instance().clearReceived();
        engine::AnalyticsHost::instance().clear();
    }
    void TearDown() override {
        // GAMES is static and would otherwise carry this list into later tests.
        kzMoreGames::GAMES.clear();
        GameFixture::TearDown();
    }
};

TEST_F(kzServiceCommandsTest, LeaderboardScoresAndScreens) {
    kzLeaderboards& boards = *kzLeaderboards::Get();
    // No board is known yet, so the screen command goes out with an empty id.
    boards.OpenUI();
    boards.InitLeaderboards({"lb0"});
    boards.SubmitScore(0, 0);
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so a signed conversion on
    // the way would turn the score negative.
    boards.SubmitScore(0, 4000000000ul);
    // Only index 0 exists at this point, so this score is dropped without a command. The same call
    // further down, with two boards known, is sent for lb1.
    boards.SubmitScore(1, 5);
    // With exactly one board its id is sent, which opens that board directly; with none or with
    // two the id stays empty.
    boards.OpenUI();
    boards.InitLeaderboards({"lb0", "lb1"});
    boards.OpenUI();
    boards.SubmitScore(1, 5);
    EXPECT_EQ(Args(engine::JavaHost::instance().received("kzGPG")),
              (std::vector<std::vector<std::string>>{
                  {"kzLeaderboards_OpenUI", "", "", ""},
                  {"kzLeaderboards_SubmitScore", "lb0", "0", ""},
                  {"kzLeaderboards_SubmitScore", "lb0", "4000000000", ""},
                  {"kzLeaderboards_OpenUI", "lb0", "", ""},
                  {"kzLeaderboards_OpenUI", "", "", ""},
                  {"kzLeaderboards_SubmitScore", "lb1", "5", ""},
              }));
    EXPECT_FALSE(boards.IsConnected());
}

TEST_F(kzServiceCommandsTest, NotificationsAreScheduledAndCancelled) {
    kzNotifications& notifications = *kzNotifications::Get();
    notifications.Set("comeback", 172800, "Come back", "", "");
    // When the last argument is empty it takes the value of the one before, so "daily" is sent
    // twice. In the first call both are empty and stay so, and in the third each keeps its own
    // text.
    notifications.Set("comeback2", 60, "Again", "daily", "");
    notifications.Set("chest", 5, "Chest", "rewards", "Rewards");
    notifications.Cancel("comeback2");
    notifications.Remove("shown");
    EXPECT_EQ(Args(engine::JavaHost::instance().received("notificationset")),
              (std::vector<std::vector<std::string>>{
                  {"comeback", "172800", "Come back", "", ""},
                  {"comeback2", "60", "Again", "daily", "daily"},
                  {"chest", "5", "Chest", "rewards", "Rewards"},
              }));
    const auto scheduled = engine::NotificationsHost::instance().scheduled();
    // Three were set and one was cancelled, which leaves two. Remove goes to a separate list and
    // does not change this count.
    EXPECT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled.count("comeback2"), 0u);
    EXPECT_EQ(engine::NotificationsHost::instance().removed(), std::vector<std::string>{"shown"});
    EXPECT_TRUE(engine::JavaHost::instance().received("notificationcancel")[0].textForm);
}

TEST_F(kzServiceCommandsTest, ThePermissionAnswerReachesTheCallbackButNotAnalyticsOrTheLog) {
    testsupport::LogCapture log;
    std::vector<std::string> tokens;
    // The lambda refers to the local tokens vector, so the answer must arrive before the test
    // ends.
    kzNotifications::Get()->AskPermissions([&](std::string token) { tokens.push_back(token); });
    Frames(1);
    EXPECT_EQ(tokens, std::vector<std::string>{engine::NotificationsHost::TOKEN});
    const auto events = engine::AnalyticsHost::instance().events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "notification_ask");
    EXPECT_EQ(events[1].name, "notification_registered");
    // Both events must come without parameters, as a token placed there would leave with the
    // analytics.
    for (const engine::AnalyticsHost::Event& event : events) {
        EXPECT_TRUE(event.params.empty()) << event.name;
    }
    // The stand-in tells of the request, never of the token.
    EXPECT_TRUE(log.contains("desktop: the notification permission is asked and granted"));
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find(engine::NotificationsHost::TOKEN), std::string::npos) << line;
    }
}

TEST_F(kzServiceCommandsTest, AnInstantAppSendsNoNotificationCommandAndNoEvent) {
    // The flag is set after the launch, so the calls below have to read it when they run rather
    // than rely on a state kept from the start.
    kzGame::_googleplay_instant.Set(true);
    bool called = false;
    kzNotifications& notifications = *kzNotifications::Get();
    notifications.Set("comeback", 10, "t", "c", "n");
    notifications.Cancel("comeback");
    notifications.Remove("comeback");
    notifications.AskPermissions([&](std::string) { called = true; });
    notifications.Registered("token");
    Frames(1);
    // Called without a name, received covers every recorded command, not just those of the
    // notifications.
    EXPECT_TRUE(engine::JavaHost::instance().received().empty());
    EXPECT_TRUE(engine::AnalyticsHost::instance().events().empty());
    EXPECT_FALSE(called);
    EXPECT_FALSE(kzNotifications::IsEnabled());
}

TEST_F(kzServiceCommandsTest, MailAndShareLinks) {
    EXPECT_EQ(kzGenerics::MailURL(), "mailto:tst_and@mail.example.org");
    EXPECT_EQ(kzGenerics::ShareURL(""), "https://share.example.org/share/tst?from=tst");
    // An empty id stands for the running game, so both forms give the same link. For another game
    // the path changes, while "from" still names the game that shares.
    EXPECT_EQ(kzGenerics::ShareURL("tst"), kzGenerics::ShareURL(""));
    EXPECT_EQ(kzGenerics::ShareURL("abc"), "https://share.example.org/share/abc?from=tst");
}

TEST_F(kzServiceCommandsTest, OtherGamesLeaveOutTheRunningGameOnce) {
    kzMoreGames& games = *kzMoreGames::Get();
    std::vector<std::string> ids;
    for (const kzMoreGame& game : games.GetGames()) {
        ids.push_back(game.id);
    }
    // Just the first "tst" is left out and the second one stays; "tstx" stays because whole ids
    // are compared.
    EXPECT_EQ(ids, (std::vector<std::string>{"abc", "tstx", "xyz", "tst"}));
    // A part of an id finds nothing, and the lookup reports this with a null pointer.
    EXPECT_EQ(games.GetGame("ab"), nullptr);
    ASSERT_NE(games.GetGame("abc"), nullptr);

    // An empty PATH: the address is logged but no opener runs.
    testsupport::WritableFolder emptyFolder;
    // Copied into a string first, because setenv may invalidate the pointer that getenv returned.
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", emptyFolder.path().c_str(), 1);
    testsupport::LogCapture log;
    // True means that the id was found, not that a browser came up: the log below shows that no
    // opener was there.
    EXPECT_TRUE(games.LaunchGame("xyz"));
    EXPECT_FALSE(games.LaunchGame("xy"));
    EXPECT_FALSE(games.LaunchGame(""));
    ::setenv("PATH", savedPath.c_str(), 1);
    // The whole log is compared, so the two refused ids must not have logged anything.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Platform: open URL https://share.example.org/share/xyz?from=tst",
                                                     "Platform: no xdg-open to open the URL with"}));
}

TEST_F(kzServiceCommandsTest, AttributionAndPlatformConfigurationCommands) {
    kzKochava& kochava = *kzKochava::Get();
    kochava.TutorialComplete();
    kochava.AdView("rewarded");
    kochava.LevelComplete("A:3");
    EXPECT_EQ(Args(engine::JavaHost::instance().received("kochava")),
              (std::vector<std::vector<std::string>>{{"tutorial_complete"}, {"ad_view"}, {"level_complete", "A:3"}}));

    kzConfig config;
    std::vector<kzConfig::Values> received;
    config.Init({{"b", "2"}, {"a", "1"}}, [&](const kzConfig::Values& values) { received.push_back(values); });
    const Commands sent = engine::JavaHost::instance().received("kzConfig");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].textForm);
    // The pairs go out as key:value lines in key order, though "b" was given first.
    EXPECT_EQ(sent[0].args[0], "a:1\nb:2");
    // The answer uses the same key:value form. The callback then gets just what was sent, x with
    // 9; the defaults a and b are not merged in.
    engine::JavaHost::instance().callFromJava("kzConfig", "x:9");
    Frames(1);
    EXPECT_EQ(received, (std::vector<kzConfig::Values>{{{"x", "9"}}}));
}

}  // namespace
