/*
 * Fills a content list with what the game loads, in one call to Prepare from ORV::Init. Contents
 * created here pass through _Add, which keeps them in m_owned and gives the list a raw pointer;
 * objects that ORV holds, such as the packs and the texts, are added by address and not owned
 * here. The list also carries plain functions as entries, and the last of these picks the starting
 * mode. The title picture's name is apart from all this: it is worked out on the first request and
 * then kept.
 */
#include "game/app/GameContents.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/platform/FileUtils.h"
#include "game/app/ORV.h"
#include "game/play/GMGame.h"
#include "game/progress/SaveData.h"
#include "game/app/SaveGameContent.h"
#include "kzlib/audio/kzContentSound.h"
#include "kzlib/content/kzContentAnimation.h"
#include "kzlib/content/kzContentFunc.h"
#include "kzlib/content/kzContentSpriteFrame.h"
#include "kzlib/content/kzContentTexture2D.h"
#include "kzlib/content/kzContents.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/debug/kzDebug.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/services/kzAchievementsData.h"
#include "kzlib/services/kzCloudSaveContent.h"

namespace {

// Last argument of each sprite sheet's content, where the two pictures and the function steps pass
// 0.
constexpr float SHEET_DURATION = 3.0f;

}  // namespace

// The table is built on the first call and the same reference is returned afterwards, so it can be
// held for the whole run.
const std::vector<GameContents::AnimationDef>& GameContents::Animations() {
    static const std::vector<AnimationDef> ANIMATIONS = {
        {"sun", 1, false, false},
        {"ray", 1, false, false},
        {"asteroid", 1, false, false},
        {"asteroides_up", 1, false, false},
        {"asteroides_down", 1, false, false},
        {"asteroides_left", 1, false, false},
        {"asteroides_right", 1, false, false},
        {"planet", 1.0f / 3, false, false},
        {"rc_glow", 0.5f, true, false},
        {"cell_red_error", 0.5f, true, false},
        {"cell_green_helper", 0.5f, false, false},
        {"cell_blue_act", 0.5f, true, false},
        {"etoile_filante", 1, false, false},
        {"satellite", 0.5f, false, true},
        {"rocket", 0.5f, false, true},
        {"nova", 0.5f, false, false},
        {"nova_part", 0.5f, false, false},
        {"aste_explo", 0.5f, false, false},
    };
    return ANIMATIONS;
}

// The raw pointer must be taken before the move, which leaves content null. Pointers in the list
// stay valid while this GameContents lives: when m_owned grows it moves the unique_ptrs, not the
// objects they point to.
template <class T, class... Args>
T* GameContents::_Add(kzContents& contents, Args&&... args) {
    auto content = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = content.get();
    m_owned.push_back(std::move(content));
    contents.Add(raw);
    return raw;
}

void GameContents::Prepare(ORV* app, kzContents& contents) {
    _Add<kzContentTexture2D>(contents, "tundrel.png", true, 0.0f);
    _Add<kzContentTexture2D>(contents, "bg.png", true, 0.0f);
    contents.Add(&app->GetPacks());
    _Add<SaveGameContent>(contents);
    for (int i = 0; i < Sounds::NB_SOUNDS; ++i) {
        _Add<kzContentSound>(contents, app->GetSounds().GetSoundNameById(i), true);
    }
    // The extra table and font are registered before the localisation itself joins the list.
    kzLoc::AddSecondaryCSV("loc/planets.csv");
    kzLoc::AddSecondaryFont("space");
    contents.Add(&app->GetLoc());
    _Add<kzAchievementsData>(contents);
    const bool instant = kzGame::_googleplay_instant.Get();
    if (instant) {
        _LoadSpriteFrame("instant", contents);
    } else {
        _LoadSpriteFrame("1", contents);
        _LoadSpriteFrame("2", contents);
    }
    // The desktop has nothing to set up for the cursor.
    _Add<kzContentFunc>(contents, "SetupCursor", [] {}, true, 0.0f);
    // The full game adds all 18 rows; the instant one leaves out "satellite" and "rocket" and adds
    // 16.
    for (const AnimationDef& animation : Animations()) {
        if (instant && animation.notInstant) {
            continue;
        }
        _Add<kzContentAnimation>(contents, animation.name, animation.speed, animation.pingPong, true);
    }
    contents.Add(&app->GetDidYouKnow());
    _Add<kzCloudSaveContent>(contents);
    _Add<kzContentFunc>(contents, "PlayMusic", [app] { app->GetSounds().RefreshMusic(); }, true, 0.0f);
    _Add<kzContentFunc>(contents, "ChooseStartingGameMode", [] { ChooseStartingGameMode(); }, true, 0.0f);
}

// A level given on the command line wins, and the save is then not looked at. With no main save,
// or with a level already completed, nothing is changed here.
void GameContents::ChooseStartingGameMode() {
    if (GMGame::LoadLevelFromCommandLine()) {
        return;
    }
    if (SaveData::Main != nullptr && !SaveData::Main->CompletedAtLeastOneLevel()) {
        GMGame::LoadTutorial();
    }
}

void GameContents::_LoadSpriteFrame(const std::string& base, kzContents& contents) {
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    int n = 0;
    // Sheets must be numbered from 0 without a gap, as the first missing file ends the search.
    // With 1_0, 1_1 and 1_3 present, n stops at 2 and 1_3 is not added.
    for (;; ++n) {
        char name[64];
        std::snprintf(name, sizeof(name), "%s_%d.plist", base.c_str(), n);
        if (!files.isFileExist(name)) {
            break;
        }
        _Add<kzContentSpriteFrame>(contents, name, true, SHEET_DURATION);
    }
    // n is still 0 only when the very first sheet was missing.
    if (n == 0) {
        kzGame::Refuse("There must be at least one file, and there is no " + base + "_0.plist");
    }
}

std::string GameContents::GetLocalizedTitleImage() {
    // The name is held without its extension, and an empty one means not computed yet, so the file
    // lookups are not repeated at each call.
    if (m_titleImage.empty()) {
        _ComputeLocalizedTitleImage();
    }
    return m_titleImage + ".png";
}

void GameContents::_ComputeLocalizedTitleImage() {
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    char name[64];
    std::snprintf(name, sizeof(name), "title_%s", kzLoc::GetLanguageAsString(kzLoc::GetLanguage()).c_str());
    m_titleImage = name;
    if (files.isFileExist(m_titleImage + ".png")) {
        return;
    }
    engine::log(": Language title not found, using default");
    if (kzDebug* debug = kzDebug::Get()) {
        debug->Log("", "Language title not found, using default");
    }
    // Language value 0 supplies the fallback. Its name is kept even if that picture is missing
    // too, so the caller still gets a file name and the error is logged once.
    std::snprintf(name, sizeof(name), "title_%s", kzLoc::GetLanguageAsString(static_cast<kzLanguage>(0)).c_str());
    m_titleImage = name;
    if (!files.isFileExist(m_titleImage + ".png")) {
        kzLogError("didn't find any title");
    }
}
