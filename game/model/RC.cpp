/*
 * Holds a line's cells as raw pointers and answers questions about them. The ownsCells flag
 * decides whether destruction and move assignment delete those cells, and a move hands that duty
 * to the target. Judging the planets is left to the header's templates, which reach the cells
 * through a lambda.
 */
#include "game/model/RC.h"

#include <utility>

#include "kzlib/core/kzLog.h"

RC::RC(char kind_, int index_, std::vector<Cell*> cells_, bool ownsCells_)
    : kind(kind_), index(index_), cells(std::move(cells_)), ownsCells(ownsCells_) {
    // A wrong kind is logged but kept, and IsRow then treats the line as a column.
    if (kind != 'R' && kind != 'C') {
        kzLogError("invalid param");
    }
}

RC::~RC() { _Release(); }

RC::RC(RC&& other) noexcept
    : kind(other.kind), index(other.index), cells(std::move(other.cells)), ownsCells(other.ownsCells) {
    // The source gives up both pointers and flag, or its destructor would delete cells that now
    // belong here.
    other.cells.clear();
    other.ownsCells = false;
}

RC& RC::operator=(RC&& other) noexcept {
    if (this != &other) {
        // Owned cells go before their pointers are overwritten, else they would leak; the self
        // test keeps a line from deleting its own cells.
        _Release();
        kind = other.kind;
        index = other.index;
        cells = std::move(other.cells);
        ownsCells = other.ownsCells;
        other.cells.clear();
        other.ownsCells = false;
    }
    return *this;
}

void RC::_Release() {
    if (ownsCells) {
        for (Cell* cell : cells) {
            delete cell;
        }
    }
    cells.clear();
}

int RC::Count(CType t) const {
    int count = 0;
    for (const Cell* cell : cells) {
        count += cell->current == t ? 1 : 0;
    }
    return count;
}

std::vector<Cell*> RC::GetDoubles() const {
    std::vector<Cell*> lights;
    std::vector<Cell*> blocks;
    for (Cell* cell : cells) {
        if (cell->current == CT_LIGHT) {
            lights.push_back(cell);
        } else if (cell->current == CT_BLOCK) {
            blocks.push_back(cell);
        }
    }
    std::vector<Cell*> doubles;
    // One light and two blocks give just the two blocks; two lights and two blocks give four
    // cells.
    if (lights.size() >= 2) {
        doubles = lights;
    }
    if (blocks.size() >= 2) {
        doubles.insert(doubles.end(), blocks.begin(), blocks.end());
    }
    return doubles;
}

Cell* RC::GetIncoherentPlanet() const {
    // A broken precondition is logged, and the judgement still runs.
    if (Count(CT_LIGHT) > 1) {
        kzLogError("preconditions are not respected for light count");
    }
    if (Count(CT_BLOCK) > 1) {
        kzLogError("preconditions are not respected for light count");
    }
    const int found = FindIncoherentPlanet(static_cast<int>(cells.size()), IsRow(),
                                           [this](int i) -> const Cell& { return *cells[i]; });
    return found < 0 ? nullptr : cells[found];
}

Cell* RC::_IsIncoherent(int planetIndex, int step, Direction d) const {
    const bool wrong = _SideIsWrong(static_cast<int>(cells.size()), planetIndex, step, d,
                                    [this](int i) -> const Cell& { return *cells[i]; });
    return wrong ? cells[planetIndex] : nullptr;
}

RC RC::Copy() const {
    std::vector<Cell*> copies;
    copies.reserve(cells.size());
    for (const Cell* cell : cells) {
        copies.push_back(new Cell(cell->x, cell->y, cell->current));
    }
    // The true flag makes the new line delete these cells in its destructor.
    return RC(kind, index, std::move(copies), true);
}
