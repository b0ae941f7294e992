#pragma once

#include <string>

#include "kzlib/services/kzAdsPlatform.h"

// The system's one ad provider, on the "kzAdsGoogleAds" channel.
class kzAdsGoogleAds : public kzAdsPlatform {
public:
    // The ad network's unit ids of the two slots: settings of the ad account, which the
    // application sets before the framework's managers are made.
    static std::string RewardedId;
    static std::string InterstitialId;

    std::string GetName() const override { return "kzAdsGoogleAds"; }
    // "<interstitial id>:<rewarded id>", sent even when one is missing.
    std::string GetGlobalInitParams() const override;
};
