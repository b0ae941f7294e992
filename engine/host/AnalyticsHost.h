#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The desktop stand-in for the app-analytics service's client: it records what it is sent.
class AnalyticsHost {
public:
    // The service takes named parameters of three types.
    struct Param {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;
        bool operator==(const Param&) const = default;
    };
    struct Event {
        std::string name;
        std::vector<Param> params;
    };

    static AnalyticsHost& instance();

    void initialize();
    bool isInitialized() const;

    void logEvent(const std::string& name, std::vector<Param> params);

    void setUserProperty(const std::string& name, const std::string& value);
    // Empty when the property was never set.
    std::string userProperty(const std::string& name) const;

    std::vector<Event> events() const;
    std::vector<Event> events(const std::string& name) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    bool m_initialized = false;
    std::vector<Event> m_events;
    std::map<std::string, std::string> m_userProperties;
};

}  // namespace engine
