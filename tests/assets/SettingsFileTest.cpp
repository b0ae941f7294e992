/*
 * Parses the authored settings JSON afresh for each settings test and checks the names and forms
 * of its values, then matches the built version file against a pattern. The settings tests share
 * no state, only the reading helper, which reports a failed open or parse itself.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "tests/assets/AssetFolders.h"

namespace {

Json::Value readSettings() {
    std::ifstream in(authoredAsset("settings.json"));
    Json::CharReaderBuilder builder;
    Json::Value root;
    std::string errors;
    // The stream is tested first, so a file that cannot be opened fails with an empty message,
    // while malformed JSON fails with the parser's errors.
    EXPECT_TRUE(in && Json::parseFromStream(builder, in, &root, &errors)) << errors;
    return root;
}

// The committed settings carry public identifiers only: a secret belongs in the uncommitted
// settings.local.json or the environment.
void expectNoSecret(const Json::Value& value, const std::string& path) {
    // Member names can be asked only of an object, so plain values end the recursion here.
    if (!value.isObject()) {
        return;
    }
    for (const std::string& name : value.getMemberNames()) {
        std::string lower = name;
        for (char& c : lower) {
            // tolower is undefined for negative values, which a plain char can hold for non-ASCII
            // bytes.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        EXPECT_EQ(lower.find("secret"), std::string::npos) << path << "/" << name;
        expectNoSecret(value[name], path + "/" + name);
    }
}

TEST(SettingsFile, HoldsNoSecret) {
    expectNoSecret(readSettings(), "");
}

TEST(SettingsFile, AccountValuesHaveTheirForms) {
    const Json::Value settings = readSettings();
    EXPECT_TRUE(std::regex_match(settings["kzAnalytics"]["GAMEANALYTICS_GAME_KEY"].asString(), std::regex("[0-9a-f]{32}")));
    // The ad provider joins the two ids with a colon.
    for (const char* id : {"RewardedId", "InterstitialId"}) {
        // A missing key reads as null and null as an empty string, so it fails the next check.
        const std::string value = settings["kzAdsGoogleAds"][id].asString();
        EXPECT_FALSE(value.empty()) << id;
        EXPECT_EQ(value.find(':'), std::string::npos) << id;
    }
    EXPECT_EQ(settings["kzLeaderboards"]["ids"].size(), 1u);
    const Json::Value& links = settings["kzGenerics"];
    for (const char* link : {"TwitterURL", "DiscordURL", "InstagramURL", "FacebookURL", "WebURL", "TermsOfUseURL",
                             "PrivacyPolicyURL", "StoreDetailsURL", "ShareBaseURL"}) {
        EXPECT_TRUE(std::regex_match(links[link].asString(), std::regex("https://[^ ]+"))) << link;
    }
    EXPECT_NE(links["ShareBaseURL"].asString().back(), '/');
    EXPECT_FALSE(links["MailDomain"].asString().empty());
    // No server to ask until a real one is configured: an empty address fetches nothing.
    const std::string configBase = settings["Config"]["_base_url"].asString();
    EXPECT_TRUE(configBase.empty() || std::regex_match(configBase, std::regex("https://[^ /]+")));
}

TEST(VersionFile, HoldsTheProgramVersion) {
    std::ifstream in(builtAsset("version"));
    const std::string version((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The whole file must match: "1.2.3" passes, but the same text with a newline after it fails.
    EXPECT_TRUE(std::regex_match(version, std::regex("[0-9]+\\.[0-9]+\\.[0-9]+"))) << version;
}

}  // namespace
