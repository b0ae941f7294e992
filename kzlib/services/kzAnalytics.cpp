#include "kzlib/services/kzAnalytics.h"

#include "engine/host/AnalyticsHost.h"

bool kzAnalytics::AddEvent(const std::string& event, const std::string& key1, const std::string& value1) {
    return AddEvent(event, key1, value1, "", "", "", "");
}

bool kzAnalytics::AddEvent(const std::string& event, const std::string& key1, const std::string& value1,
                           const std::string& key2, const std::string& value2, const std::string& key3,
                           const std::string& value3) {
    std::vector<std::pair<std::string, std::string>> params;
    for (const auto& [key, value] : {std::pair{&key1, &value1}, std::pair{&key2, &value2}, std::pair{&key3, &value3}}) {
        if (!value->empty()) {
            params.emplace_back(*key, *value);
        }
    }
    engine::AnalyticsHost::instance().logEvent(event, std::move(params));
    return true;
}

void kzAnalytics::SetUserProperty(const std::string& name, int value) {
    engine::AnalyticsHost::instance().setUserProperty(name, std::to_string(value));
}
