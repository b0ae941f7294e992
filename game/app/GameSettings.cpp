/*
 * Collects the settings from two JSON files and two environment variables, with later sources
 * replacing earlier ones. Read sets the order and hands each file's text to ReadText, whose local
 * flag restricts what the second file may change. The results stay in public fields, which
 * ORV::Init copies to their users. ApplyLinks writes the collected links over the strings in
 * kzGenerics, so it has an effect only after Read.
 */
#include "game/app/GameSettings.h"

#include <json/json.h>

#include <cstdlib>
#include <regex>

#include "engine/platform/FileUtils.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/save/kzJsonReader.h"

namespace {

// Both patterns are used with regex_match, which must cover the whole string, so the length is
// exact: 31 or 33 digits fail, and so does a capital A.
const std::regex GAME_KEY("[0-9a-f]{32}");
const std::regex SECRET_KEY("[0-9a-f]{40}");

// The object test comes first because JsonCpp refuses a text key on a value such as a number or an
// array. A const lookup of a missing key yields null without inserting it, so a missing key and a
// value that isn't text both give an empty string.
std::string Text(const Json::Value& parent, const char* key) {
    const Json::Value& value = parent.isObject() ? parent[key] : Json::Value::nullSingleton();
    return value.isString() ? value.asString() : std::string();
}

// Gives the address of the framework's own string, so the caller can overwrite it in place; null
// marks a name with no such string.
std::string* LinkTarget(const std::string& name) {
    if (name == "FacebookURL") return &kzGenerics::FacebookURL;
    if (name == "TwitterURL") return &kzGenerics::TwitterURL;
    if (name == "InstagramURL") return &kzGenerics::InstagramURL;
    if (name == "DiscordURL") return &kzGenerics::DiscordURL;
    if (name == "WebURL") return &kzGenerics::WebURL;
    if (name == "PrivacyPolicyURL") return &kzGenerics::PrivacyPolicyURL;
    if (name == "TermsOfUseURL") return &kzGenerics::TermsOfUseURL;
    if (name == "StoreDetailsURL") return &kzGenerics::StoreDetailsURL;
    if (name == "MailDomain") return &kzGenerics::MailDomain;
    if (name == "ShareBaseURL") return &kzGenerics::ShareBaseURL;
    return nullptr;
}

// The secret itself is never written out, only what is wrong with it.
std::string CheckedSecret(const std::string& secret, const char* source) {
    // Empty means not set and passes without a message. A malformed key is logged by its source
    // and also comes back empty.
    if (secret.empty() || std::regex_match(secret, SECRET_KEY)) {
        return secret;
    }
    kzLogError("GameSettings: the analytics secret key of %s is not 40 lower-case hexadecimal digits", source);
    return {};
}

}  // namespace

void GameSettings::Read() {
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    std::string text;
    // The tests run left to right, so a missing file is never opened. A failure is only logged,
    // and the local file and the environment still get their turn.
    if (!files.isFileExist(FILE) || !kzGenerics::LoadFile(FILE, text, KZ_FILE_RAW) || !ReadText(text, false)) {
        kzLogError("GameSettings: could not read %s", FILE);
    }
    // This file is optional: its absence is silent, and only one that exists but can't be used is
    // logged.
    if (files.isFileExist(LOCAL_FILE) && (!kzGenerics::LoadFile(LOCAL_FILE, text, KZ_FILE_RAW) || !ReadText(text, true))) {
        kzLogError("GameSettings: could not read %s", LOCAL_FILE);
    }
    // Read after both files so that it overrides them; a variable set to nothing counts as unset.
    if (const char* secret = std::getenv(SECRET_VARIABLE); secret != nullptr && *secret != '\0') {
        secretKey = CheckedSecret(secret, SECRET_VARIABLE);
    }
    if (const char* url = std::getenv(CONFIG_URL_VARIABLE); url != nullptr && *url != '\0') {
        configBaseUrl = url;
    }
}

bool GameSettings::ReadText(const std::string& text, bool local) {
    Json::Value root;
    if (!kzJsonReader::Parse(text, root) || !root.isObject()) {
        return false;
    }
    // On a non-const root, a missing section is inserted as null, which Text accepts. The
    // reference stays valid through the later lookups, since JsonCpp keeps members in a map.
    const Json::Value& analytics = root["kzAnalytics"];
    if (local) {
        // Only the secret and the configuration's address are taken from the uncommitted file.
        const std::string secret = CheckedSecret(Text(analytics, "GAMEANALYTICS_SECRET_KEY"), LOCAL_FILE);
        // A missing or rejected secret doesn't erase one already held.
        if (!secret.empty()) {
            secretKey = secret;
        }
        const Json::Value& config = root["Config"];
        if (config.isObject() && config["_base_url"].isString()) {
            configBaseUrl = config["_base_url"].asString();
        }
        return true;
    }
    const Json::Value& ads = root["kzAdsGoogleAds"];
    rewardedId = Text(ads, "RewardedId");
    interstitialId = Text(ads, "InterstitialId");
    gameKey = Text(analytics, "GAMEANALYTICS_GAME_KEY");
    // A malformed game key is dropped by itself; the rest of the file is still read.
    if (!gameKey.empty() && !std::regex_match(gameKey, GAME_KEY)) {
        kzLogError("GameSettings: the analytics game key %s is not 32 lower-case hexadecimal digits", gameKey.c_str());
        gameKey.clear();
    }
    leaderboardIds.clear();
    // The section is checked before "ids" is looked up in it. Otherwise an empty value stands in,
    // which is not an array, so the loop doesn't run.
    const Json::Value& boards = root["kzLeaderboards"].isObject() ? root["kzLeaderboards"]["ids"] : Json::Value();
    // Entries that aren't text are skipped and the rest close up: ["a", 5, "b"] gives "a" at 0 and
    // "b" at 1.
    for (Json::ArrayIndex i = 0; boards.isArray() && i < boards.size(); ++i) {
        if (boards[i].isString()) {
            leaderboardIds.push_back(boards[i].asString());
        }
    }
    configBaseUrl = Text(root["Config"], "_base_url");
    moreGames.clear();
    const Json::Value& games = root["kzMoreGames"].isObject() ? root["kzMoreGames"]["games"] : Json::Value();
    for (Json::ArrayIndex i = 0; games.isArray() && i < games.size(); ++i) {
        if (games[i].isString()) {
            moreGames.push_back(games[i].asString());
        }
    }
    links.clear();
    const Json::Value& generics = root["kzGenerics"];
    // Asking a text or a number for its member names is an error in JsonCpp, hence the test.
    if (generics.isObject()) {
        for (const std::string& name : generics.getMemberNames()) {
            if (generics[name].isString()) {
                links.emplace_back(name, generics[name].asString());
            }
        }
    }
    return true;
}

void GameSettings::ApplyLinks() const {
    for (const auto& [name, address] : links) {
        // Names the framework doesn't know are passed over, and an empty address leaves the
        // compiled-in link as it was.
        if (std::string* target = LinkTarget(name); target != nullptr && !address.empty()) {
            *target = address;
        }
    }
}
