#include "game/debug/Debug.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <imgui.h>

#include "game/debug/SaveDataWindow.h"
#include "game/debug/TestkzUIPopup.h"
#include "game/model/Level.h"
#include "game/model/Solver.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"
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
constexpr float LEVEL_TIME_SPAN = 715;
constexpr unsigned MAX_HINTS = 9;

void CompleteClassicPack(int index, int count) { DEBUG_CompletePack(Packs::Get()->GetClassicPack(index), count, false); }

}  // namespace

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
    const std::vector<kzDebug::CustomDebug>& registry = debug->GetRegistry();
    const bool registered = std::any_of(registry.begin(), registry.end(),
                                        [](const kzDebug::CustomDebug& window) { return window.name == "MiscUI"; });
    // One manager for the application: it is never uninstalled while the run lasts.
    static std::unique_ptr<Debug> manager;
    if (!registered) {
        manager = std::make_unique<Debug>();
        game->AddManager(manager.get());
        manager->Install();
        debug->AddDebug("SaveData", &SaveDataWindow::Draw, "Game", true);
    }
    debug->SetImGuiEnabled(true);
}

void Debug::Install() {
    kzManager::Install();
    kzDebug* debug = kzDebug::Get();
    if (debug == nullptr) {
        return;
    }
    debug->AddDebug("MiscUI", &Debug::_MiscUI, "Game", true);
    debug->AddDebug("Level", [this]() { _LevelUI(); }, "Game", true);
}

void Debug::Update(float) {}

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
        for (int pack : {0, 2, 3, 4}) {
            CompleteClassicPack(pack, -1);
        }
        CompleteClassicPack(1, 4);
    }
    if (ImGui::Button("Create progression at all packs except 2 in last page")) {
        for (int pack = 0; pack <= packs->GetNbClassicPacks() - 4; ++pack) {
            CompleteClassicPack(pack, -1);
        }
    }
    ImGui::Separator();
    if (ImGui::Button("Popup test mode") && kzGame::Get() != nullptr) {
        kzGame::Get()->SetGameModeId(TestkzUIPopup::MODE_ID);
    }
}

void Debug::_LevelUI() {
    if (GMGame::Get() == nullptr || GMGame::Get()->GetLevel() == nullptr) {
        ImGui::TextUnformatted("Must be in game");
        return;
    }
    if (ImGui::Button("Complete Level (Correct)")) {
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

void Debug::_PrepareEOLOrCompletePack() {
    GMGame* mode = GMGame::Get();
    if (mode == nullptr || mode->GetLevel() == nullptr) {
        return;
    }
    kzLog("Debug", "%s", _completeMode == 1 ? "AllSet, Correct" : "AllSet But One");
    bool leftOne = _completeMode == 1;
    for (Cell* cell : mode->GetLevel()->GetCells()) {
        cell->current = cell->solution;
        if (!leftOne && cell->solution == CT_LIGHT) {
            cell->current = CT_UNKNOWN;
            leftOne = true;
        }
    }
    if (FullGrid* grid = mode->GetGrid()) {
        grid->LevelChanged(true);
    }
}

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
