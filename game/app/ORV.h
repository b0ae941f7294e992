#pragma once

#include <memory>
#include <string>

#include "game/app/GameContents.h"
#include "game/app/GameSettings.h"
#include "game/app/LoadingAnimation.h"
#include "game/app/Sounds.h"
#include "game/menu/Background.h"
#include "game/menu/BackgroundStars.h"
#include "game/menu/DidYouKnow.h"
#include "game/progress/Achievements.h"
#include "game/progress/Packs.h"
#include "game/progress/SaveData.h"
#include "game/services/Ads.h"
#include "game/services/CloudAchUI.h"
#include "game/services/Config.h"
#include "kzlib/core/kzGame.h"

// The game's application: its long-lived objects, its part of start-up, its two game modes,
// the click sounds of the UI and the saves when the app goes away.
class ORV : public kzGame {
public:
    static constexpr const char* ANA_INSTANT_PROPERTY = "instant";
    static constexpr int FIRST_GAME_MODE = 1;

    explicit ORV(const char* commandLine);
    ~ORV() override;

    static ORV* Get() { return dynamic_cast<ORV*>(kzGame::Get()); }

    void Init() override;
    kzGameMode* CreateGameMode(int id) override;
    void Update(float dt) override;
    bool UICallback(const std::string& message, kzUIType type) override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void Quit() override;
    std::string GetAndroidPackage() override { return "com.tundrel.lumeno"; }
    const char* GetGameShortName() override { return "qmt"; }
    const char* GetGameNameLocId() override { return "store_gamename"; }

    // The click sound of a UI event's type; nothing for SILENT and values outside the table.
    void PlaySound(kzUIType type);
    static SoundType ClickSound(kzUIType type);
    void _SetAdsIds();
    void _AddLocReplacements();

    Background& GetBackground() { return m_background; }
    Packs& GetPacks() { return m_packs; }
    DidYouKnow& GetDidYouKnow() { return m_didYouKnow; }
    SaveData* GetSaveData() const { return m_saveData.get(); }
    LoadingAnimation* GetLoadingAnimation() const { return m_loadingAnimation.get(); }
    Sounds& GetSounds() { return m_sounds; }
    GameContents& GetGameContents() { return m_contents; }
    Achievements& GetAchievements() { return m_achievements; }
    BackgroundStars& GetBackgroundStars() { return m_backgroundStars; }
    const GameSettings& GetSettings() const { return m_settings; }
    Config& GetConfig() { return m_config; }
    Ads& GetAds() { return m_ads; }
    CloudAchUI& GetCloudAchUI() { return m_cloudAchUI; }

private:
    Background m_background;
    Packs m_packs;
    DidYouKnow m_didYouKnow;
    // Made by Init; they live as long as the application.
    std::unique_ptr<SaveData> m_saveData;
    std::unique_ptr<LoadingAnimation> m_loadingAnimation;
    Sounds m_sounds;
    GameContents m_contents;
    Achievements m_achievements;
    int m_firstGameMode = FIRST_GAME_MODE;
    BackgroundStars m_backgroundStars;
    GameSettings m_settings;
    Config m_config;
    Ads m_ads;
    CloudAchUI m_cloudAchUI;
};
