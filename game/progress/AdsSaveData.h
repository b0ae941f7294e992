#pragma once

#include "kzlib/save/kzSerializable.h"

// The ad pacing counters kept between runs.
class AdsSaveData : public kzSerializable {
public:
    AdsSaveData();

    void Reset();

    int currentDay = 0;
    int interstitialAdsViewedToday = 0;
    int rewardedAdsViewedToday = 0;
    int levelsSinceLastAd = 0;
    float timeSinceLastAd = 0;
};
