#include "game/progress/ConfigData.h"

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
