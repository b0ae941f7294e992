/*
 * Checks which JSON texts GameSettings accepts, which values it takes from them and which source
 * wins. Three of the tests hand text straight to ReadText, whose second argument is true in the
 * one test that expects a secret to be taken. The test of the configuration's address goes through
 * Read instead, which finds its files under the resource root, so that test points the shared
 * FileUtils at a temporary folder for each case and puts it back after the loop.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "game/app/GameSettings.h"
#include "kzlib/core/kzGenerics.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempFolder.h"

namespace {

// Good values stand beside ones to pass over: the number 7 among the ids, a link name that is
// unknown and a link that is a number. ReadText must still return true for the whole.
const char* const SETTINGS = R"({
  "kzAdsGoogleAds": {"RewardedId": "rewarded", "InterstitialId": "interstitial"},
  "kzAnalytics": {"GAMEANALYTICS_GAME_KEY": "0123456789abcdef0123456789abcdef", "GAMEANALYTICS_SECRET_KEY": "ignored"},
  "kzLeaderboards": {"ids": ["board", 7]},
  "kzGenerics": {"WebURL": "https://settings.example/web", "Unknown": "x", "TwitterURL": 3},
  "Config": {"_base_url": "https://config.example"}
})";
const char* const SECRET = "0123456789abcdef0123456789abcdef01234567";

TEST(GameSettings, TheCommittedFileGivesTheAccountAndTheLinksWin) {
    GameSettings settings;
    ASSERT_TRUE(settings.ReadText(SETTINGS, false));
    EXPECT_EQ(settings.rewardedId, "rewarded");
    EXPECT_EQ(settings.interstitialId, "interstitial");
    EXPECT_EQ(settings.gameKey, "0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(settings.secretKey.empty());  // never from the committed file
    EXPECT_EQ(settings.leaderboardIds, std::vector<std::string>{"board"});
    EXPECT_EQ(settings.configBaseUrl, "https://config.example");
    // The link is global state that outlives this test, so its value is kept and put back.
    const std::string before = kzGenerics::WebURL;
    settings.ApplyLinks();
    EXPECT_EQ(kzGenerics::WebURL, "https://settings.example/web");
    kzGenerics::WebURL = before;
}

TEST(GameSettings, OnlyAWellFormedSecretIsTakenAndABadOneIsNotLogged) {
    struct Case {
        std::string secret;
        std::string taken;
    };
    // Forty lower-case hex digits are taken; the same digits in upper case, or too few characters,
    // leave the key empty while ReadText still succeeds.
    const Case cases[] = {{SECRET, SECRET}, {"0123456789ABCDEF0123456789ABCDEF01234567", ""}, {"short", ""}};
    for (const Case& c : cases) {
        GameSettings settings;
        testsupport::LogCapture capture;
        ASSERT_TRUE(settings.ReadText(R"({"kzAnalytics": {"GAMEANALYTICS_SECRET_KEY": ")" + c.secret + R"("}})", true));
        EXPECT_EQ(settings.secretKey, c.taken);
        for (const std::string& line : capture.lines()) {
            EXPECT_EQ(line.find(c.secret), std::string::npos) << line;
        }
    }
}

TEST(GameSettings, TheConfigurationsAddressComesFromTheLocalFileOrTheEnvironment) {
    struct Case {
        const char* what;
        std::string local;  // empty: no local file
        std::optional<std::string> variable;
        std::string url;
    };
    // An empty address in the local file is a value and wins, while one of the wrong type leaves
    // the committed address standing. An empty environment variable counts as none.
    const Case cases[] = {
        {"committed", "", std::nullopt, "https://config.example"},
        {"local file", R"({"Config": {"_base_url": "http://127.0.0.1:8000"}})", std::nullopt, "http://127.0.0.1:8000"},
        {"local file emptying it", R"({"Config": {"_base_url": ""}})", std::nullopt, ""},
        {"local file without it", R"({"Config": {"_base_url": 8000}, "kzAnalytics": {}})", std::nullopt,
         "https://config.example"},
        {"environment over the local file", R"({"Config": {"_base_url": "http://127.0.0.1:8000"}})",
         "http://127.0.0.1:9000", "http://127.0.0.1:9000"},
        {"empty environment", "", "", "https://config.example"},
    };
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string previousRoot = files.getResourceRoot();
    const std::vector<std::string> previousPaths = files.getSearchPaths();
    for (const Case& c : cases) {
        // A new folder for each case keeps one case's local file out of the next.
        testsupport::TempFolder assets;
        assets.write(GameSettings::FILE, SETTINGS);
        if (!c.local.empty()) {
            assets.write(GameSettings::LOCAL_FILE, c.local);
        }
        files.setResourceRoot(assets.path());
        testsupport::ScopedVariable variable(GameSettings::CONFIG_URL_VARIABLE, c.variable);
        GameSettings settings;
        settings.Read();
        EXPECT_EQ(settings.configBaseUrl, c.url) << c.what;
    }
    files.setResourceRoot(previousRoot);
    files.setSearchPaths(previousPaths);
}

TEST(GameSettings, AMalformedFileIsRefused) {
    GameSettings settings;
    // An array is valid JSON, but the settings need an object at the top.
    EXPECT_FALSE(settings.ReadText("[1, 2]", false));
    EXPECT_FALSE(settings.ReadText("{not json", false));
    // Nesting past the reader's stack limit is refused, not thrown.
    EXPECT_FALSE(settings.ReadText("{\"kzAnalytics\":" + std::string(100000, '[') + std::string(100000, ']') + "}", false));
    EXPECT_TRUE(settings.gameKey.empty());
}

}  // namespace
