#pragma once

#include <string>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// Sends the system's events to the analytics services.
class kzAnalytics : public kzManager, public kzSingleton<kzAnalytics> {
public:
    static constexpr const char* ParamInfo = "info";

    // One event with one named parameter; a parameter with an empty value is left out.
    bool AddEvent(const std::string& event, const std::string& key1, const std::string& value1);
    void SetUserProperty(const std::string& name, int value);
};
