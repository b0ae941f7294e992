#pragma once

#include <string>
#include <vector>

// The account settings the game is built with: ad units, the analytics keys, the leaderboard,
// the maker's links and the remote configuration's address. "settings.json" in the asset tree
// holds the committed ones; the analytics secret key comes only from an uncommitted
// "settings.local.json" beside it or from the environment variable KZ_GAMEANALYTICS_SECRET_KEY.
// The configuration's address may be set there too, or by KZ_CONFIG_BASE_URL, so a local
// server can be tried without touching the committed settings. The environment wins.
class GameSettings {
public:
    static constexpr const char* FILE = "settings.json";
    static constexpr const char* LOCAL_FILE = "settings.local.json";
    static constexpr const char* SECRET_VARIABLE = "KZ_GAMEANALYTICS_SECRET_KEY";
    static constexpr const char* CONFIG_URL_VARIABLE = "KZ_CONFIG_BASE_URL";

    // Reads both files and the environment; a missing or malformed file leaves its values empty.
    void Read();
    // Parses one settings text; false when it is not a JSON object.
    bool ReadText(const std::string& text, bool local);
    // The links compiled into the framework yield to those of the settings.
    void ApplyLinks() const;

    std::string rewardedId;
    std::string interstitialId;
    std::string gameKey;
    std::string secretKey;
    std::vector<std::string> leaderboardIds;
    std::string configBaseUrl;
    std::vector<std::string> moreGames;
    std::vector<std::pair<std::string, std::string>> links;
};
