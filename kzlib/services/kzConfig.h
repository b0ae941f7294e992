#pragma once

#include <functional>
#include <map>
#include <string>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// Configuration values that the platform sends as "key:value" lines.
class kzConfig : public kzManager, public kzSingleton<kzConfig> {
public:
    using Values = std::map<std::string, std::string>;

    kzConfig() : kzSingleton<kzConfig>("multiple singlton?") {}

    // Sends the values to the platform as "key:value" lines in key order; the callback hears
    // of every reception from then on.
    void Init(const Values& values, std::function<void(const Values&)> callback);
    // Replaces the values with the received lines, then tells the callback when one is set.
    void ConfigReceivedEvent(const std::string& text);

    const Values& GetValues() const { return _values; }

private:
    Values _values;
    std::function<void(const Values&)> _received_callback;
};
