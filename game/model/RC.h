#pragma once

#include <cstdint>
#include <vector>

#include "game/model/CType.h"
#include "game/model/Cell.h"
#include "game/model/Direction.h"

// One row ('R', cells left to right) or column ('C', cells top to bottom) of a level.
// "Low" is towards index 0 (left, up), "high" the other way. Move-only, since a copy made by
// Copy owns its cells.
class RC {
public:
    RC(char kind, int index, std::vector<Cell*> cells, bool ownsCells);
    ~RC();
    RC(RC&& other) noexcept;
    RC& operator=(RC&& other) noexcept;
    RC(const RC&) = delete;
    RC& operator=(const RC&) = delete;

    bool IsRow() const { return kind == 'R'; }
    Direction LowSide() const { return IsRow() ? DIR_LEFT : DIR_UP; }
    Direction HighSide() const { return IsRow() ? DIR_RIGHT : DIR_DOWN; }

    int Count(CType t) const;
    // The doubled pieces: the lights when there are two or more, then the blocks when there
    // are two or more as well; else the blocks when there are two or more.
    std::vector<Cell*> GetDoubles() const;
    // The first planet whose low or high side disagrees with the lights visible along this
    // line; '?', marks and '.' count as empty.
    Cell* GetIncoherentPlanet() const;
    // The one-side test of GetIncoherentPlanet, walking by step (+1 or -1) and judging side d.
    Cell* _IsIncoherent(int planetIndex, int step, Direction d) const;
    // A line of new cells made from this line's current types, owning them.
    RC Copy() const;

    // The same judgement over any sequence of cells laid out like a line of kind isRow, so
    // trial placements can run on scratch cells; the index of the planet or -1.
    template <typename CellAt>
    static int FindIncoherentPlanet(int count, bool isRow, const CellAt& cellAt);

    char kind;
    std::int32_t index;
    std::vector<Cell*> cells;
    bool ownsCells;

private:
    template <typename CellAt>
    static bool _SideIsWrong(int count, int planetIndex, int step, Direction d, const CellAt& cellAt);
    void _Release();
};

template <typename CellAt>
bool RC::_SideIsWrong(int count, int planetIndex, int step, Direction d, const CellAt& cellAt) {
    const Cell& planet = cellAt(planetIndex);
    for (int i = planetIndex + step; i >= 0 && i < count; i += step) {
        const Cell& cell = cellAt(i);
        if (cell.current == CT_LIGHT) {
            return !planet.IsLit(d);
        }
        if (cell.current == CT_BLOCK || cell.IsPlanet()) {
            break;
        }
    }
    return planet.IsLit(d);
}

template <typename CellAt>
int RC::FindIncoherentPlanet(int count, bool isRow, const CellAt& cellAt) {
    const Direction low = isRow ? DIR_LEFT : DIR_UP;
    const Direction high = isRow ? DIR_RIGHT : DIR_DOWN;
    for (int i = 0; i < count; ++i) {
        if (!cellAt(i).IsPlanet()) {
            continue;
        }
        if (_SideIsWrong(count, i, -1, low, cellAt) || _SideIsWrong(count, i, +1, high, cellAt)) {
            return i;
        }
    }
    return -1;
}
