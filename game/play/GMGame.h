#pragma once

#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "game/model/Undo.h"
#include "game/play/EOLAnim.h"
#include "game/play/Highlighter.h"
#include "game/play/Hint.h"
#include "game/play/Instructions.h"
#include "game/play/InGameMenu.h"
#include "game/play/Input.h"
#include "game/play/LevelNumber.h"
#include "game/play/ShowErrors.h"
#include "game/play/Stroke.h"
#include "game/play/TooEasy.h"
#include "game/play/TopSection.h"
#include "game/play/Tutorial.h"
#include "game/play/TutorialHintShowErrors.h"
#include "game/progress/LevelState.h"
#include "game/progress/LevelStats.h"
#include "kzlib/core/kzFSM.h"
#include "kzlib/core/kzGameMode.h"
#include "kzlib/services/kzAnalytics.h"

class FullGrid;
class Level;
class Pack;
class kzUIPopup;

// The in-game mode (game mode 2): plays one level of one pack. It runs the game states (load,
// start, playing, level complete, end-of-level screen), watches the board for the end of the
// level with a second small machine, and records a completed level.
class GMGame : public kzGameMode {
public:
    enum GameState { GS_NONE = 0, GS_LOAD = 1, GS_START = 2, GS_PLAYING = 3, GS_LEVEL_COMPLETE = 4, GS_EOL_SCREEN = 7 };
    enum EOLState { EOL_INCOMPLETE = 0, EOL_FULL_WRONG = 1, EOL_ERRORS_SHOWN = 2, EOL_CORRECT = 3 };

    static constexpr int MODE_ID = 2;
    static constexpr float IGM_WARMUP_TIME = 0.5f;
    // A full but wrong board shows its errors after this...
    static constexpr float EOL_SHOW_ERRORS_DELAY = 1.5f;
    // ...and keeps them for at most this, unless it becomes correct.
    static constexpr float EOL_ERRORS_HOLD = 30.0f;
    // A correct board completes the level after this.
    static constexpr float EOL_COMPLETE_DELAY = 0.5f;
    static constexpr int EOL_SCREEN_TAG = 913246;
    // Above the board and the play screen's bars.
    static constexpr int EOL_SCREEN_Z = 90;
    // The prompts of the end-of-level screen sit at the bottom of the screen.
    static constexpr int EOL_PROMPT_POSITION = 2;
    // The end-of-level prompts' largest height, a share of the safe height: the room the
    // landscape column leaves below its continue button, which portrait leaves as well.
    static constexpr float EOL_PROMPT_MAX_HEIGHT = 0.22f;
    // The share of the safe area's smaller side kept free around the board.
    static constexpr float BOARD_MARGIN = 0.015f;

    static inline std::string _s_pack_id;
    static inline int _s_level_id = 0;
    static GMGame* Get() { return s_instance; }

    GMGame();
    ~GMGame() override;

    void Install() override;
    void Uninstall() override;
    void Update(float dt) override;
    bool UICallback(const std::string& message) override;
    void OnResolutionChange() override;
    void OnEnterBackground() override;
    std::string GetName() const override { return "GMGame"; }

    static void LoadGameWithLevel(const std::string& packId, int levelIndex);
    static void LoadTutorial();
    static bool IsTutorial();
    // "-level=PACK:INDEX" on the command line starts that level (a scripted session's way in);
    // false, and nothing done, without a well-formed one.
    static bool LoadLevelFromCommandLine();

    bool ShowIndicatorsHelp() const;
    void LevelChanged();
    void GoToNextLevel();
    // The end-of-level screen's continue button.
    void ContinueAfterEndOfLevel();
    // The player's checkpoint: saved from the board, and restored only onto the level it was
    // taken from. False when there is nothing that fits.
    void SaveCheckpoint();
    bool RestoreCheckpoint();
    void AddUIEvent(const std::string& action, const std::string& detail);

    int GetState() const { return m_state; }
    int GetEOLState() const { return m_eol.GetState(); }
    float GetEOLTime() const { return m_eol.GetTimeInState(); }
    FullGrid* GetGrid() const { return m_grid; }
    Level* GetLevel() const { return m_level.get(); }
    Pack* GetPack() const { return m_pack; }
    const LevelStats& GetStats() const { return m_stats; }
    const LevelState& GetCheckpoint() const { return m_checkpoint; }
    const engine::Rect& GetBoardRect() const { return m_boardRect; }
    ShowErrors& GetShowErrors() { return m_showErrors; }
    Hint& GetHint() { return m_hint; }
    Input& GetInput() { return m_input; }
    Undo& GetUndo() { return m_undo; }
    TopSection& GetTopSection() { return m_topSection; }
    LevelNumber& GetLevelNumber() { return m_levelNumber; }
    TutorialHintShowErrors& GetTutorialHintShowErrors() { return m_tutorialHintShowErrors; }
    TooEasy& GetTooEasy() { return m_tooEasy; }
    kzUIPopup* GetEndOfLevelPrompt() const { return m_eolPopup; }
    const Stroke& GetStroke() const { return m_stroke; }
    InGameMenu& GetInGameMenu() { return m_inGameMenu; }
    // The mode's own glows (the tutorial's), apart from the hint's.
    Highlighter& GetHighlighter() { return m_highlighter; }
    EOLAnim& GetEOLAnim() { return m_eolAnim; }
    int GetCompletedBefore() const { return m_completedBefore; }
    int GetCompletedAfter() const { return m_completedAfter; }

    void _SetState(int state);
    bool _LoadLevel(Pack* pack, int index);
    void _PrepareNewGame();
    void _SaveLevelState();
    void _LayoutWholeBoard();
    void _CheckInput();
    void _CheckForEOL(float dt);
    void _AddLevelEvent(kzAnalytics::PEType type);
    void _AddPackEvent(kzAnalytics::PEType type);
    void _LeaveGame();
    // The debug panels' level: played on the board in place of the current one, not saved.
    void _DEBUG_LoadLevel(std::unique_ptr<Level> level);

private:
    void _CompleteLevel();
    void _OnBack();
    // Messages that change the board or the checkpoint act only while the level is played.
    bool _HandlePlayMessage(const std::string& message);
    void _OpenEndOfLevelScreen();
    // The rate or too-easy prompt that comes with the end-of-level screen, when one is due.
    void _OpenEndOfLevelPrompt();
    void _ChangeEOLState(int state);
    // The level is all shown and the bar's buttons are in place: the board takes touches.
    bool _IsBoardReady() const;
    // On a tutorial level a refused cell is explained for the type the touch would have painted.
    bool _CanChangeCell(const Coords& cell, CType type);
    static int _CompletedTotal();

    Hint m_hint;
    Tutorial m_tutorial;
    InGameMenu m_inGameMenu;
    TooEasy m_tooEasy;
    kzUIPopup* m_eolPopup = nullptr;
    Undo m_undo;
    std::unique_ptr<Level> m_level;
    FullGrid* m_grid = nullptr;
    int m_completedBefore = 0;
    int m_completedAfter = 0;
    kzFSM<int> m_eol;
    int m_levelIndex = 0;
    Pack* m_pack = nullptr;
    int m_state = GS_NONE;
    LevelStats m_stats;
    engine::Rect m_boardRect;
    Input m_input;
    LevelState m_checkpoint;
    EOLAnim m_eolAnim;
    Highlighter m_highlighter;
    LevelNumber m_levelNumber;
    TopSection m_topSection;
    ShowErrors m_showErrors;
    TutorialHintShowErrors m_tutorialHintShowErrors;
    Stroke m_stroke;

    static inline GMGame* s_instance = nullptr;
};
