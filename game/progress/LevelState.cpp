/*
 * Copies a level's current cell types into a grid and writes them back only if the grid fits the
 * level's solution. SetFromLevel takes the copy and SendToLevel restores it. IsBoardOf applies the
 * same cell check to plain solution rows, so it needs no Level.
 */
#include "game/progress/LevelState.h"

#include "game/model/Cell.h"
#include "game/model/Level.h"

namespace {

// A snapshot matches a solution when every planet holds its own digit and every other cell
// a board letter; solutionAt(x, y) gives the solution type of a cell.
template <typename SolutionAt>
bool Matches(const LevelState& state, SolutionAt solutionAt) {
    for (int y = 0; y < state.GetHeight(); ++y) {
        for (int x = 0; x < state.GetWidth(); ++x) {
            const CType solution = solutionAt(x, y);
            const CType value = state.At(x, y);
            // The player's mistakes are allowed: where the solution has a light, a block or '?'
            // passes too, but a planet 3 must still read 3.
            if (Cell::IsPlanet(solution) ? value != solution : !LevelState::IsBoardLetter(value)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

int LevelState::MaxSide() const {
    return Level::MAX_SIDE;
}

bool LevelState::IsBoardLetter(CType t) {
    return t == CT_UNKNOWN || t == CT_EMPTY || t == CT_LIGHT || t == CT_BLOCK || t == CT_NOT_LIGHT ||
           t == CT_NOT_BLOCK;
}

void LevelState::Init(int width, int height) {
    kz2DArray<CType>::Init(width, height, CT_UNKNOWN);
}

void LevelState::Clear() {
    kz2DArray<CType>::Init(0, 0, CT_UNKNOWN);
}

void LevelState::SetFromLevel(const Level* level) {
    // A grid of the right size is reused, since the loops below overwrite every cell.
    if (GetWidth() != level->GetWidth() || GetHeight() != level->GetHeight()) {
        Init(level->GetWidth(), level->GetHeight());
    }
    for (int y = 0; y < GetHeight(); ++y) {
        for (int x = 0; x < GetWidth(); ++x) {
            At(x, y) = level->GetCell(x, y)->current;
        }
    }
}

void LevelState::SendToLevel(Level* level) {
    const bool sameSize = GetWidth() == level->GetWidth() && GetHeight() == level->GetHeight();
    if (!sameSize) {
        Clear();
    }
    // Planet digits on plain cells or letters that are no board type would break the level's
    // own rules, so such a snapshot restores nothing.
    const bool matches = sameSize && !IsEmpty() &&
                         Matches(*this, [level](int x, int y) { return level->GetCell(x, y)->solution; });
    for (Cell* cell : level->GetCells()) {
        if (matches) {
            cell->current = At(cell->x, cell->y);
        } else {
            // Planets take their digit from the solution, so the level is complete again whatever
            // the snapshot held.
            cell->current = cell->IsPlanet() ? cell->solution : CT_UNKNOWN;
        }
    }
}

bool LevelState::IsBoardOf(const std::vector<std::string>& rows) const {
    // Matches visits no cell of an empty snapshot and would return true, so emptiness must be
    // refused first.
    if (IsEmpty() || GetHeight() != static_cast<int>(rows.size())) {
        return false;
    }
    // Matches indexes the rows by the snapshot's x and y, so each row length must be checked
    // before it runs.
    for (const std::string& row : rows) {
        if (static_cast<int>(row.size()) != GetWidth()) {
            return false;
        }
    }
    return Matches(*this, [&rows](int x, int y) {
        return Cell::LetterToCellType(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]);
    });
}

bool LevelState::operator==(const LevelState& other) const {
    return kz2DArray<CType>::operator==(other);
}

bool LevelState::HasAtLeastOneCellSet() const {
    for (int y = 0; y < GetHeight(); ++y) {
        for (int x = 0; x < GetWidth(); ++x) {
            const CType t = At(x, y);
            // Planets are there from the start and do not count; a cell marked empty does, as it
            // differs from '?'.
            if (!Cell::IsPlanet(t) && t != CT_UNKNOWN) {
                return true;
            }
        }
    }
    return false;
}
