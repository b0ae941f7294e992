/*
 * Drives a real in-game mode inside a test, without the application. The constructor builds the
 * engine and the managers, loads art and texts, and installs the save, graphics and input; Begin
 * then puts a mode on the scene. Time passes only through Frames, so touches, messages and waits
 * all step the same loop. The touch and board methods use the running mode, so Begin or Start must
 * come before them. The destructor undoes the global state that the next screen would otherwise
 * inherit.
 */
#include "tests/game/play/PlayScreen.h"

#include <ctime>

#include "engine/platform/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "game/app/GameContents.h"
#include "game/menu/GMMainMenu.h"
#include "game/model/Cell.h"
#include "game/model/Level.h"
#include "game/play/FullGrid.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/content/kzContentAnimation.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzUIPopup.h"

namespace playtest {

namespace {

const char* const SHEETS[] = {"1_0.plist", "1_1.plist", "2_0.plist"};

// The resource root and search paths are set first because the sheets, animations and texts after
// them are loaded by relative name. The language is chosen before loc->Load() for the same reason
// of order.
void LoadArtAndTexts() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(KZ_ASSET_ROOT);
    files.setSearchPaths({"sd/", ""});
    for (const char* sheet : SHEETS) {
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
    }
    for (const GameContents::AnimationDef& def : GameContents::Animations()) {
        kzContentAnimation animation(def.name, def.speed, def.pingPong, true);
        animation.Load();
    }
    kzLoc::SetLanguage(LANG_ENGLISH);
    if (kzLoc* loc = kzLoc::Get()) {
        loc->Load();
        loc->LoadUpdate(0);
    }
    kzLoc::_SetFontFileName();
    kzUI::SetupButtonsDef();
}

}  // namespace

// The comma expression in the packs initializer runs LoadArtAndTexts at a fixed moment: after the
// members declared before packs (the loc and the managers) exist, and before packs and save are
// built. Its result is dropped and folder is what gets passed on. Reordering the members in the
// header would move this moment.
PlayScreen::PlayScreen(const std::string& classicPacks, float width, float height)
    : headless(width, height),
      packs((LoadArtAndTexts(), folder), std::time_t(1700000000), classicPacks,
            progresstest::ReadFixture("daily.packs.txt")) {
    save.SetAsMain();
    graphics.Install();
    input.Install();
}

PlayScreen::~PlayScreen() {
    _RemoveGame();
    kzUIPopup::ForceCloseAllPopups();
    // The division is cut to whole frames, so the 2 extra ones make sure the popups' closing time
    // has fully passed. The mode is already gone here, so only the managers step.
    Frames(static_cast<int>(kzUIPopup::CLOSE_TIME / DT) + 2);
    for (const char* sheet : SHEETS) {
        engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(sheet);
    }
    // SetAsMain made this global point at the save member, which is about to be destroyed.
    SaveData::Main = nullptr;
    GMMainMenu::_entry_screen = GMMainMenu::SCREEN_NONE;
}

void PlayScreen::_RemoveGame() {
    if (m_game != nullptr) {
        m_game->removeFromParent();
        // Gives back the reference that came with new GMGame(); the scene's own went with
        // removeFromParent.
        m_game->release();
        m_game = nullptr;
    }
}

GMGame& PlayScreen::Begin(const std::string& packId, int level) {
    _RemoveGame();
    // The mode's constructor takes no arguments, so the pack and level travel through these
    // statics and must be set before it runs.
    GMGame::_s_pack_id = packId;
    GMGame::_s_level_id = level;
    m_game = new GMGame();
    headless.scene()->addChild(m_game);
    // Gives up after 600 frames, so a mode that never reaches play cannot hang the test; it is
    // returned in whatever state it has.
    for (int i = 0; i < 600 && m_game->GetState() != GMGame::GS_PLAYING; ++i) {
        Frames(1);
    }
    return *m_game;
}

GMGame& PlayScreen::Start(const std::string& packId, int level) {
    Begin(packId, level);
    // Past the board's start animation, so every item shows its type.
    Seconds(3.5f);
    return *m_game;
}

void PlayScreen::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        headless.runFrames(1, DT);
        selector.Update(DT);
        graphics.Update(DT);
        input.Update(DT);
        swipes.Update(DT);
        // The mode is null before Begin and while the destructor closes popups.
        if (m_game != nullptr) {
            m_game->Update(DT);
        }
        input.PostUpdate(DT);
    }
}

engine::Vec2 PlayScreen::CellPoint(int x, int y) const {
    return m_game->GetGrid()->GetCellCenter(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
}

void PlayScreen::Press(int x, int y, int source) {
    m_touchPoint = CellPoint(x, y);
    // Every press takes a new id, the first being 1; MoveTo and Release reuse it, so one finger is
    // followed at a time.
    headless.touchBegin(++m_touchId, m_touchPoint.x, m_touchPoint.y, source);
    Frames(1);
}

void PlayScreen::MoveTo(int x, int y) {
    m_touchPoint = CellPoint(x, y);
    headless.touchMove(m_touchId, m_touchPoint.x, m_touchPoint.y);
    Frames(1);
}

void PlayScreen::Release() {
    headless.touchEnd(m_touchId, m_touchPoint.x, m_touchPoint.y);
    Frames(2);
}

void PlayScreen::Tap(int x, int y, int source) {
    Press(x, y, source);
    Release();
}

// Needs at least one cell. A stroke over n cells takes n + 2 frames: one for each cell and two in
// Release.
void PlayScreen::Drag(const std::vector<Coords>& cells, int source) {
    Press(cells.front().x, cells.front().y, source);
    for (size_t i = 1; i < cells.size(); ++i) {
        MoveTo(cells[i].x, cells[i].y);
    }
    Release();
}

// The mode gets the message only when the UI manager returned false, so a message is never handled
// twice.
bool PlayScreen::Send(const std::string& message) {
    // Without an application the UI manager reports what it passed on as unhandled.
    const bool handled = ui.UICallback(message, BUTTON) || m_game->UICallback(message);
    Frames(1);
    return handled;
}

std::string PlayScreen::Board() const {
    const Level* level = m_game->GetLevel();
    std::string rows;
    for (int y = 0; y < level->GetHeight(); ++y) {
        if (y > 0) {
            rows += ' ';
        }
        for (int x = 0; x < level->GetWidth(); ++x) {
            rows += static_cast<char>(level->GetCell(x, y)->current);
        }
    }
    return rows;
}

// Reads the format Board writes: "*X .." sets (0,0) and (1,0), then the space moves on to (0,1)
// and (1,1). The text must not exceed the level's size; cells it doesn't reach keep their type.
// The mode is told once, after the last cell.
void PlayScreen::SetBoard(const std::string& rows) {
    Level* level = m_game->GetLevel();
    int x = 0;
    int y = 0;
    for (char c : rows) {
        if (c == ' ') {
            ++y;
            x = 0;
            continue;
        }
        level->GetCell(x++, y)->current = c;
    }
    m_game->LevelChanged();
}

std::string PlayScreen::GameClassicPacks() {
    std::string text;
    kzGenerics::LoadFile(std::string(KZ_ASSET_ROOT) + "/levels/classic.packs.kzz", text, KZ_FILE_KZZ);
    return text;
}

}  // namespace playtest
