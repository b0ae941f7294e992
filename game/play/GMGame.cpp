/*
 * Runs a level from loading, through play, to the end-of-level screen and on to the next level or
 * the menus. _SetState does the work of entering a state, and Update moves the mode onward frame
 * by frame. During play a stroke is painted on m_level, recorded in m_undo and announced through
 * LevelChanged, after which _CheckForEOL judges the board. _s_pack_id and _s_level_id name the
 * level to load and must be set before Install, which starts loading at once. Button messages
 * arrive in UICallback, which lets those that alter the board through only during play.
 */
#include "game/play/GMGame.h"

#include <algorithm>
#include <cstring>

#include "engine/scheduler/Director.h"
#include "game/app/ORV.h"
#include "game/menu/Background.h"
#include "game/menu/GMMainMenu.h"
#include "game/menu/RateUs.h"
#include "game/model/Level.h"
#include "game/play/EOLNode.h"
#include "game/play/FullGrid.h"
#include "game/progress/Pack.h"
#include "game/progress/PackSave.h"
#include "game/progress/Packs.h"
#include "game/progress/SaveData.h"
#include "game/progress/SaveRanges.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"
#include "game/services/Ads.h"
#include "kzlib/services/kzLeaderboards.h"
#include "kzlib/services/kzShare.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUIPopup.h"

namespace {

// Layout sizes are fractions of the screen, with y growing upwards. LANDSCAPE_BAR repeats this
// width as its third value, so the two should change together.
constexpr float LANDSCAPE_MENU_WIDTH = 0.3f;
// The taller bar is used while ShowIndicatorsHelp is true; it takes its extra height from the
// board.
constexpr float PORTRAIT_BAR_HEIGHT_HELP = 0.23f;
constexpr float PORTRAIT_BAR_HEIGHT = 0.15f;
const engine::Rect LANDSCAPE_BAR(0, 0.03f, 0.3f, 0.5f);
constexpr float TOP_SECTION_MAX_HEIGHT = 0.6f;
// Players who used the marks in this many levels no longer get the bar's help.
constexpr int INDICATORS_HELP_LEVELS = 2;

}  // namespace

GMGame::GMGame()
    : m_inGameMenu(m_hint, m_showErrors), m_showErrors(m_hint, m_stats), m_tutorialHintShowErrors(m_stats) {
    if (s_instance != nullptr) {
        kzLogError("already existing singleton");
    }
    s_instance = this;
    AddManager(&m_hint);
    AddManager(&m_inGameMenu);
    AddManager(&m_levelNumber);
    AddManager(&m_hint.GetInstructions());
    AddManager(&m_showErrors.GetInstructions());
    AddManager(&m_tutorialHintShowErrors.GetInstructions());
    AddManager(&m_tutorial);
    AddManager(&m_tutorial.GetInstructions());
    AddManager(&m_topSection);
    AddManager(&m_eolAnim);
    // It does its work only when called; registered so that it lives and leaves with the mode.
    AddManager(&m_undo);
    m_topSection.AddElement("hint", &m_hint);
    m_topSection.AddElement("show_errors", &m_showErrors);
    m_topSection.AddElement("tutorial", &m_tutorial);
    m_topSection.AddElement("tutorial_hse", &m_tutorialHintShowErrors);
    m_topSection.AddElement("level_number", &m_levelNumber);
    // Compares by order: GS_LEVEL_COMPLETE and every state numbered after it count as over, so a
    // new state's place in the enumeration matters.
    m_topSection.SetLevelOver([this] { return m_state >= GS_LEVEL_COMPLETE; });
}

GMGame::~GMGame() {
    // A later instance takes over the pointer when it is built, so an older one must not clear it
    // on its way out.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

// The level is chosen before the mode is switched, because Install goes straight to GS_LOAD, which
// reads both values.
void GMGame::LoadGameWithLevel(const std::string& packId, int levelIndex) {
    _s_pack_id = packId;
    _s_level_id = levelIndex;
    if (kzGame* game = kzGame::Get()) {
        game->SetGameModeId(MODE_ID);
    }
}

void GMGame::LoadTutorial() { LoadGameWithLevel(Tutorial::PACK_ID, 0); }

bool GMGame::IsTutorial() { return Tutorial::IsTutorialLevel(_s_pack_id, _s_level_id); }

bool GMGame::LoadLevelFromCommandLine() {
    const kzGame* game = kzGame::Get();
    const std::string option = game != nullptr ? game->GetCommandLineParameterValue("level") : "";
    const size_t colon = option.find(':');
    // Wants a pack id, a colon and one to five digits: "abc:12" selects index 12, counted from 0,
    // of pack abc. The length limit also keeps std::stoi from overflowing. Whether the pack and
    // index exist is checked later, in _LoadLevel.
    if (colon == std::string::npos || colon == 0 || colon + 1 == option.size() ||
        option.find_first_not_of("0123456789", colon + 1) != std::string::npos || option.size() - colon > 6) {
        if (!option.empty()) {
            kzLogError("GMGame: -level wants PACK:INDEX, not %s", option.c_str());
        }
        return false;
    }
    LoadGameWithLevel(option.substr(0, colon), std::stoi(option.substr(colon + 1)));
    return true;
}

void GMGame::Install() {
    kzGameMode::Install();
    // The board has to exist before GS_LOAD is entered at the end of this method, since loading
    // puts the level into it.
    m_grid = FullGrid::create("main");
    addChild(m_grid);
    m_input.Install(
        this, [this](const engine::Vec2& point) { return m_grid->PixelToCell(point); },
        [this](CType type) {
            // CT_EMPTY stands for both kinds of mark. Each flag is flipped on its own, so if only
            // one kind was hidden, the other is hidden afterwards instead.
            if (type == CT_EMPTY) {
                m_grid->ToggleRemoveIndicators(CT_NOT_LIGHT);
                m_grid->ToggleRemoveIndicators(CT_NOT_BLOCK);
            } else {
                m_grid->ToggleRemoveIndicators(type);
            }
        });
    m_hint.SetGame(this, m_inGameMenu.GetHintButton());
    _SetState(GS_LOAD);
}

void GMGame::Uninstall() {
    stopAllActions();
    m_inGameMenu.SetState(InGameMenu::HIDDEN, true, 0);
    m_input.Uninstall();
    kzGameMode::Uninstall();
}

void GMGame::_SetState(int state) {
    // Leaving play by whatever route, a retry included, takes down the shown errors and the hint
    // before the next state's work begins.
    if (m_state == GS_PLAYING) {
        m_showErrors.SetOn(false, false);
        m_hint.Show(false, HINT_BUTTON, nullptr);
    }
    m_state = state;
    switch (state) {
        case GS_LOAD:
            // On failure _LoadLevel has already set GS_NONE, so the state must not be touched
            // again here. On success the start state is entered within the same call, without
            // waiting for a frame.
            if (!_LoadLevel(Packs::Get() != nullptr ? Packs::Get()->GetPack(_s_pack_id) : nullptr, _s_level_id)) {
                return;
            }
            _SetState(GS_START);
            break;
        case GS_START:
            m_inGameMenu.SetState(Tutorial::GetInGameMenuState(_s_pack_id, _s_level_id), true, IGM_WARMUP_TIME);
            m_input.SetEnabled(true, false);
            _ChangeEOLState(EOL_INCOMPLETE);
            // Update goes on to GS_PLAYING at the next frame while this animation still runs;
            // _IsBoardReady is what holds back strokes until the rays are released.
            m_grid->PlayStartAnim();
            break;
        case GS_LEVEL_COMPLETE:
            _CompleteLevel();
            break;
        case GS_EOL_SCREEN:
            _OpenEndOfLevelScreen();
            break;
        default:
            break;
    }
}

void GMGame::_ChangeEOLState(int state) { m_eol.ChangeState(state); }

bool GMGame::_LoadLevel(Pack* pack, int index) {
    if (pack == nullptr || index < 0 || index >= pack->GetNbLevels()) {
        // No level can be built: the player goes back to the menus, the board stays as it is.
        kzLogError("invalid pack in _LoadLevel");
        m_state = GS_NONE;
        if (kzGame* game = kzGame::Get()) {
            game->SetGameModeId(GMMainMenu::MODE_ID);
        }
        return false;
    }
    // Built aside and moved into m_level only once Init has succeeded, so a level that fails to
    // build leaves the current board intact.
    auto level = std::make_unique<Level>();
    if (!level->Init(pack->GetLevelDef(static_cast<unsigned>(index)), true)) {
        kzLogError("invalid pack in _LoadLevel");
        m_state = GS_NONE;
        return false;
    }
    m_pack = pack;
    m_levelIndex = index;
    // The board points into the old level, so everything working on it is stopped and unloaded
    // before the move below destroys it.
    if (m_level) {
        m_tutorial.Stop();
        m_highlighter.Stop();
        m_grid->Unload();
        // After the board: the lights' group still held the board's light sprites.
        m_eolAnim.Release();
    }
    m_level = std::move(level);
    m_grid->Load(m_level.get());
    m_inGameMenu.SetLevelInfo(pack);
    m_levelNumber.SetLevel(_s_level_id + 1);
    m_tutorial.Init(_s_pack_id, index);
    // Needs the board loaded: FullGrid::Layout takes its zoom from the level's dimensions and logs
    // an error without one.
    _LayoutWholeBoard();

    SaveData* save = SaveData::Main;
    LevelStats resumed;
    // Tutorial levels start afresh even when a saved game exists.
    const bool resume = save != nullptr && save->HasLevelSave(pack, index) && !IsTutorial();
    if (resume) {
        LevelSave* levelSave = save->GetLevelSave(pack, index);
        levelSave->state.SendToLevel(m_level.get());
        m_checkpoint = levelSave->customState;
        // A checkpoint of another board would wipe this one when restored.
        if (!m_checkpoint.IsBoardOf(pack->GetLevelDef(static_cast<unsigned>(index)))) {
            m_checkpoint.Clear();
        }
        // Held aside because _PrepareNewGame resets m_stats; the saved figures are put back after
        // that call.
        resumed = levelSave->stats;
    } else {
        // Start events are sent for fresh starts only, not for a resumed game. The pack's own
        // event is further limited by its started flag, so it goes out on the first level begun in
        // that pack.
        _AddLevelEvent(kzAnalytics::PE_START);
        if (save != nullptr) {
            PackSave* packSave = save->GetPackSave(pack);
            if (!packSave->started) {
                packSave->started = true;
                _AddPackEvent(kzAnalytics::PE_START);
            }
        }
        // The checkpoint belongs to the level it was taken on.
        m_checkpoint.Clear();
    }
    _PrepareNewGame();
    if (resume) {
        m_stats = resumed;
    }
    return true;
}

// Resets what surrounds the board but not its cells: a retry must call Level::Reset first, and a
// resumed game has its cells filled in before this runs. The checkpoint is left alone too, so it
// can still be restored after a retry.
void GMGame::_PrepareNewGame() {
    m_stats.Reset();
    m_hint.Show(false, HINT_BUTTON, nullptr);
    m_topSection.Reset();
    m_tutorialHintShowErrors.Reset();
    m_showErrors.SetOn(false, false);
    if (IsTutorial()) {
        m_tutorial.Start(m_level.get(), m_input);
    }
    m_input.Reset(m_level.get(), Tutorial::GetInputActiveItems(_s_pack_id, _s_level_id), ShowIndicatorsHelp());
    m_undo.Reset();
    m_highlighter.Stop();
    m_grid->ResetPosition();
    m_grid->LevelChanged(false);
}

// With the limit at 2, players with 0 or 1 such levels still get the help. A missing save counts
// as a new player. The answer sets the bar's height in portrait as well as its content, so the
// layout and the input must both ask here.
bool GMGame::ShowIndicatorsHelp() const {
    const SaveData* save = SaveData::Main;
    return Tutorial::GetInputActiveItems(_s_pack_id, _s_level_id) == -1 &&
           (save == nullptr || save->gamePlayData.nbLevelsUsingIndicators < INDICATORS_HELP_LEVELS);
}

void GMGame::_SaveLevelState() {
    SaveData* save = SaveData::Main;
    if (save == nullptr || m_level == nullptr || m_pack == nullptr) {
        return;
    }
    // Returns before the statistics and checkpoint are stored, so an empty board keeps neither.
    if (!m_level->HasAtLeastOneCellSet()) {
        // A board emptied and left must not come back as the old saved game.
        save->RemoveLevelSave(m_pack, _s_level_id);
        return;
    }
    LevelSave* levelSave = save->GetLevelSave(m_pack, _s_level_id);
    levelSave->state.SetFromLevel(m_level.get());
    levelSave->customState = m_checkpoint;
    levelSave->stats = m_stats;
    save->SetLatestLevelPlayed(m_pack, _s_level_id);
}

// There is a single checkpoint, and each call replaces the one before.
void GMGame::SaveCheckpoint() {
    if (m_level != nullptr) {
        m_checkpoint.SetFromLevel(m_level.get());
    }
}

bool GMGame::RestoreCheckpoint() {
    if (m_level == nullptr || m_pack == nullptr || !m_checkpoint.IsBoardOf(m_pack->GetLevelDef(static_cast<unsigned>(m_levelIndex)))) {
        // Restoring would reset the board and the undo history for nothing.
        m_checkpoint.Clear();
        return false;
    }
    m_checkpoint.SendToLevel(m_level.get());
    LevelChanged();
    // The recorded moves lead back from the board that was just replaced, so they no longer fit.
    m_undo.Reset();
    return true;
}

// Divides the screen in fractions and turns only the board's share into screen units; the bar and
// the top section are handed over as fractions. In portrait the menu comes off the top and the bar
// off the bottom. With a menu of 0.1, a bar of 0.23 and a top section of 0.2, the board starts at
// 0.23 and is 0.47 high, and the top section starts at 0.7.
void GMGame::_LayoutWholeBoard() {
    const kzGraphics* graphics = kzGraphics::Get();
    if (graphics == nullptr || graphics->resolution.width <= 0 || graphics->resolution.height <= 0) {
        return;
    }
    const engine::Size safe = graphics->resolution;
    const bool landscape = safe.width / safe.height > 1;
    const engine::Rect menu = m_inGameMenu.Layout(landscape ? LANDSCAPE_MENU_WIDTH : 1.0f, landscape);
    engine::Rect board(0, 0, 1, 1);
    engine::Rect bar;
    float topX = 0;
    float topWidth = 1;
    if (!landscape) {
        board.size.height -= menu.size.height;
        const float h = ShowIndicatorsHelp() ? PORTRAIT_BAR_HEIGHT_HELP : PORTRAIT_BAR_HEIGHT;
        bar = engine::Rect(0, 0, 1, h);
        board.origin.y += h;
        board.size.height -= h;
    } else {
        // In landscape the board gives up width instead of height. The top section begins at the
        // right edge of the rectangle the menu returned and takes the remaining width.
        board.origin.x += LANDSCAPE_MENU_WIDTH;
        board.size.width -= LANDSCAPE_MENU_WIDTH;
        bar = LANDSCAPE_BAR;
        topX = menu.origin.x + menu.size.width;
        topWidth = 1 - topX;
    }
    const float topHeight = m_topSection.GetMaxViewportHeight(topWidth, TOP_SECTION_MAX_HEIGHT);
    // Taken off before top is built, so that the section's lower edge meets the board's upper
    // edge.
    board.size.height -= topHeight;
    const engine::Rect top(topX, board.origin.y + board.size.height, topWidth, topHeight);

    m_boardRect = graphics->ViewportToScreen(board);
    // A negative amount shrinks the rectangle. The margin follows the shorter side, so turning the
    // screen does not change it.
    kzScenix::EnlargeRect(m_boardRect, -BOARD_MARGIN * std::min(safe.width, safe.height));
    m_input.Layout(bar, ShowIndicatorsHelp());
    m_topSection.Layout(top);
    m_grid->Layout(m_boardRect);
}

// To be called after the cells change during play. The hint and the shown errors refer to the
// board as it was, so both are taken down.
void GMGame::LevelChanged() {
    m_grid->LevelChanged(false);
    m_hint.Show(false, HINT_BUTTON, nullptr);
    m_showErrors.SetOn(false, false);
    m_input.LevelChanged(m_level.get());
    m_tutorialHintShowErrors.LevelChanged();
    // Once set, the flag stays until the statistics are reset, even if the marks are erased, and
    // the scan over the cells is skipped from then on.
    if (!m_stats.usedIndicators) {
        for (const Cell* cell : m_level->GetCells()) {
            if (cell->current == CT_NOT_LIGHT || cell->current == CT_NOT_BLOCK) {
                m_stats.usedIndicators = true;
                break;
            }
        }
    }
}

bool GMGame::_IsBoardReady() const {
    return m_grid != nullptr && !m_grid->IsStartAnimRunning() && m_input.IsBarSettled();
}

// Passed to the input as its filter, and not a pure test: a cell the tutorial refuses is also
// reported to it, together with the type tried. Outside the tutorial any cell that exists passes.
bool GMGame::_CanChangeCell(const Coords& cell, CType type) {
    if (m_level == nullptr || m_level->GetCell(cell) == nullptr) {
        return false;
    }
    if (!IsTutorial() || m_tutorial.IsCellModifiable(cell)) {
        return true;
    }
    m_tutorial.PressedInvalidCell(cell, type);
    return false;
}

void GMGame::Update(float dt) {
    kzGameMode::Update(dt);
    switch (m_state) {
        case GS_LOAD:
            _SetState(GS_START);
            break;
        case GS_START:
            _SetState(GS_PLAYING);
            break;
        case GS_PLAYING:
            m_tutorialHintShowErrors.Update(dt);
            if (SaveData::Main != nullptr) {
                // Total play time goes on while the submenu is open; the level's own time below
                // stands still.
                SaveData::Main->gamePlayTime = SaveRanges::AddSeconds(SaveData::Main->gamePlayTime, dt);
            }
            if (!m_inGameMenu.IsSubMenuOpen()) {
                // Read only while the stroke can be applied: a stroke that the submenu ends is
                // released (and recorded) once the submenu closes. The board answers once it
                // shows the whole level and the bar beside it answers too.
                if (_IsBoardReady()) {
                    m_input.Update(dt, [this](const Coords& cell, CType type) { return _CanChangeCell(cell, type); });
                }
                m_stats.time = SaveRanges::AddSeconds(m_stats.time, dt);
                // Input is applied before the check, so a finishing move is judged in the frame it
                // is made.
                _CheckInput();
                _CheckForEOL(dt);
            }
            break;
        case GS_LEVEL_COMPLETE:
            // Both a finished and a skipped animation end the wait.
            if (m_eolAnim.GetState() != EOLAnim::RUNNING) {
                _SetState(GS_EOL_SCREEN);
            }
            break;
        default:
            break;
    }
}

void GMGame::_CheckForEOL(float dt) {
    int lights = 0;
    int blocks = 0;
    const bool correct = m_level->IsCorrect(lights, blocks);
    int evaluated = EOL_INCOMPLETE;
    if (correct) {
        evaluated = EOL_CORRECT;
    } else if (lights >= m_level->GetWidth() && blocks >= m_level->GetHeight()) {
        // The board counts as full once it has at least one light per column and one block per row
        // in number, wherever they stand. On 6 x 6, 6 lights and 5 blocks are still incomplete,
        // while 6 and 6 without being correct are full but wrong.
        evaluated = EOL_FULL_WRONG;
    }
    const int current = m_eol.GetState();
    // Shown errors keep their state for EOL_ERRORS_HOLD unless the board becomes correct. Without
    // the hold, a board still full and wrong would fall back to EOL_FULL_WRONG on the very next
    // frame.
    if (current == EOL_ERRORS_SHOWN) {
        if (correct || m_eol.GetTimeInState() >= EOL_ERRORS_HOLD) {
            _ChangeEOLState(evaluated);
        }
    } else if (current != evaluated) {
        // Changed only on a difference, so the time in the state can build up to the delays tested
        // below.
        _ChangeEOLState(evaluated);
    }
    m_eol.Update(dt);
    if (m_eol.GetState() == EOL_FULL_WRONG) {
        if (m_eol.GetTimeInState() >= EOL_SHOW_ERRORS_DELAY && !m_showErrors.IsOn()) {
            m_showErrors.SetOn(true, false);
            _ChangeEOLState(EOL_ERRORS_SHOWN);
        }
    } else if (m_eol.GetState() == EOL_CORRECT && m_eol.GetTimeInState() >= EOL_COMPLETE_DELAY) {
        _SetState(GS_LEVEL_COMPLETE);
    }
}

int GMGame::_CompletedTotal() {
    const SaveData* save = SaveData::Main;
    return save == nullptr ? 0 : save->GetNbCompletedLevels(true, -1) + save->GetNbCompletedLevels(false, -1);
}

void GMGame::_CompleteLevel() {
    SaveData* save = SaveData::Main;
    Pack* pack = Packs::Get() != nullptr ? Packs::Get()->GetPack(_s_pack_id) : nullptr;
    if (save != nullptr && pack != nullptr) {
        // A finished level must not be resumed, so its saved game goes before the completion is
        // recorded.
        save->RemoveLevelSave(pack, _s_level_id);
        PackSave* packSave = save->GetPackSave(pack);
        // Read before the level is added, so that the pack's completion event is sent only by the
        // level that completes it.
        const bool wasComplete = packSave->IsCompleted();
        // The total is taken on both sides of AddCompletedLevel. If the two are equal, the count
        // did not grow; the end-of-level screen receives both.
        m_completedBefore = _CompletedTotal();
        save->AddCompletedLevel(pack, _s_level_id, m_stats);
        m_completedAfter = _CompletedTotal();
        if (!wasComplete && packSave->IsCompleted()) {
            _AddPackEvent(kzAnalytics::PE_COMPLETE);
        }
        _AddLevelEvent(kzAnalytics::PE_COMPLETE);
        if (Ads* ads = Ads::Get()) {
            ads->LevelCompleted();
        }
        // Needs a total that has just grown and more than four completed entries, then checks that
        // each tutorial level is done. The first condition stops a replay that adds nothing from
        // sending the event again.
        bool tutorialDone = IsTutorial() && m_completedAfter != m_completedBefore && packSave->completed.size() > 4;
        for (int i = 0; tutorialDone && i < Tutorial::LEVELS; ++i) {
            tutorialDone = packSave->IsLevelCompleted(i);
        }
        if (tutorialDone) {
            if (kzAnalytics* analytics = kzAnalytics::Get()) {
                analytics->AddEvent(kzAnalytics::EventTutorialComplete);
            }
        }
        m_tooEasy.LevelCompleted(IsTutorial(), m_stats);
        save->SaveGame();
        if (kzLeaderboards* leaderboards = kzLeaderboards::Get()) {
            leaderboards->SubmitScore(0, static_cast<unsigned long>(std::max(0, m_completedAfter)));
        }
    }
    // From here on the work is done even without a save or a pack: the controls must be gone
    // before the closing animation starts.
    m_highlighter.Stop();
    m_inGameMenu.SetState(InGameMenu::HIDDEN, true, 0);
    m_input.SetEnabled(false, false);
    // A level solved before its start animation ended: what it still holds back (the rays)
    // would come out over the end of the level instead of going with the board.
    if (m_grid != nullptr) {
        m_grid->FinishStartAnim();
    }
    m_eolAnim.Start(m_grid);
}

void GMGame::_OpenEndOfLevelScreen() {
    if (m_inGameMenu.IsSubMenuOpen()) {
        m_inGameMenu.CloseSubMenu();
    }
    if (ORV* app = ORV::Get(); app != nullptr && m_level != nullptr && m_pack != nullptr) {
        app->GetAchievements().CheckAll(m_level->GetWidth(), m_pack->GetLevelDiff(static_cast<unsigned>(m_levelIndex)), &m_stats);
    }
    if (m_pack != nullptr) {
        // The counters speak of buttons the player has been offered: only with the whole menu.
        const bool allButtons = Tutorial::GetInGameMenuState(_s_pack_id, _s_level_id) == Tutorial::MENU_ALL_BUTTONS;
        // The screen gets a pointer to m_stats itself, not a copy, or null when the counters are
        // to be left out. _PrepareNewGame resets those figures, which is why GoToNextLevel closes
        // the screen before it loads.
        if (EOLNode* screen = EOLNode::create(m_pack, m_levelIndex, m_completedBefore, m_completedAfter,
                                              [this] { ContinueAfterEndOfLevel(); }, allButtons ? &m_stats : nullptr)) {
            // The tag is how GoToNextLevel and OnResolutionChange find the screen again; no
            // pointer to it is kept.
            addChild(screen, EOL_SCREEN_Z, EOL_SCREEN_TAG);
            screen->Open(m_eolAnim.GetState() == EOLAnim::SKIPPED);
        }
    }
    _OpenEndOfLevelPrompt();
}

void GMGame::_OpenEndOfLevelPrompt() {
    // The rate prompt first; the too-easy prompt, when due, waits for a screen without it.
    RateUs rate(SaveData::Main != nullptr ? &SaveData::Main->rateUs : nullptr);
    kzUIPopup* popup = rate.LevelCompleted();
    if (popup != nullptr) {
        AddUIEvent("rate", "open");
    } else if ((popup = m_tooEasy.WantPopup()) != nullptr) {
        AddUIEvent("tooeasy", "");
    }
    if (popup == nullptr) {
        return;
    }
    popup->params.position = EOL_PROMPT_POSITION;
    popup->params.maxHeight = EOL_PROMPT_MAX_HEIGHT;
    popup->params.fullscreenBg = false;
    popup->params.offset = engine::Vec2();
    // On the screen's own layer: the continue button beside it still answers, and closes it on
    // the way to the next level.
    popup->params.buttonLayer = 0;
    // An opened popup deletes itself once closed: the pointer is forgotten from then on.
    popup->params.onClose = [this] { m_eolPopup = nullptr; };
    // Kept so that GoToNextLevel can close a prompt the player left open.
    m_eolPopup = popup->Open();
}

void GMGame::ContinueAfterEndOfLevel() {
    GoToNextLevel();
    AddUIEvent("eol", "next");
    if (ORV* app = ORV::Get()) {
        app->PlaySound(ADVANCE);
    }
}

// Clears away the end-of-level screen and prompt, then loads the next level of the pack or, after
// the last, opens the pack menu. In a pack of 30, index 28 leads to 29, while from 29 the test 30
// < 30 fails.
void GMGame::GoToNextLevel() {
    if (auto* screen = dynamic_cast<EOLNode*>(getChildByTag(EOL_SCREEN_TAG))) {
        screen->Close();
    }
    if (m_eolPopup != nullptr) {
        m_eolPopup->Close(false);
        // Cleared here as well, so nothing depends on when the popup calls onClose.
        m_eolPopup = nullptr;
    }
    if (m_pack != nullptr && _s_level_id + 1 < m_pack->GetNbLevels()) {
        ++_s_level_id;
        _SetState(GS_LOAD);
        return;
    }
    GMMainMenu::SetEntryPoint(GMMainMenu::SCREEN_PACKS, nullptr, -1);
    if (kzGame* game = kzGame::Get()) {
        game->SetGameModeId(GMMainMenu::MODE_ID);
    }
}

void GMGame::_LeaveGame() {
    // On the end-of-level screen nothing is stored: _CompleteLevel has removed the saved game, and
    // storing the solved board would bring it back.
    if (m_state == GS_PLAYING) {
        _SaveLevelState();
        if (SaveData::Main != nullptr) {
            SaveData::Main->SaveGame();
        }
    }
    GMMainMenu::SetEntryPoint(GMMainMenu::SCREEN_LEVELS, m_pack, _s_level_id);
    if (kzGame* game = kzGame::Get()) {
        game->SetGameModeId(GMMainMenu::MODE_ID);
    }
}

void GMGame::_CheckInput() {
    if (m_grid == nullptr || m_level == nullptr || !m_grid->isVisible()) {
        return;
    }
    // The frame of the release is included, so that its last cell is painted and the stroke can be
    // closed.
    if (m_input.held || m_input.released) {
        if (m_input.justPressed) {
            // The stroke gets the level before its first cell is painted.
            m_stroke.Begin(*m_level);
        }
        const CType type = m_input.typeToSet;
        // Painting a hidden kind of mark shows that kind again, or the player would set marks
        // without seeing them; CT_EMPTY brings back both kinds. Repeating this in each frame costs
        // little, as an unchanged flag returns at once.
        if (type == CT_EMPTY) {
            m_grid->SetRemoveIndicators(CT_NOT_LIGHT, false);
            m_grid->SetRemoveIndicators(CT_NOT_BLOCK, false);
        } else if (type == CT_NOT_LIGHT || type == CT_NOT_BLOCK) {
            m_grid->SetRemoveIndicators(type, false);
        }
        const bool changed = m_stroke.Paint(*m_level, m_input.cellToSet, m_input.hoveredCell, type);
        if (m_input.released) {
            // Moves go to the undo history only at the release, so one stroke is handed over as a
            // whole however many frames it took.
            m_undo.AddMoves(m_stroke.Finish(*m_level));
        }
        if (changed) {
            LevelChanged();
            if (ORV* app = ORV::Get()) {
                app->GetSounds().Play(SOUND_PLACE_ITEM);
            }
            return;
        }
    }
    // The undo message only calls m_undo.Clicked; the board and its helpers are brought up to date
    // from here.
    if (m_undo.PressedThisFrame()) {
        LevelChanged();
    }
}

void GMGame::_DEBUG_LoadLevel(std::unique_ptr<Level> level) {
    if (level == nullptr || m_grid == nullptr) {
        return;
    }
    // Same order as in _LoadLevel: whatever works on the old level lets go of it before the move
    // destroys it.
    m_tutorial.Stop();
    m_highlighter.Stop();
    m_grid->Unload();
    m_level = std::move(level);
    m_grid->Load(m_level.get());
    _LayoutWholeBoard();
    _PrepareNewGame();
}

// Returns true for a message dealt with here, including one that is deliberately ignored, and
// false for one it does not handle.
bool GMGame::UICallback(const std::string& message) {
    if (message == "kzgame:back") {
        _OnBack();
        return true;
    }
    if (message == "submenu") {
        AddUIEvent("submenu", "");
        m_inGameMenu.ToggleSubMenu();
        return true;
    }
    if (message == "submenu:resume") {
        m_inGameMenu.CloseSubMenu();
        return true;
    }
    if (message == "submenu:retry") {
        AddUIEvent("retry", "ask");
        kzUIPopup* popup = kzUIPopup::Create("retry");
        popup->params.text = kzLoc::GetText("retry");
        // Its buttons send "retry:yes" and "retry:no"; the back key answers no.
        popup->params.buttons = kzUIPopupButtons::YesNo;
        popup->params.backCloses = true;
        popup->Open();
        return true;
    }
    if (message == "retry:no") {
        AddUIEvent("retry", "no");
        return true;
    }
    if (message == "submenu:back_to_menu" || message == "eol:back_to_menu") {
        _LeaveGame();
        return true;
    }
    // These five act on the current level, so they share one check of the state before they are
    // carried out.
    if (message == "retry:yes" || message == "submenu:save_level_state" || message == "submenu:load_level_state" ||
        message == "undo" || message == "hint") {
        if (m_state != GS_PLAYING || m_level == nullptr) {
            // The level is over (or not started): nothing may change its board any more.
            return true;
        }
        return _HandlePlayMessage(message);
    }
    if (message.rfind("rateus:", 0) == 0) {
        // Built anew for each message, as in _OpenEndOfLevelPrompt; what has to last between the
        // two is in the save's rateUs record. The prefix is cut off first, so "rateus:abc" is
        // passed on as "abc".
        RateUs rate(SaveData::Main != nullptr ? &SaveData::Main->rateUs : nullptr);
        return rate.UICallback(message.substr(std::strlen("rateus:")), this);
    }
    if (message.rfind("zoom:", 0) == 0) {
        return false;
    }
    if (message == "share") {
        AddUIEvent("share", "");
        kzGame* game = kzGame::Get();
        const std::string text =
            (game != nullptr ? game->GetGameNameLocalized() : std::string()) + ". " + kzGenerics::ShareURL("");
        if (kzShare* share = kzShare::Get()) {
            share->Share(text, engine::Director::getInstance()->getRunningScene());
        }
        return true;
    }
    return false;
}

// The caller has made sure that play is under way and m_level is set, so neither is tested here.
bool GMGame::_HandlePlayMessage(const std::string& message) {
    if (message == "retry:yes") {
        AddUIEvent("retry", "yes");
        // The cells are cleared first, because _PrepareNewGame refreshes the board from the level
        // as it finds it.
        m_level->Reset();
        _PrepareNewGame();
        _AddLevelEvent(kzAnalytics::PE_FAIL);
        // Leaves play and enters the start state again, so the start animation is played over the
        // emptied board.
        _SetState(GS_START);
        m_inGameMenu.CloseSubMenu();
    } else if (message == "submenu:save_level_state") {
        AddUIEvent("save_level_state", "");
        SaveCheckpoint();
        m_inGameMenu.CloseSubMenu();
    } else if (message == "submenu:load_level_state") {
        // With an empty checkpoint, or one that cannot be restored, the submenu stays open.
        if (m_checkpoint.HasAtLeastOneCellSet()) {
            AddUIEvent("load_level_state", "");
            if (RestoreCheckpoint()) {
                m_inGameMenu.CloseSubMenu();
            }
        }
    } else if (message == "undo") {
        AddUIEvent("undo", "");
        // Only an undo that Clicked accepts is counted in the statistics; hints below follow the
        // same rule.
        if (m_undo.Clicked(m_level.get())) {
            m_stats.undos = SaveRanges::Increment(m_stats.undos);
        }
    } else if (message == "hint") {
        AddUIEvent("hint", "");
        if (m_hint.Clicked()) {
            m_stats.hints = SaveRanges::Increment(m_stats.hints);
        }
    }
    return true;
}

void GMGame::_OnBack() {
    const kzButtonLayerSelector* layers = kzButtonLayerSelector::Get();
    // A layer other than 0 means something above the game holds the buttons. Back then closes the
    // submenu, leaves the end-of-level screen or does nothing. The end-of-level prompt is opened
    // on layer 0, so it does not lead in here.
    if (layers != nullptr && layers->currentLayer != 0) {
        if (m_inGameMenu.IsSubMenuOpen()) {
            // A question asked from the submenu (retry) waits for its own buttons: the submenu
            // closes only when it is the popup on top.
            if (kzUIPopup::FindTopMostPopup() == m_inGameMenu.GetSubMenuPopup()) {
                m_inGameMenu.CloseSubMenu();
            }
        } else if (m_state == GS_EOL_SCREEN) {
            GMMainMenu::SetEntryPoint(GMMainMenu::SCREEN_LEVELS, m_pack, _s_level_id);
            if (kzGame* game = kzGame::Get()) {
                game->SetGameModeId(GMMainMenu::MODE_ID);
            }
        }
        return;
    }
    if (m_state == GS_EOL_SCREEN) {
        // Over the end-of-level screen the submenu's restart would run on a finished level.
        _LeaveGame();
        return;
    }
    // Back is ignored while the closing animation runs and when no level is loaded.
    if (m_state != GS_PLAYING && m_state != GS_START) {
        return;
    }
    // Here back offers to quit instead of opening the submenu.
    if (kzGame::_googleplay_instant.Get()) {
        if (kzUI* ui = kzUI::Get()) {
            ui->ShowQuitPopup();
        }
        return;
    }
    m_inGameMenu.OpenSubMenu();
}

void GMGame::_AddLevelEvent(kzAnalytics::PEType type) {
    if (kzAnalytics* analytics = kzAnalytics::Get(); analytics != nullptr && m_pack != nullptr) {
        // Levels are reported counting from one, as they are shown: index 0 is sent as "1".
        analytics->AddProgressionEvent(type, "level", m_pack->GetAnalyticsName(), std::to_string(_s_level_id + 1), 0);
    }
}

void GMGame::_AddPackEvent(kzAnalytics::PEType type) {
    // Tutorial levels send level events but no pack events.
    if (IsTutorial()) {
        return;
    }
    if (kzAnalytics* analytics = kzAnalytics::Get(); analytics != nullptr && m_pack != nullptr) {
        analytics->AddProgressionEvent(type, "pack", m_pack->GetAnalyticsName(), "", 0);
    }
}

void GMGame::AddUIEvent(const std::string& action, const std::string& detail) {
    if (kzAnalytics* analytics = kzAnalytics::Get()) {
        analytics->AddEvent(kzAnalytics::EventUI, kzAnalytics::ParamAction, action, kzAnalytics::ParamGeneric1, detail);
    }
}

void GMGame::OnResolutionChange() {
    if (Background* background = Background::Get()) {
        background->GenerateBackground(Background::BG_SIMPLE, 0);
    }
    // The background is redrawn even without a level; the board is laid out only when there is one
    // to measure.
    if (m_level != nullptr) {
        _LayoutWholeBoard();
    }
    if (auto* screen = dynamic_cast<EOLNode*>(getChildByTag(EOL_SCREEN_TAG))) {
        screen->Layout();
    }
}

void GMGame::OnEnterBackground() {
    // In the later states the level is finished and its saved game removed; storing it then would
    // make a solved board resumable.
    if (m_state == GS_PLAYING) {
        _SaveLevelState();
    }
}
