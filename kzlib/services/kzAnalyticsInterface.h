#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kzlib/services/kzAnalyticsApp.h"

// Where kzAnalytics's calls go: the two analytics services' clients, the desktop's stand-ins for
// them, or a fake in tests. Every call is fire-and-forget.
class kzAnalyticsInterface {
public:
    // The app-analytics service takes named parameters of three types.
    struct Param {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;
    };
    // What the game-analytics service starts with.
    struct GameSetup {
        // The available values of custom dimensions 01, 02, 03 (as many as are declared).
        std::vector<std::vector<std::string>> dimensionValues;
        std::string build;
        std::string gameKey;
        std::string secretKey;
    };

    virtual ~kzAnalyticsInterface() = default;

    // The app-analytics service: its application object from the platform's context, then its
    // client, initialised with that object.
    virtual std::unique_ptr<kzAnalyticsApp> CreateApp() = 0;
    virtual void InitializeApp(kzAnalyticsApp& app) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Param>& params) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    // The game-analytics service: started once, its own logs off.
    virtual void StartGameAnalytics(const GameSetup& setup) = 0;
    virtual void AddDesignEvent(const std::string& id, std::optional<double> value) = 0;
    // status: 1 start, 2 complete, 3 fail.
    virtual void AddProgressionEvent(int status, const std::string& part1, const std::string& part2,
                                     const std::string& part3, int score) = 0;
    // index 0, 1, 2 for custom dimensions 01, 02, 03.
    virtual void SetCustomDimension(int index, const std::string& value) = 0;
};
