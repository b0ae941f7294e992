#include "kzlib/services/kzAnalytics.h"

#include "engine/host/AnalyticsHost.h"

bool kzAnalytics::AddEvent(const std::string& event, const std::string& key1, const std::string& value1) {
    std::vector<std::pair<std::string, std::string>> params;
    if (!value1.empty()) {
        params.emplace_back(key1, value1);
    }
    engine::AnalyticsHost::instance().logEvent(event, std::move(params));
    return true;
}

void kzAnalytics::SetUserProperty(const std::string& name, int value) {
    engine::AnalyticsHost::instance().setUserProperty(name, std::to_string(value));
}
