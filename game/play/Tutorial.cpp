#include "game/play/Tutorial.h"

#include <algorithm>

#include "game/model/Cell.h"
#include "game/model/Level.h"
#include "game/play/Input.h"

namespace {

// Levels 0 and 1 teach the lights alone.
constexpr int LIGHT_ONLY_LEVELS = 2;
constexpr int LIGHT_AND_BLOCK = 2;
constexpr int MENU_ALONE_LEVELS = 4;

}  // namespace

bool Tutorial::IsTutorialLevel(const std::string& packId, int level) { return packId == PACK_ID && level >= 0 && level < LEVELS; }

int Tutorial::GetInputActiveItems(const std::string& packId, int level) {
    if (!IsTutorialLevel(packId, level)) {
        return -1;
    }
    return level < LIGHT_ONLY_LEVELS ? 1 : LIGHT_AND_BLOCK;
}

int Tutorial::GetInGameMenuState(const std::string& packId, int level) {
    return IsTutorialLevel(packId, level) && level < MENU_ALONE_LEVELS ? MENU_BUTTON_ONLY : MENU_ALL_BUTTONS;
}

const std::vector<Coords>& Tutorial::CellsToSet(int level) {
    static const std::vector<Coords> CELLS[LEVELS] = {
        {{1, 0}},
        {{1, 1}, {3, 0}},
        {{0, 1}, {1, 0}, {2, 3}, {3, 2}},
        {{1, 0}, {3, 1}, {2, 2}, {0, 3}},
        {{3, 0}, {0, 1}, {2, 1}, {1, 2}, {3, 2}, {0, 3}},
    };
    static const std::vector<Coords> NONE;
    return level >= 0 && level < LEVELS ? CELLS[level] : NONE;
}

void Tutorial::Init(const std::string& packId, int level) {
    m_packId = packId;
    m_level = level;
    const bool tutorial = IsTutorialLevel(packId, level);
    m_cellsToSet = tutorial ? CellsToSet(level) : std::vector<Coords>();
    m_onlyListedCells = tutorial && level == 0;
}

void Tutorial::Start(Level* level, Input& input) {
    m_running = IsTutorialLevel(m_packId, m_level);
    if (level == nullptr || m_cellsToSet.empty()) {
        return;
    }
    for (Cell* cell : level->GetCells()) {
        const bool toSet = std::find(m_cellsToSet.begin(), m_cellsToSet.end(), cell->GetCoords()) != m_cellsToSet.end();
        cell->current = toSet || cell->solution == CT_EMPTY ? CT_UNKNOWN : cell->solution;
    }
    input.LevelChanged(level);
}

void Tutorial::Stop() { m_running = false; }

bool Tutorial::IsCellModifiable(const Coords& cell) const {
    return !m_onlyListedCells || std::find(m_cellsToSet.begin(), m_cellsToSet.end(), cell) != m_cellsToSet.end();
}

void Tutorial::PressedInvalidCell(const Coords&, int) {}
