#pragma once

#include <string>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// The bridge to the install-attribution service, on the channel "kochava".
class kzKochava : public kzManager, public kzSingleton<kzKochava> {
public:
    static constexpr const char* CallName = "kochava";

    kzKochava() : kzSingleton<kzKochava>("kochava already there") {}

    void TutorialComplete();
    // The name stays on this side: the service counts views only.
    void AdView(const std::string& name);
    void LevelComplete(const std::string& level);
};
