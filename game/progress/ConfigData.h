#pragma once

#include <map>
#include <string>

#include "kzlib/save/kzSerializable.h"

// The remote parameters received so far, by parameter key.
class ConfigData : public kzSerializable {
public:
    ConfigData();

    void Clear();
    // Takes the parameters of other whose keys known holds, adding or replacing them; keeps the
    // rest of its own.
    void Merge(const ConfigData& other, const std::map<std::string, int>& known);
    // Whether a received or saved value is one the parameter can take; a key without a range
    // (not a parameter) is left to the configuration's own check.
    static bool IsInRange(const std::string& key, int value);

    std::map<std::string, int> params;
};
