/*
 * Answers parameter look-ups from the saved record first and the built-in defaults second, and
 * refreshes that record from the downloader. Init must run before GetParam, and Start before
 * Update has any effect. The analytics properties are sent from Start and again after a reply.
 */
#include "game/services/Config.h"

#include "game/progress/ConfigData.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/services/kzAnalytics.h"

Config* Config::s_instance = nullptr;
std::map<std::string, int> Config::_defaults;
std::map<std::string, std::string> Config::user_properties;

Config::Config() {
    if (s_instance) {
        kzLogError("already config");
    }
    s_instance = this;
}

Config::~Config() {
    if (!s_instance) {
        kzLogError("destroying inexisting singleton Config");
    }
    // Only the current instance clears the pointer, so destroying an older one leaves its
    // successor in place.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void Config::Init() {
    _defaults = {
        {"_ID_ADS", 0},
        {"INTERSTITIAL_ADS_PER_DAY", 0},
        {"GAME_TIME_BETWEEN_ADS", 5},
        {"LEVELS_PLAYED_BETWEEN_ADS", 2},
    };
    user_properties = {{"ads_config", "_ID_ADS"}};
    // Before any other property: it is the analytics service's custom dimension 01.
    std::vector<std::string>& properties = kzAnalytics::PROPERTIES;
    if (properties.empty() || properties.front() != "ads_config") {
        // Removed first so that the name is not listed twice after the insert; running Init again
        // changes nothing.
        std::erase(properties, "ads_config");
        properties.insert(properties.begin(), "ads_config");
    }
}

// With nothing saved, "GAME_TIME_BETWEEN_ADS" gives 5. A saved key without a default is logged but
// its value is still returned; a key found nowhere gives 0.
int Config::GetParam(const std::string& key) {
    if (_defaults.empty()) {
        kzLogError("must call Config::Init early to set up defauls and custom dimensions");
    }
    const ConfigData* data = s_instance ? s_instance->_data : nullptr;
    if (data) {
        const auto saved = data->params.find(key);
        if (saved != data->params.end()) {
            if (_defaults.count(key) == 0) {
                kzLogError("could not find key in array");
            }
            return saved->second;
        }
    }
    const auto found = _defaults.find(key);
    if (found == _defaults.end()) {
        kzLogError("could not find key in array");
        return 0;
    }
    return found->second;
}

void Config::Start(ConfigData& data) {
    // Kept as a pointer: data must outlive every later Update, reply and GetParam.
    _data = &data;
    _SetUserProperties();
    std::map<std::string, int> query;
    for (const auto& [property, key] : user_properties) {
        // The query carries the values in force now, saved ones included, not the plain defaults.
        query[key] = GetParam(key);
    }
    _downloader.Setup(std::move(query), [this](ConfigData& received) {
        // Out-of-range values are dropped before the merge, so they never reach the saved record
        // from here.
        std::erase_if(received.params, [](const auto& param) {
            if (ConfigData::IsInRange(param.first, param.second)) {
                return false;
            }
            kzLogError("Config: %s = %d is out of its range, not kept", param.first.c_str(), param.second);
            return true;
        });
        if (_data) {
            _data->Merge(received, _defaults);
        }
        _SetUserProperties();
    });
}

void Config::Update(float dt) {
    if (_data) {
        _downloader.Update(dt);
    }
}

void Config::_SetUserProperties() {
    kzAnalytics* analytics = kzAnalytics::Get();
    if (!analytics) {
        return;
    }
    for (const auto& [property, key] : user_properties) {
        const int value = GetParam(key);
        // A value of 0 is not sent, so it does not replace a property set earlier.
        if (value != 0) {
            analytics->SetUserProperty(property, value);
        }
    }
}
