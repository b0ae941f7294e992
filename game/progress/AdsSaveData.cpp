/*
 * Gives the five ad pacing counters their save keys when the object is built, and sets them all
 * back to zero on Reset.
 */
#include "game/progress/AdsSaveData.h"

AdsSaveData::AdsSaveData() {
    _AddField("CurrentDay", currentDay);
    _AddField("InterstitialAdsViewedToday", interstitialAdsViewedToday);
    _AddField("RewardedAdsViewedToday", rewardedAdsViewedToday);
    _AddField("LevelsSinceLastAd", levelsSinceLastAd);
    _AddField("TimeSinceLastAd", timeSinceLastAd);
}

void AdsSaveData::Reset() {
    currentDay = 0;
    interstitialAdsViewedToday = 0;
    rewardedAdsViewedToday = 0;
    levelsSinceLastAd = 0;
    timeSinceLastAd = 0;
}
