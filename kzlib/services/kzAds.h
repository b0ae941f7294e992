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

    void TEST_AddProvider(std::unique_ptr<kzAdsProvider> provider);

private:
    std::vector<std::unique_ptr<kzAdsProvider>> _providers;
};
