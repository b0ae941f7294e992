#pragma once

#include <map>
#include <string>

#include "game/services/ConfigDownloader.h"
#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

class ConfigData;

// The game's remote parameters: built-in defaults, overridden by the values last received from
// the configuration server and kept in the save's "config" record, so they apply at once at the
// next start, even without a network.
class Config : public kzManager {
public:
    Config();
    ~Config() override;

    static Config* Get() { return s_instance; }

    // Fills the defaults and the user properties; before any parameter is read.
    static void Init();
    static int GetParam(const std::string& key);
    // Binds the saved record and starts the download from the next update.
    void Start(ConfigData& data);
    void Update(float dt) override;

    static std::map<std::string, int> _defaults;
    // Analytics user-property name -> parameter key.
    static std::map<std::string, std::string> user_properties;

    ConfigDownloader& GetDownloader() { return _downloader; }

private:
    static void _SetUserProperties();

    static Config* s_instance;

    ConfigData* _data = nullptr;
    ConfigDownloader _downloader;
};
