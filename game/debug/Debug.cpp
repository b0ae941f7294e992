/*
 * Gives developers shortcuts to game states that take long to reach by playing. OpenOverlay
 * registers the windows once, and their buttons then change the main save or the level on the
 * board directly. Completing is shared between both windows: an open level list takes precedence,
 * otherwise the level being played is filled in. Hint tests load a fixed level and either plant a
 * mistake in it or solve it up to the point where the wanted rule comes next. Changes to the board
 * are followed by a notification, so that what is shown matches the cells.
 */
#include "game/debug/Debug.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include <imgui.h>

#include "game/debug/SaveDataWindow.h"
#include "game/debug/TestkzUIPopup.h"
#include "game/menu/GMMainMenu.h"
#include "game/model/Level.h"
#include "game/model/Solver.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"
#include "game/play/Hint.h"
#include "game/progress/LevelStats.h"
#include "game/progress/Pack.h"
#include "game/progress/PackSave.h"
#include "game/progress/Packs.h"
#include "game/progress/SaveData.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/core/kzRandom.h"
#include "kzlib/debug/kzDebug.h"

namespace {

constexpr float MIN_LEVEL_TIME = 5;
// Added to the minimum, this gives the longest time, 720 s.
constexpr float LEVEL_TIME_SPAN = 715;
// An exclusive bound, used as a modulus: the largest number of hints is 8.
constexpr unsigned MAX_HINTS = 9;

// Breaks the one-light-one-block rule of its columns on purpose: a playground for error hints.
const char* const ERROR_HINT_LEVEL = "*..X X..* 2*X. ..X*";

// The level of each solver rule that reaches it; others take the large one.
const char* RuleLevel(int rule) {
    // Takes the rule number, not the hint kind: kind 16 less 9 is rule 7 and loads the first level
    // here. Rule 0 has no case and gets the large level. A replacement level must still lead the
    // solver to its rule, or _SolveUntilStep ends without finding it.
    switch (rule) {
        case 7:
        case 12: return "7*..X *X... X..*. ..*X4 .0X.*";
        case 8: return "*..X X..* 2*X. .X*5";
        case 9: return "X...* 7.*.X .*X.. .X2*1 *1.X.";
        case 11: return ".*X.. .X.*. *..5X X2..* 2.*X.";
        case 15: return "4.X.*... *.8..X.. .X*83.0. ...*..X. ...X...* 6.....*X X*.1.4.. 0...X*..";
        case 16:
            return "...0X*8... ...X..*..1 0X.4..6.*1 ...*83..X. ....*...1X .*X3...4.. X.*......8 *.....X... "
                   ".....X2*.. ..3....X.*";
        default:
            return ".........4X* ..X7....*... ...*....X.4. X7.......*.. 7*.5..0.0..X *..1.0X..... ....*X...3.. "
                   "....X..2..*. ...X2*8..... ..7...*X...0 3X*......... ...0.36*1X..";
    }
}

// Cells an error-hint kind sets on the error level: (x, y, type) pairs, with its log text.
struct ErrorHint {
    const char* log;
    std::vector<std::tuple<int, int, CType>> cells;
};

// The kind is the index, unchecked here; _PrepareHint only passes 0 to 8. The list has nine
// entries to match NON_SOLVE_ALGO_HINT, so adding one means raising that constant too, which
// shifts the kinds of the solver rules.
const ErrorHint& ErrorHintOf(int kind) {
    static const std::vector<ErrorHint> hints = {
        {"two lights in rc", {{0, 0, CT_LIGHT}, {1, 0, CT_LIGHT}}},
        {"two blocks in rc", {{0, 0, CT_BLOCK}, {1, 0, CT_BLOCK}}},
        {"badlyllitrc_should", {{1, 2, CT_BLOCK}, {2, 2, CT_LIGHT}}},
        {"badlyllitrc_shouldnot", {{0, 0, CT_BLOCK}, {0, 1, CT_LIGHT}}},
        {"invalid light", {{1, 0, CT_LIGHT}}},
        {"invalid block", {{1, 0, CT_BLOCK}}},
        {"invalid empty", {{0, 0, CT_EMPTY}}},
        {"invalid nolight", {{0, 0, CT_NOT_LIGHT}}},
        {"invalid noblock", {{3, 0, CT_NOT_BLOCK}}},
    };
    return hints[static_cast<size_t>(kind)];
}

// The hint search's choice of rule, without showing anything.
struct HintSearch : Hint {
    using Hint::_HintAlgo;
};

// Needs Packs to exist, which _MiscUI checks before it draws its buttons. A count of -1 is passed
// on and means the whole pack.
void CompleteClassicPack(int index, int count) { DEBUG_CompletePack(Packs::Get()->GetClassicPack(index), count, false); }

}  // namespace

// Goes through AddCompletedLevel, as the save's own way to record a level, rather than writing
// statistics into the pack. A count other than -1 is used as given, so the caller keeps it within
// the pack.
void DEBUG_CompletePack(Pack* pack, int count, bool noHints) {
    if (pack == nullptr || SaveData::Main == nullptr) {
        return;
    }
    const int levels = count == -1 ? pack->GetNbLevels() : count;
    for (int i = 0; i < levels; ++i) {
        if (SaveData::Main->GetPackSave(pack)->IsLevelCompleted(i)) {
            continue;
        }
        LevelStats stats;
        // The low 16 bits become a fraction from 0 to 1 with both ends included: 0 gives 5 s,
        // 65535 gives 5 + 715 = 720 s.
        stats.time += MIN_LEVEL_TIME + LEVEL_TIME_SPAN * static_cast<float>(kzRandom::Global->ExtractNumber() & 0xffff) / 65535;
        if (!noHints) {
            stats.hints += static_cast<int>(kzRandom::Global->ExtractNumber() % MAX_HINTS);
        }
        SaveData::Main->AddCompletedLevel(pack, i, stats);
    }
}

void Debug::OpenOverlay() {
    kzDebug* debug = kzDebug::Get();
    kzGame* game = kzGame::Get();
    if (debug == nullptr || game == nullptr) {
        kzLogError("Debug: no application to open the overlay in");
        return;
    }
    // The registry itself tells whether this ran before: Install adds "MiscUI", so a later call
    // skips the setup and just enables the overlay. Renaming that window means changing the name
    // here too.
    const std::vector<kzDebug::CustomDebug>& registry = debug->GetRegistry();
    const bool registered = std::any_of(registry.begin(), registry.end(),
                                        [](const kzDebug::CustomDebug& window) { return window.name == "MiscUI"; });
    // One manager for the application: it is never uninstalled while the run lasts.
    static std::unique_ptr<Debug> manager;
    if (!registered) {
        // The game gets a plain pointer and the window callbacks capture the same object, so the
        // static owner has to outlive them.
        manager = std::make_unique<Debug>();
        game->AddManager(manager.get());
        manager->Install();
        debug->AddDebug("SaveData", &SaveDataWindow::Draw, "Game", true);
    }
    debug->SetImGuiEnabled(true);
}

// Both callbacks hold this object's address, so it must stay alive as long as the windows are
// registered.
void Debug::Install() {
    kzManager::Install();
    kzDebug* debug = kzDebug::Get();
    if (debug == nullptr) {
        return;
    }
    debug->AddDebug("MiscUI", [this]() { _MiscUI(); }, "Game", true);
    debug->AddDebug("Level", [this]() { _LevelUI(); }, "Game", true);
}

void Debug::Update(float) {}

// The presets add to each other: levels completed by an earlier press stay completed.
void Debug::_MiscUI() {
    Packs* packs = Packs::Get();
    if (packs == nullptr) {
        ImGui::TextUnformatted("Not available");
        return;
    }
    if (ImGui::Button("Create progression at 4")) {
        CompleteClassicPack(0, 4);
    }
    if (ImGui::Button("Create progression at 48/50")) {
        CompleteClassicPack(0, 48);
    }
    if (ImGui::Button("Create progression at 74/75")) {
        // Pack 1 is left out of the loop because it gets just its first four levels below.
        for (int pack : {0, 2, 3, 4}) {
            CompleteClassicPack(pack, -1);
        }
        CompleteClassicPack(1, 4);
    }
    if (ImGui::Button("Create progression at all packs except 2 in last page")) {
        // The bound is inclusive: with 10 classic packs, indexes 0 to 6 are completed and the last
        // three are left as they were.
        for (int pack = 0; pack <= packs->GetNbClassicPacks() - 4; ++pack) {
            CompleteClassicPack(pack, -1);
        }
    }
    ImGui::Separator();
    if (_OpenPack() != nullptr && ImGui::Button("Complete open pack")) {
        _PrepareEOLOrCompletePack();
    }
    if (ImGui::Button("Popup test mode") && kzGame::Get() != nullptr) {
        kzGame::Get()->SetGameModeId(TestkzUIPopup::MODE_ID);
    }
}

// The check at the top covers the whole window, so the buttons can use the game mode and its level
// without testing again.
void Debug::_LevelUI() {
    if (GMGame::Get() == nullptr || GMGame::Get()->GetLevel() == nullptr) {
        ImGui::TextUnformatted("Must be in game");
        return;
    }
    if (ImGui::Button("Complete Level (Correct)")) {
        // Has to be set before the call, which reads it to choose between a full solution and one
        // with a light missing. The value stays until another button changes it.
        _completeMode = 1;
        _PrepareEOLOrCompletePack();
    }
    ImGui::Separator();
    if (ImGui::Button("Complete Level (Except one cell)")) {
        _completeMode = 0;
        _PrepareEOLOrCompletePack();
    }
    if (ImGui::Button("Solve One Step")) {
        _SolveOneStep();
        GMGame::Get()->LevelChanged();
    }
    ImGui::Separator();
}

// The cast yields null for any other game mode, and for no mode at all, so a running level never
// counts as an open pack.
Pack* Debug::_OpenPack() {
    kzGame* game = kzGame::Get();
    const auto* menu = game != nullptr ? dynamic_cast<const GMMainMenu*>(game->GetGameMode()) : nullptr;
    if (menu == nullptr || menu->GetOpenedScreen() != GMMainMenu::SCREEN_LEVELS) {
        return nullptr;
    }
    return GMMainMenu::_relevent_pack;
}

// The caller makes sure that the pack and the main save exist. With levels 0 and 1 done out of
// five, level 2 stays open while 3 and 4 are completed with default statistics. A second press
// skips level 2 again and changes nothing.
void Debug::_CompleteOpenPackButOne(Pack* pack) {
    bool leftOne = false;
    for (int i = 0; i < pack->GetNbLevels(); ++i) {
        if (SaveData::Main->GetPackSave(pack)->IsLevelCompleted(i)) {
            continue;
        }
        if (!leftOne) {
            leftOne = true;
            continue;
        }
        LevelStats stats;
        SaveData::Main->AddCompletedLevel(pack, i, stats);
    }
}

void Debug::_PrepareEOLOrCompletePack() {
    if (Pack* pack = _OpenPack(); pack != nullptr && SaveData::Main != nullptr) {
        _CompleteOpenPackButOne(pack);
        return;
    }
    GMGame* mode = GMGame::Get();
    if (mode == nullptr || mode->GetLevel() == nullptr) {
        return;
    }
    kzLog("Debug", "%s", _completeMode == 1 ? "AllSet, Correct" : "AllSet But One");
    // Starting as true in mode 1 means no light is held back; in mode 0 the first light met turns
    // it true, and the later ones are set normally.
    bool leftOne = _completeMode == 1;
    for (Cell* cell : mode->GetLevel()->GetCells()) {
        cell->current = cell->solution;
        if (!leftOne && cell->solution == CT_LIGHT) {
            // Unknown rather than a wrong type: the board is unfinished there, not mistaken.
            cell->current = CT_UNKNOWN;
            leftOne = true;
        }
    }
    if (FullGrid* grid = mode->GetGrid()) {
        grid->LevelChanged(true);
    }
}

// Changes the cells only; _LevelUI tells the game mode afterwards.
void Debug::_SolveOneStep() {
    GMGame* mode = GMGame::Get();
    if (mode == nullptr || mode->GetLevel() == nullptr) {
        return;
    }
    Solver solver(mode->GetLevel());
    const std::vector<SolveStep> steps = solver.SolveOne(ANY_ALGO);
    if (steps.empty()) {
        kzLogError("could not resolve level");
    }
    mode->GetLevel()->Apply(steps);
}

// Kinds 0 to 8 become a negative rule and plant an error; kind 9 is rule 0. Negative kinds are
// turned away here, which keeps the error table's index valid.
void Debug::_PrepareHint(int kind) {
    GMGame* mode = GMGame::Get();
    if (mode == nullptr || kind < 0) {
        return;
    }
    // Comes before the load, so that no hint for the old level is left over the new one.
    mode->GetHint().Show(false, HINT_BUTTON, nullptr);
    const int rule = kind - NON_SOLVE_ALGO_HINT;
    mode->_DEBUG_LoadLevel(std::make_unique<Level>(rule < 0 ? ERROR_HINT_LEVEL : RuleLevel(rule), true));
    // Fetched again because ownership of the new level went to the game mode.
    Level* level = mode->GetLevel();
    if (level == nullptr) {
        return;
    }
    if (rule < 0) {
        const ErrorHint& hint = ErrorHintOf(kind);
        kzLog("Debug", "%s", hint.log);
        for (const auto& [x, y, type] : hint.cells) {
            if (Cell* cell = level->GetCell(x, y)) {
                cell->current = type;
            }
        }
    } else {
        kzLog("Debug", "SolveAlgo: %d", rule);
        // These rules have no search to run: the level is loaded and stays at its start.
        if (rule == 2 || rule == 3) {
            kzLog("Debug", "No Hint for This Algo, next");
        } else if (rule == 13) {
            kzLog("Debug", "Cannot find this algo used anywhere");
        } else {
            _SolveUntilStep(*level, static_cast<SolveAlgo>(rule));
        }
    }
    mode->OnResolutionChange();
    if (FullGrid* grid = mode->GetGrid()) {
        grid->LevelChanged(true);
    }
}

// Each turn asks the hint search which rule it would use now. On a match it returns before that
// step is applied, leaving the board where the hint is due; otherwise it applies one solver step
// and asks again.
void Debug::_SolveUntilStep(Level& level, SolveAlgo rule) {
    level.Reset();
    Solver solver(&level);
    // The search reports what it would highlight through these callbacks; empty ones leave just
    // its returned rule.
    const auto noCell = [](Coords, HLMode, CType) {};
    const auto noRC = [](RC&, HLMode) {};
    const auto noText = [](const char*, RC*, CType) {};
    for (;;) {
        int lights = 0;
        int blocks = 0;
        if (level.IsCorrect(lights, blocks)) {
            kzLogError("level is solved and we didn't find algo");
        }
        // Repeated each turn because the steps applied at the end of the last one changed the
        // level.
        level.ComputeRaysLocations();
        if (HintSearch::_HintAlgo(&level, noCell, noRC, noText) == rule) {
            return;
        }
        const std::vector<SolveStep> steps = solver.SolveOne(ANY_ALGO);
        if (steps.empty()) {
            kzLogError("could not resolve level");
            return;
        }
        level.Apply(steps);
    }
}
