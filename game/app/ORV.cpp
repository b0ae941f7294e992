/*
 * Ties the game's long-lived objects to the framework. Init reads the settings, builds the content
 * list, registers the managers, fills the framework's static settings and only then runs
 * kzGame::Init, after which the listeners, the save and the text tags are set up. From then on
 * updates, UI messages and life-cycle events arrive here, pass through kzGame and get the game's
 * own part added. The save is written on going to the background and on quitting.
 */
#include "game/app/ORV.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Color4F.h"
#include "engine/scheduler/Director.h"
#include "game/app/LoadingAnimation.h"
#include "game/debug/TestkzUIPopup.h"
#include "game/menu/GMMainMenu.h"
#include "game/menu/LanguageSelection.h"
#include "game/play/GMGame.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveRanges.h"
#include "game/ui/UI.h"
#include "kzlib/audio/kzAudio.h"
#include "kzlib/core/kzGameMode.h"
#include "kzlib/core/kzTest.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/services/kzAds.h"
#include "kzlib/services/kzAdsGoogleAds.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/services/kzLeaderboards.h"
#include "kzlib/services/kzMoreGames.h"
#include "kzlib/ui/kzUIPopup.h"

namespace {

// A row is resolved in this order: a code point other than 0 gives a glyph, otherwise a text that
// isn't null is used as it stands, otherwise the colour is computed from the tag's name in
// _AddLocReplacements.
struct LocTag {
    const char* tag;
    unsigned codePoint;  // 0: the text below
    const char* text;
};

// Components must lie in 0 to 255 to give two digits each: (100, 255, 100) becomes
// "<color=#64ff64>".
std::string Colour(int r, int g, int b) {
    char text[32];
    std::snprintf(text, sizeof(text), "<color=#%02x%02x%02x>", r, g, b);
    return text;
}

// What the lower folders ask the running game.
bool PlayingALevel() {
    const GMGame* game = GMGame::Get();
    return game != nullptr && game->GetState() == GMGame::GS_PLAYING;
}

// The application is looked up at each click, so a click with no ORV running is simply silent.
void PlayClick(kzUIType type) {
    if (ORV* app = ORV::Get()) {
        app->PlaySound(type);
    }
}

}  // namespace

ORV::ORV(const char* commandLine) : kzGame(commandLine) { AddManager(&m_background); }

ORV::~ORV() {
    // The game mode leaves while the save data and the managers it uses still exist.
    _RemoveCurrentGameMode();
    // The framework was given a raw pointer to m_loadingAnimation, and the members are destroyed
    // before the kzGame part, so the pointer is cleared first.
    SetLoadingAnimation(nullptr);
}

void ORV::Init() {
    // Must come first: the links, ad ids, configuration address, analytics keys and leaderboards
    // below are all taken from m_settings.
    m_settings.Read();
    m_settings.ApplyLinks();
    _SetAdsIds();
    m_packs.PreLoad("classic");
    m_packs.PreLoad("daily");
    m_contents.Prepare(this, GetContents());
    m_loadingAnimation = std::make_unique<LoadingAnimation>();
    SetLoadingAnimation(m_loadingAnimation.get());
    SetGameModeId(m_firstGameMode, &GetContents().GetList());
    AddManager(&m_config);
    Config::Init();
    // Test runs never reach the configuration server.
    m_config.GetDownloader().SetBaseURL(kzTest::TestMode ? "" : m_settings.configBaseUrl);
    kzMoreGames::GAMES = m_settings.moreGames;
    AddManager(&m_ads);
    m_ads.SetPlayingQuery(PlayingALevel);
    m_ads.SetMusicRefresh([this] { m_sounds.RefreshMusic(); });
    UI::_play_click = PlayClick;
    AddManager(&m_achievements);
    AddManager(&m_backgroundStars);
    // PROPERTIES is static and outlives this object, so the search keeps a second ORV in the same
    // process from adding the name twice.
    if (std::find(kzAnalytics::PROPERTIES.begin(), kzAnalytics::PROPERTIES.end(), ANA_INSTANT_PROPERTY) ==
        kzAnalytics::PROPERTIES.end()) {
        kzAnalytics::PROPERTIES.push_back(ANA_INSTANT_PROPERTY);
    }
    // Like the ad ids, these are statics filled before kzGame::Init, so they are in place for
    // whatever it starts.
    kzAnalytics::GAMEANALYTICS_GAME_KEY = m_settings.gameKey;
    kzAnalytics::GAMEANALYTICS_SECRET_KEY = m_settings.secretKey;
    kzGame::Init();
    // Looked up after kzGame::Init, and each service may be absent. The listener captures this, so
    // it must not be called once the ORV is gone.
    if (kzAds* ads = kzAds::Get()) {
        ads->_listener = [this](kzAdType type, kzAdsEvent event) { Ads::AdsCallback(type, event, m_ads); };
    }
    if (kzLeaderboards* leaderboards = kzLeaderboards::Get()) {
        leaderboards->InitLeaderboards(m_settings.leaderboardIds);
    }
    if (kzAudio* audio = kzAudio::Get()) {
        audio->KeepOtherMusicsPlaying();
    }
    // Until here m_saveData is null, which is why Update, onEnterBackground and Quit test it.
    m_saveData = std::make_unique<SaveData>();
    m_saveData->SetAsMain();
    _AddLocReplacements();
    engine::Director::getInstance()->setClearColor(engine::Color4F(0, 0, 30.0f / 255, 1));
    // Every popup's backdrop darkens the screen.
    kzUIPopup::DEFAULT_FULLSCREEN_BG_COLOR = engine::Color4B(0, 0, 0, 180);
}

void ORV::_SetAdsIds() {
    kzAdsGoogleAds::RewardedId = m_settings.rewardedId;
    kzAdsGoogleAds::InterstitialId = m_settings.interstitialId;
}

// Each call makes a new object; ids that aren't the game's own go to the framework.
kzGameMode* ORV::CreateGameMode(int id) {
    switch (id) {
        case GMGame::MODE_ID: return new GMGame();
        case GMMainMenu::MODE_ID: return new GMMainMenu();
        case TestkzUIPopup::MODE_ID: return new TestkzUIPopup();
        default: return kzGame::CreateGameMode(id);
    }
}

// Play time is added before the framework's update, so code running in this frame already sees the
// new total.
void ORV::Update(float dt) {
    if (m_saveData != nullptr) {
        m_saveData->playTime = SaveRanges::AddSeconds(m_saveData->playTime, dt);
    }
    kzGame::Update(dt);
    m_cloudAchUI.Update(dt);
}

// The type's value is the index: 0 and 2 give the advance sound, 1 the back sound, 3 the popup
// sound. The unsigned cast turns a negative value into a very large one, so a single comparison
// rejects both ends.
SoundType ORV::ClickSound(kzUIType type) {
    static constexpr SoundType SOUNDS[] = {SOUND_BTN_ADVANCE, SOUND_BTN_BACK, SOUND_BTN_ADVANCE, SOUND_OPEN_POPUP};
    const auto index = static_cast<unsigned>(type);
    return index < std::size(SOUNDS) ? SOUNDS[index] : SOUND_NONE;
}

void ORV::PlaySound(kzUIType type) {
    const SoundType sound = ClickSound(type);
    if (sound != SOUND_NONE) {
        m_sounds.Play(sound);
    }
}

bool ORV::UICallback(const std::string& message, kzUIType type) {
    // Every message reaches the game mode first; the popups' own two families then go to their
    // controllers too, and theirs is the answer.
    const bool handled = kzGame::UICallback(message, type);
    // The sound is played whether or not the mode handled the message, and before the popups'
    // controllers see it.
    PlaySound(type);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "caui_x" passes and "x_caui" doesn't.
    if (message.rfind("caui", 0) == 0) {
        return m_cloudAchUI.UICallback(message);
    }
    if (message.rfind("language_", 0) == 0) {
        return LanguageSelection::UICallback(message);
    }
    return handled;
}

void ORV::onEnterBackground() {
    kzGame::onEnterBackground();
    // The mode is told before the save is written, so progress it records in its hook still gets
    // into the file.
    if (kzGameMode* mode = GetGameMode()) {
        mode->OnEnterBackground();
    }
    // Before the first load has read the save file this writes nothing (see SaveData::SaveGame).
    if (m_saveData != nullptr) {
        m_saveData->SaveGame();
    }
}

void ORV::onEnterForeground() {
    kzGame::onEnterForeground();
    m_sounds.RefreshMusic();
}

void ORV::Quit() {
    // Saves before the framework begins to quit.
    if (m_saveData != nullptr) {
        m_saveData->SaveGame();
    }
    kzGame::Quit();
}

void ORV::_AddLocReplacements() {
    const LocTag tags[] = {
        {"<hint>", 0, "<color=#ffae42>"},
        {"</hint>", 0, "</color>"},
        {"<role>", 0, "<color=#0aab9c>"},
        {"</role>", 0, "</color>"},
        {"<helper>", 0, nullptr},
        {"<act>", 0, nullptr},
        {"<error>", 0, nullptr},
        {"</error>", 0, "</color>"},
        {"</act>", 0, "</color>"},
        {"</helper>", 0, "</color>"},
        {"<dyk>", 0, "<color=#eeeeee>"},
        {"</dyk>", 0, "</color>"},
        {"<iconhint>", 0x0089, nullptr},
        {"<iconlight>", 0x20C1, nullptr},
        {"<iconblock>", 0x20C0, nullptr},
        {"<iconnolight>", 0x20C6, nullptr},
        {"<iconnoblock>", 0x20C5, nullptr},
        {"<iconnone>", 0x20C7, nullptr},
        {"<iconplanet1>", 0x20C2, nullptr},
        {"<iconplanet2>", 0x20C3, nullptr},
        {"<iconplanet3>", 0x20C4, nullptr},
        {"<iconcell>", 0, ""},
        {"<iconok>", 0x20CB, nullptr},
        {"<iconnok>", 0x20CC, nullptr},
        {"<iconshowerrors>", 0x20CD, nullptr},
        {"<iconblocksymbol>", 0x20CE, nullptr},
        {"<icontriangle>", 0x20CF, nullptr},
        {"<gpgupload>", 0x0082, nullptr},
        {"<iconach>", 0x008A, nullptr},
        {"<iconlead>", 0x20D0, nullptr},
    };
    // Glyphs are registered with true as the last argument, and colour markup with false.
    for (const LocTag& tag : tags) {
        const std::string name = tag.tag;
        if (tag.codePoint != 0) {
            kzLoc::AddReplacement(name, kzLoc::HexCodePointToUTF8(tag.codePoint), true);
        } else if (tag.text != nullptr) {
            kzLoc::AddReplacement(name, tag.text, false);
        } else if (name == "<helper>") {
            kzLoc::AddReplacement(name, Colour(100, 255, 100), false);
        } else if (name == "<act>") {
            kzLoc::AddReplacement(name, Colour(100, 150, 255), false);
        } else {
            // Of the rows above, only "<error>" gets here, as "<color=#ff9696>". A new row with
            // neither a code point nor a text would take this colour too, unless it gets a branch
            // of its own.
            kzLoc::AddReplacement(name, Colour(255, 150, 150), false);
        }
    }
}
