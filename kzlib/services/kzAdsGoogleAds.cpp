/*
 * Holds the ad unit ids and joins them into the string kzAdsPlatform::Init sends; a missing id is
 * only logged.
 */
#include "kzlib/services/kzAdsGoogleAds.h"

#include "kzlib/core/kzLog.h"

std::string kzAdsGoogleAds::RewardedId;
std::string kzAdsGoogleAds::InterstitialId;

std::string kzAdsGoogleAds::GetGlobalInitParams() const {
    if (RewardedId.empty()) {
        kzLogError("no rewarded ad");
    }
    if (InterstitialId.empty()) {
        kzLogError("no interstitial ad");
    }
    return InterstitialId + ":" + RewardedId;
}
