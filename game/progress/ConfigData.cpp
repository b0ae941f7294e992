#include "game/progress/ConfigData.h"

namespace {

struct ParamRange {
    int low;
    int high;
};

// The values each parameter can take; the server sends nothing else. The ads configuration is
// published as two digits.
const std::map<std::string, ParamRange>& Ranges() {
    static const std::map<std::string, ParamRange> ranges = {
        {"_ID_ADS", {0, 99}},
        {"INTERSTITIAL_ADS_PER_DAY", {0, 100}},
        {"GAME_TIME_BETWEEN_ADS", {0, 86400}},
        {"LEVELS_PLAYED_BETWEEN_ADS", {0, 1000}},
    };
    return ranges;
}

}  // namespace

ConfigData::ConfigData() {
    _AddField("params", params);
}

void ConfigData::Clear() {
    params.clear();
}

void ConfigData::Merge(const ConfigData& other, const std::map<std::string, int>& known) {
    for (const auto& [key, value] : other.params) {
        if (known.count(key) != 0) {
            params[key] = value;
        }
    }
}

bool ConfigData::IsInRange(const std::string& key, int value) {
    const auto range = Ranges().find(key);
    return range == Ranges().end() || (value >= range->second.low && value <= range->second.high);
}
