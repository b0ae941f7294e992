#include "game/app/SaveGameContent.h"

#include <string>

#include "game/progress/SaveData.h"
#include "game/progress/SaveRanges.h"
#include "game/services/Config.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/save/kzSaveRWWrapperFilename.h"
#include "kzlib/save/kzSaveRWWrapperVector.h"
#include "kzlib/services/kzAds.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/services/kzCloudSave.h"
#include "kzlib/services/kzNotifications.h"
#include "kzlib/ui/kzGraphics.h"

namespace {

// From the fourth start on, once the player has spent two minutes in the game.
constexpr float NOTIFICATION_ASK_PLAY_TIME = 120;
constexpr int NOTIFICATION_ASK_PREVIOUS_RUNS = 3;
// The analytics user property telling whether the game runs as an instant app.
constexpr const char* ANA_INSTANT_PROPERTY = "instant";

}  // namespace

SaveGameContent::SaveGameContent() : kzContent("SaveGame", true, 0) {}

void SaveGameContent::Load() {
    kzContent::Load();
    SaveData* save = SaveData::Main;
    if (!save) {
        kzLogError("no main savedata to load");
        return;
    }
    const std::string name = SaveData::SaveFileName();
    kzSaveRWWrapperFilename file(name.c_str(), KZ_FILE_SCRAMBLED);
    save->LoadGame(file);
    kzLoc::SetLanguage(static_cast<kzLanguage>(save->language));
    if (kzCloudSave::Get()) {
        kzCloudSave::Get()->LoadFromCloud([](std::vector<std::vector<uint8_t>>& snapshots, bool success) {
            if (success) {
                UseMostPlayedSave(snapshots);
            }
        });
    }
    if (Config* config = Config::Get()) {
        config->Start(save->config);
    }
    if (kzGraphics::Get()) {
        kzGraphics::Get()->config.Apply();
    }
    const int previousRuns = save->nbRuns;
    save->nbRuns = SaveRanges::Increment(previousRuns);
    if (save->playTime > NOTIFICATION_ASK_PLAY_TIME && previousRuns >= NOTIFICATION_ASK_PREVIOUS_RUNS &&
        kzNotifications::Get()) {
        kzNotifications::Get()->AskPermissions([](std::string) {});
    }
    if (kzGame::_googleplay_instant.Get()) {
        save->googlePlayInstant = true;
    }
    if (kzAnalytics::Get()) {
        kzAnalytics::Get()->SetUserProperty(ANA_INSTANT_PROPERTY, save->googlePlayInstant ? 1 : 0);
    }
    if (kzAds::Get()) {
        kzAds::Get()->SetAppMuted(save->soundVol == 0);
    }
}

bool SaveGameContent::UseMostPlayedSave(std::vector<std::vector<uint8_t>>& snapshots) {
    SaveData* save = SaveData::Main;
    if (!save) {
        return false;
    }
    // The main save's play time was brought into its range when it loaded.
    float best = save->playTime;
    int chosen = -1;
    for (size_t i = 0; i < snapshots.size(); ++i) {
        // Empty is how the services give a player who has no copy yet.
        if (snapshots[i].empty()) {
            continue;
        }
        SaveData candidate(false);
        kzSaveRWWrapperVector wrapper(snapshots[i]);
        // A copy that does not load is no copy, whatever its defaults would say; one with values
        // the game never writes was edited, and its play time proves nothing.
        if (!candidate.LoadGame(wrapper) || candidate.HadValuesOutOfRange()) {
            continue;
        }
        if (candidate.playTime > best) {
            best = candidate.playTime;
            chosen = static_cast<int>(i);
        }
    }
    if (chosen < 0) {
        kzLog("", "Keep current save");
        return false;
    }
    kzLog("", "Load Cloud save %d", chosen);
    kzSaveRWWrapperVector wrapper(snapshots[static_cast<size_t>(chosen)]);
    save->LoadGame(wrapper);
    return true;
}
