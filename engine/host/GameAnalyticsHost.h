#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The desktop stand-in for the game-analytics service's native glue: it records what it is
// sent. The secret key is only checked for presence: a stand-in has no reason to keep it.
class GameAnalyticsHost {
public:
    static constexpr int kDimensions = 3;

    struct DesignEvent {
        std::string id;
        std::optional<double> value;
        bool operator==(const DesignEvent&) const = default;
    };
    struct ProgressionEvent {
        int status = 0;
        std::string part1;
        std::string part2;
        std::string part3;
        int score = 0;
        bool operator==(const ProgressionEvent&) const = default;
    };
    struct State {
        bool infoLog = true;
        bool verboseLog = true;
        std::array<std::vector<std::string>, kDimensions> availableDimensions;
        std::array<std::string, kDimensions> dimensions;
        std::string build;
        bool initialized = false;
        std::string gameKey;
        bool secretKeyGiven = false;
        std::vector<DesignEvent> designEvents;
        std::vector<ProgressionEvent> progressionEvents;
    };

    static GameAnalyticsHost& instance();

    void setEnabledInfoLog(bool enabled);
    void setEnabledVerboseLog(bool enabled);
    // index 0, 1, 2 for the service's dimensions 01, 02, 03; others are ignored.
    void configureAvailableCustomDimensions(int index, const std::vector<std::string>& values);
    void configureBuild(const std::string& build);
    void initialize(const std::string& gameKey, const std::string& secretKey);
    void addDesignEvent(const std::string& id, std::optional<double> value);
    void addProgressionEvent(int status, const std::string& part1, const std::string& part2,
                             const std::string& part3, int score);
    void setCustomDimension(int index, const std::string& value);

    State state() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    State m_state;
};

}  // namespace engine
