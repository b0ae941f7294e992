#pragma once

#include <string>
#include <vector>

#include "game/model/CType.h"
#include "game/model/Cell.h"
#include "game/model/Direction.h"
#include "game/model/RC.h"
#include "game/model/SolveStep.h"
#include "kzlib/core/kz2DArray.h"

// The puzzle being played: the grid of cells built from a cells string (rows top to bottom
// joined by single spaces, one letter per cell), its rows then columns, the rays and the
// correctness test. Cells never move while the level lives, so pointers to them stay valid
// until the next Init.
class Level {
public:
    // The longest side a level may have, in packs and in saved boards alike. The game's own
    // levels stop at 12; the hint's search grows with the cube of the side or faster, and this
    // keeps the first hint on any board well under a millisecond (bench_solver).
    static constexpr int MAX_SIDE = 16;

    Level() = default;
    explicit Level(const std::vector<std::string>& rows);
    Level(const std::string& cellsString, bool reset);
    ~Level() = default;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // Builds the level from its row strings; with reset every cell that is no planet shows
    // '?'. No rows, an empty row or rows of unequal length leave the level empty and give false.
    bool Init(const std::vector<std::string>& rows, bool reset);
    bool Init(const std::string& cellsString, bool reset);
    static void CreateLevelDefFromCellsString(const std::string& cellsString, std::vector<std::string>& rows);

    std::string GetCellsString() const;
    void Reset();
    // Combines each step's type into its cell, in order.
    void Apply(const std::vector<SolveStep>& steps);
    void ComputeRaysLocations();

    // From the neighbour in d to the edge of the grid, nearest first.
    std::vector<Cell*> GetNeighborsInDirection(const Cell& cell, Direction d) const;
    // The adjacent cell in d, or null at the edge: walks without building a list.
    Cell* GetNeighbor(const Cell& cell, Direction d) const;

    // True when the placed lights and blocks are exactly those of the solution.
    bool IsCorrect(int& lights, int& blocks) const;
    bool HasAtLeastOneCellSet() const;
    int GetRowState(int) const { return 0; }
    int GetColState(int) const { return 0; }
    // The cell's row for left and right, its column for up and down.
    RC& GetRC(const Cell& cell, Direction d);
    void Term();

    int GetWidth() const { return m_grid.GetWidth(); }
    int GetHeight() const { return m_grid.GetHeight(); }
    // Null outside the grid.
    Cell* GetCell(int x, int y) const { return m_grid.IsInside(x, y) ? m_grid.At(x, y) : nullptr; }
    Cell* GetCell(const Coords& coords) const { return GetCell(coords.x, coords.y); }
    // Every cell in row order.
    const std::vector<Cell*>& GetCells() const { return m_cells; }
    // Rows 0 to height - 1, then columns: column x is element height + x.
    std::vector<RC>& GetRCs() { return m_rcs; }
    const std::vector<RC>& GetRCs() const { return m_rcs; }

private:
    void _Clear();

    kz2DArray<Cell*> m_grid;
    std::vector<Cell> m_storage;
    std::vector<Cell*> m_cells;
    std::vector<RC> m_rcs;
};
