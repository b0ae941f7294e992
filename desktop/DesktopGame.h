#pragma once

#include <string>

#include "kzlib/core/kzGame.h"

// A small application on the framework: it asks for its one game mode at start.
class DesktopGame : public kzGame {
public:
    static constexpr int DESKTOP_MODE = 1;

    using kzGame::kzGame;

    void Init() override;
    kzGameMode* CreateGameMode(int id) override;
    std::string GetAndroidPackage() override { return "com.tundrel.lumeno"; }
    const char* GetGameShortName() override { return "qmt"; }
    const char* GetGameNameLocId() override { return "store_gamename"; }
};
