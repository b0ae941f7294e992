#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The desktop stand-in for the app-analytics service's client: it records what it is sent.
class AnalyticsHost {
public:
    struct Event {
        std::string name;
        std::vector<std::pair<std::string, std::string>> params;
    };

    static AnalyticsHost& instance();

    void logEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> params);

    void setUserProperty(const std::string& name, const std::string& value);
    // Empty when the property was never set.
    std::string userProperty(const std::string& name) const;

    std::vector<Event> events() const;
    std::vector<Event> events(const std::string& name) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<Event> m_events;
    std::map<std::string, std::string> m_userProperties;
};

}  // namespace engine
