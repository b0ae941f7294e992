#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// The store's game services, reached over the platform bridge on the channel "kzGPG": it sends
// the cloud-save commands, keeps the connection and the outstanding load and save, and hands
// the events that come back to the cloud save and the achievements.
class kzGPG : public kzManager, public kzSingleton<kzGPG> {
public:
    static constexpr const char* CHANNEL = "kzGPG";
    static constexpr const char* DEFAULT_SNAPSHOT = "save";

    void Install() override;

    void Connect();
    // The game services cannot sign out from the game.
    void Disconnect();
    void SaveGame(std::vector<unsigned char>& bytes, std::string description, int count, float playTime,
                  std::string name);
    void LoadGame(std::string name);
    void OpenSavesUI();

    // One event from the platform: the event name, then its arguments. Missing arguments read
    // as empty texts.
    void EventFromPlatform(std::vector<std::string> list);

    bool IsConnected() const { return _connected; }
    bool IsLoading() const { return _loading; }
    bool IsSaving() const { return _saving; }

private:
    void _Loaded(const std::string& error, const std::optional<std::string>& base64);

    bool _connected = false;
    bool _loading = false;
    bool _saving = false;
};
