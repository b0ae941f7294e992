/*
 * Keeps the ad counters in SaveData::Main->adsSave and holds none of its own. Update runs once a
 * frame for the day change, the play time and the rewarded slot, while LevelCompleted and
 * AdsCallback react to single events. Additions go through SaveRanges, so a counter stops at its
 * maximum.
 */
#include "game/services/Ads.h"

#include "game/progress/AdsSaveData.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveRanges.h"
#include "kzlib/audio/kzAudio.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/core/kzTest.h"
#include "kzlib/services/kzAdBase.h"
#include "kzlib/services/kzAds.h"

Ads::Ads() : kzSingleton<Ads>("already a singleton") {}

void Ads::Update(float dt) {
    // Quietly: the frames before the save is made have nothing to keep current.
    if (AdsSaveData* save = SaveData::Main != nullptr ? &SaveData::Main->adsSave : nullptr) {
        // Runs before the playing test, so the day also changes while the player sits in a menu.
        _UpdateDay(*save);
        // A test run counts every frame, whatever screen it is on.
        if (kzTest::TestMode || (_playing && _playing())) {
            save->timeSinceLastAd = SaveRanges::AddSeconds(save->timeSinceLastAd, dt);
        }
    }
    _KeepRewardedLoaded();
}

void Ads::_UpdateDay(AdsSaveData& save) {
    kzGenerics* generics = kzGenerics::Get();
    if (generics == nullptr) {
        return;
    }
    int dayOfYear = 0;
    generics->GetLocalDateTime(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &dayOfYear, nullptr);
    // Tests for a different day, not a later one, because the number falls back at New Year: 364
    // followed by 0 must reset the counters too.
    if (dayOfYear != save.currentDay) {
        save.interstitialAdsViewedToday = 0;
        save.rewardedAdsViewedToday = 0;
        save.currentDay = dayOfYear;
    }
}

void Ads::_KeepRewardedLoaded() {
    kzAds* ads = kzAds::Get();
    if (ads == nullptr) {
        return;
    }
    kzAdBase* rewarded = ads->Ad(kzAdType::REWARDED);
    const kzAdState state = rewarded->_GetState();
    // A load under way is left alone; in any other state but loaded, the next frame asks again.
    if (state != kzAdState::LOADED_AD && state != kzAdState::LOADING_AD) {
        rewarded->Load();
    }
}

void Ads::LevelCompleted() {
    if (AdsSaveData* save = _SaveData()) {
        save->levelsSinceLastAd = SaveRanges::Increment(save->levelsSinceLastAd);
    }
}

void Ads::AdsCallback(kzAdType type, kzAdsEvent event, Ads& ads) {
    switch (event) {
        case kzAdsEvent::reward:
            if (type == kzAdType::REWARDED) {
                if (AdsSaveData* save = ads._SaveData()) {
                    save->rewardedAdsViewedToday = SaveRanges::Increment(save->rewardedAdsViewedToday);
                }
            }
            break;
        case kzAdsEvent::fullscreen_ad_visible:
            if (kzAudio* audio = kzAudio::Get()) {
                audio->StopAll();
            }
            break;
        case kzAdsEvent::closed_ad:
            // The refresh is optional, and calling an empty std::function would throw.
            if (ads._refreshMusic) {
                ads._refreshMusic();
            }
            break;
    }
}

// For events, where a missing save is worth a log line; Update tests Main itself, as this would
// log on every frame.
AdsSaveData* Ads::_SaveData() const {
    if (SaveData::Main == nullptr) {
        kzLogError("Ads: no main save for the ad counters");
        return nullptr;
    }
    return &SaveData::Main->adsSave;
}
