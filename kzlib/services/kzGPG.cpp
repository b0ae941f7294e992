/*
 * Turns game-service requests into lists of texts for the platform and routes the events that come
 * back. SaveGame and LoadGame raise a flag before their command goes out; the "Saved" or "Loaded"
 * event lowers it only after the cloud save has been told, so IsSaving or IsLoading is still true
 * inside that handler. The connection flag follows the "connected" event, not the call to Connect.
 */
#include "kzlib/services/kzGPG.h"

#include <algorithm>

#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/services/kzAchievements.h"
#include "kzlib/services/kzBase64.h"
#include "kzlib/services/kzCloudSave.h"

namespace {

// The error a load reports when its snapshot text is missing or is no Base64.
constexpr const char* BAD_SNAPSHOT_ERROR = "invalid snapshot data";

}  // namespace

void kzGPG::Install() {
    kzManager::Install();
    kzGame::CallToPlatform(CHANNEL, std::vector<std::string>{"Install"});
}

void kzGPG::Connect() { kzGame::CallToPlatform(CHANNEL, std::vector<std::string>{"Connect"}); }

void kzGPG::Disconnect() { kzLogError("Not possible with GPG"); }

void kzGPG::SaveGame(std::vector<unsigned char>& bytes, std::string description, int count, float playTime,
                     std::string name) {
    _saving = true;
    if (name.empty()) {
        name = DEFAULT_SNAPSHOT;
    }
    // Play time goes before the count here, the reverse of this method's parameter order.
    kzGame::CallToPlatform(CHANNEL, std::vector<std::string>{"SaveGame", name, kzBase64::Encode(bytes), description,
                                                             kzGenerics::to_string(playTime),
                                                             kzGenerics::to_string(count)});
}

void kzGPG::LoadGame(std::string name) {
    _loading = true;
    if (name.empty()) {
        name = DEFAULT_SNAPSHOT;
    }
    kzGame::CallToPlatform(CHANNEL, std::vector<std::string>{"LoadGame", name});
}

void kzGPG::OpenSavesUI() { kzGame::CallToPlatform(CHANNEL, std::vector<std::string>{"OpenSavesUI"}); }

void kzGPG::EventFromPlatform(std::vector<std::string> list) {
    if (list.empty()) {
        kzLogError("missing params");
        return;
    }
    // The Java side sends four texts; a shorter call reads its missing ones as empty.
    const size_t given = list.size();
    const bool complete = given >= 4;
    // Padding makes list[1] to list[3] valid in every branch. The size is taken before it, because
    // afterwards {"Loaded", ""} and {"Loaded", "", ""} look the same, yet the first is a failed
    // load and the second is not.
    list.resize(std::max<size_t>(list.size(), 4));
    const std::string& event = list[0];
    if (event == "Saved") {
        if (kzCloudSave* cloud = kzCloudSave::Get()) {
            cloud->SavingCompleted(list[1]);
        }
        _saving = false;
    } else if (event == "Loaded") {
        // A load whose snapshot text is missing altogether failed; an empty text is an empty snapshot.
        _Loaded(list[1], given >= 3 ? std::optional<std::string>(list[2]) : std::nullopt);
    } else if (event == "connected") {
        // Only the exact text "true" means connected. The achievements are called after the flag
        // is set, and also when the connection is lost.
        _connected = list[1] == "true";
        if (kzAchievements* achievements = kzAchievements::Get()) {
            achievements->Connected();
        }
    } else if (event == "AchievementDesc") {
        if (kzAchievements* achievements = kzAchievements::Get()) {
            achievements->_AchievementDesc(list[1], list[2], list[3]);
        }
    } else if (event == "AchievementsFetched") {
        if (kzAchievements* achievements = kzAchievements::Get()) {
            achievements->_PlatformDataLoaded();
        }
    } else {
        kzLogError("unknown kzGPG::EventFromPlatform: %s", event.c_str());
        return;
    }
    // A short event is still acted on before it is logged: {"connected", "true"} sets the flag and
    // then reports its missing texts.
    if (!complete) {
        kzLogError("kzGPG: event %s with missing params", event.c_str());
    }
}

// An error from the platform is passed on as it is and the text is not decoded. Without one, the
// text must be present and decode, which gives a list of exactly one snapshot; in either failure
// the list is empty and the error is not.
void kzGPG::_Loaded(const std::string& error, const std::optional<std::string>& base64) {
    std::vector<std::vector<uint8_t>> snapshots;
    std::string result = error;
    if (result.empty()) {
        std::vector<uint8_t> bytes;
        if (base64 && kzBase64::Decode(*base64, bytes)) {
            snapshots.push_back(std::move(bytes));
        } else {
            result = BAD_SNAPSHOT_ERROR;
        }
    }
    if (kzCloudSave* cloud = kzCloudSave::Get()) {
        cloud->LoadingCompleted(snapshots, result);
    }
    _loading = false;
}
