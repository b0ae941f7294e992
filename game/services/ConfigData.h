#pragma once

#include <map>
#include <string>

#include "kzlib/save/kzSerializable.h"

// The remote parameters received so far, by parameter key.
class ConfigData : public kzSerializable {
public:
    ConfigData();

    void Clear();

    std::map<std::string, int> params;
};
