#pragma once

#include <string>

// An ad network; its name is also its channel over the platform bridge.
class kzAdsProvider {
public:
    virtual ~kzAdsProvider() = default;

    virtual std::string GetName() const = 0;
    // The app's muted state changed.
    virtual void SetAppMuted(bool) {}
};
