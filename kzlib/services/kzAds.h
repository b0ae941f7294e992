#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/services/kzAdsProvider.h"

// The ads manager: owns the ad providers.
class kzAds : public kzManager, public kzSingleton<kzAds> {
public:
    // The first provider of that exact name, or null.
    kzAdsProvider* GetProvider(const std::string& name) const;

    // Passes a change of the app's muted state on to every ad provider.
    void SetAppMuted(bool muted);
    bool IsAppMuted() const { return _appMuted; }

    // A UI message "command:arg/arg/..." replayed as a call from the platform; false for any
    // other shape.
    bool UIMessage(const std::string& message);

    void TEST_AddProvider(std::unique_ptr<kzAdsProvider> provider);

private:
    std::vector<std::unique_ptr<kzAdsProvider>> _providers;
    bool _appMuted = false;
};
