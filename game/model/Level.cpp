/*
 * Builds a board from text rows, turns it back into text, applies solver steps, traces the light
 * and compares the board with its solution. Init creates the cells in m_storage, while m_cells,
 * m_grid and the lines in m_rcs only point to them, so a new Init or Term invalidates cell
 * pointers taken earlier. ComputeRaysLocations works from the current types and has to run again
 * after they change.
 */
#include "game/model/Level.h"

#include "kzlib/core/kzLog.h"

Level::Level(const std::vector<std::string>& rows) { Init(rows, true); }

Level::Level(const std::string& cellsString, bool reset) { Init(cellsString, reset); }

// The containers that point to cells are emptied before the storage that owns them.
void Level::_Clear() {
    m_rcs.clear();
    m_cells.clear();
    m_storage.clear();
}

// Rows that are missing or unequal leave an empty level with a 0 by 0 grid. With reset, cells
// other than planets start as '?' while their solution keeps the letter.
bool Level::Init(const std::vector<std::string>& rows, bool reset) {
    _Clear();
    m_grid.Init(0, 0, nullptr);
    if (rows.empty() || rows[0].empty()) {
        kzLogError("invalid level: no cells");
        return false;
    }
    const size_t width = rows[0].size();
    for (const std::string& row : rows) {
        if (row.size() != width) {
            kzLogError("invalid level: rows of unequal length");
            return false;
        }
    }
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(rows.size());
    m_grid.Init(w, h, nullptr);
    // Reserved once, so the cells keep their addresses.
    m_storage.reserve(width * rows.size());
    m_cells.reserve(width * rows.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            m_storage.emplace_back(x, y, Cell::LetterToCellType(rows[y][x]));
            Cell* cell = &m_storage.back();
            if (reset && !cell->IsPlanet()) {
                cell->current = CT_UNKNOWN;
            }
            m_cells.push_back(cell);
            m_grid.At(x, y) = cell;
        }
    }
    // Rows come first and columns after them, and GetRC depends on it: in a level 4 wide and 3
    // high, column 2 is at 3 + 2 = 5.
    m_rcs.reserve(static_cast<size_t>(w + h));
    for (int y = 0; y < h; ++y) {
        std::vector<Cell*> line(m_cells.begin() + y * w, m_cells.begin() + (y + 1) * w);
        m_rcs.emplace_back('R', y, std::move(line), false);
    }
    for (int x = 0; x < w; ++x) {
        std::vector<Cell*> line;
        line.reserve(static_cast<size_t>(h));
        for (int y = 0; y < h; ++y) {
            line.push_back(m_grid.At(x, y));
        }
        m_rcs.emplace_back('C', x, std::move(line), false);
    }
    return true;
}

bool Level::Init(const std::string& cellsString, bool reset) {
    std::vector<std::string> rows;
    CreateLevelDefFromCellsString(cellsString, rows);
    return Init(rows, reset);
}

// "1.* .X." gives the rows "1.*" and ".X.". Two spaces in a row give an empty row, which Init then
// rejects.
void Level::CreateLevelDefFromCellsString(const std::string& cellsString, std::vector<std::string>& rows) {
    rows.clear();
    size_t start = 0;
    for (size_t space = cellsString.find(' '); space != std::string::npos; space = cellsString.find(' ', start)) {
        rows.push_back(cellsString.substr(start, space - start));
        start = space + 1;
    }
    rows.push_back(cellsString.substr(start));
}

std::string Level::GetCellsString() const {
    std::string text;
    const size_t width = static_cast<size_t>(GetWidth());
    for (size_t i = 0; i < m_cells.size(); ++i) {
        // An empty level does not enter the loop, so there is no division by a width of 0.
        if (i > 0 && i % width == 0) {
            text += ' ';
        }
        text += static_cast<char>(m_cells[i]->current);
    }
    return text;
}

void Level::Reset() {
    for (Cell* cell : m_cells) {
        if (!cell->IsPlanet()) {
            cell->current = CT_UNKNOWN;
        }
    }
}

// Steps merge with what a cell holds, so 'l' followed by 'b' leaves '.'. A contradictory step
// leaves its cell unchanged, and the remaining steps still run.
void Level::Apply(const std::vector<SolveStep>& steps) {
    for (const SolveStep& step : steps) {
        Cell* cell = GetCell(step.coords);
        if (cell == nullptr) {
            kzLogError("step outside the level");
            continue;
        }
        cell->Combine(step.type);
    }
}

void Level::ComputeRaysLocations() {
    if (m_cells.empty()) {
        return;
    }
    // Cleared for the whole board before the first light is traced, because lightArrives collects
    // the rays of several lights.
    for (Cell* cell : m_cells) {
        cell->ClearRays();
    }
    for (Cell* light : m_cells) {
        if (light->current != CT_LIGHT) {
            continue;
        }
        for (Direction d : AllDirections()) {
            float length = 1.0f;
            bool reachesEdge = true;
            for (Cell* cell = GetNeighbor(*light, d); cell != nullptr; cell = GetNeighbor(*cell, d)) {
                // A ray going right arrives at the left side of the next cell. This comes before
                // the stop test, so the cell that ends the ray is marked too.
                cell->lightArrives[GetOpposite(d)] = true;
                if (cell->IsPlanet() || cell->current == CT_LIGHT || cell->current == CT_BLOCK) {
                    reachesEdge = false;
                    break;
                }
                length += 1.0f;
            }
            RayInfo& ray = light->rays[d];
            // Counted in cells from the light's centre. With two free cells before the edge,
            // length reaches 3 and becomes 2.5, the edge itself; a planet two cells away gives 2,
            // its centre.
            ray.length = reachesEdge ? length - 0.5f : length;
            ray.endLength = ray.length;
            ray.reachesEdge = reachesEdge;
        }
    }
}

Cell* Level::GetNeighbor(const Cell& cell, Direction d) const {
    return GetCell(cell.x + GetXDisplacement(d), cell.y + GetYDisplacement(d));
}

std::vector<Cell*> Level::GetNeighborsInDirection(const Cell& cell, Direction d) const {
    std::vector<Cell*> neighbors;
    for (Cell* next = GetNeighbor(cell, d); next != nullptr; next = GetNeighbor(*next, d)) {
        neighbors.push_back(next);
    }
    return neighbors;
}

bool Level::IsCorrect(int& lights, int& blocks) const {
    lights = 0;
    blocks = 0;
    bool correct = true;
    for (const Cell* cell : m_cells) {
        lights += cell->current == CT_LIGHT ? 1 : 0;
        blocks += cell->current == CT_BLOCK ? 1 : 0;
        const bool solutionPiece = cell->solution == CT_LIGHT || cell->solution == CT_BLOCK;
        const bool currentPiece = cell->current == CT_LIGHT || cell->current == CT_BLOCK;
        // A solution piece has to be matched exactly. Elsewhere marks and '?' are accepted, and
        // only a light or a block is wrong.
        if (solutionPiece ? cell->current != cell->solution : currentPiece) {
            correct = false;
        }
    }
    return correct;
}

bool Level::HasAtLeastOneCellSet() const {
    for (const Cell* cell : m_cells) {
        if (!cell->IsPlanet() && cell->current != CT_UNKNOWN) {
            return true;
        }
    }
    return false;
}

RC& Level::GetRC(const Cell& cell, Direction d) {
    return IsHorizontal(d) ? m_rcs[static_cast<size_t>(cell.y)] : m_rcs[static_cast<size_t>(GetHeight() + cell.x)];
}

void Level::Term() {
    // Destroys the cells, so the grid's pointers to them are set to null below.
    _Clear();
    for (int y = 0; y < GetHeight(); ++y) {
        for (int x = 0; x < GetWidth(); ++x) {
            m_grid.At(x, y) = nullptr;
        }
    }
}
