#pragma once

#include <functional>
#include <utility>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/services/kzAdTypes.h"

class AdsSaveData;

// The game's ad pacing on top of the framework's ads manager: each frame it keeps the daily ad
// counters of the main save current, counts the time spent playing and keeps the rewarded slot
// loaded. Its callback is the ads manager's listener: sounds stop while a full-screen ad is on
// screen, the music comes back when it closes, and rewards are counted. It never loads an
// interstitial and never shows an ad.
class Ads : public kzManager, public kzSingleton<Ads> {
public:
    // Whether the player is playing a level right now; the application answers it from the
    // in-game mode's state. Unset, nobody plays.
    using PlayingQuery = std::function<bool()>;
    // Starts the music that fits the screen again; the application's sounds give it.
    using MusicRefresh = std::function<void()>;

    Ads();

    void Update(float dt) override;
    // The in-game mode calls it when a level is completed.
    void LevelCompleted();
    void SetPlayingQuery(PlayingQuery query) { _playing = std::move(query); }
    void SetMusicRefresh(MusicRefresh refresh) { _refreshMusic = std::move(refresh); }

    // The ads manager's listener, given this application's Ads.
    static void AdsCallback(kzAdType type, kzAdsEvent event, Ads& ads);

private:
    // The main save's counters for a change; null (after a log line) while there is no main save.
    AdsSaveData* _SaveData() const;
    // The counters of the day start again when the local day of the year changes.
    void _UpdateDay(AdsSaveData& save);
    void _KeepRewardedLoaded();

    PlayingQuery _playing;
    MusicRefresh _refreshMusic;
};
