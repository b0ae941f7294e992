#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

// Random square levels with a unique solution, for the solver's property test and benchmark.
// A solution is one string per row: '*' light, 'X' block, '.' empty, '0'..'8' planets.
namespace testlevels {

using Grid = std::vector<std::string>;

inline bool IsPlanetLetter(char c) { return c >= '0' && c <= '8'; }

// The digit of a planet at (x, y): a side is lit when the nearest occupied cell that way is a
// light. One light per line means no planet can be lit on two opposite sides.
inline char PlanetDigit(const Grid& grid, int x, int y) {
    const int n = static_cast<int>(grid.size());
    constexpr int dx[4] = {-1, 1, 0, 0};
    constexpr int dy[4] = {0, 0, 1, -1};
    bool lit[4] = {false, false, false, false};
    for (int d = 0; d < 4; ++d) {
        for (int cx = x + dx[d], cy = y + dy[d]; cx >= 0 && cy >= 0 && cx < n && cy < n; cx += dx[d], cy += dy[d]) {
            const char c = grid[cy][cx];
            if (c != '.') {
                lit[d] = c == '*';
                break;
            }
        }
    }
    const bool left = lit[0], right = lit[1], down = lit[2], up = lit[3];
    if (left && up) return '5';
    if (right && up) return '6';
    if (right && down) return '7';
    if (left && down) return '8';
    if (left) return '1';
    if (right) return '2';
    if (up) return '3';
    if (down) return '4';
    return '0';
}

// Rewrites every planet's digit from the pieces around it.
inline void ComputeDigits(Grid& grid) {
    const int n = static_cast<int>(grid.size());
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (IsPlanetLetter(grid[y][x])) {
                grid[y][x] = PlanetDigit(grid, x, y);
            }
        }
    }
}

inline std::string CellsString(const Grid& grid) {
    std::string text;
    for (const std::string& row : grid) {
        if (!text.empty()) text += ' ';
        text += row;
    }
    return text;
}

// Counts the solutions of a grid's planets (up to a limit) row by row: a light and a block per
// row in unused columns, among the pairs that satisfy the row's own planet sides; the vertical
// sides are checked as soon as the cells that decide them are placed.
class SolutionCounter {
public:
    static constexpr int MAX_SIZE = 16;

    SolutionCounter(const Grid& planets, int limit, long nodeBudget)
        : m_n(static_cast<int>(planets.size())), m_limit(limit), m_budget(nodeBudget), m_grid(planets) {
        for (std::string& row : m_grid) {
            for (char& c : row) {
                if (!IsPlanetLetter(c)) c = '.';
            }
        }
        m_pairs.resize(static_cast<size_t>(m_n));
        for (int y = 0; y < m_n; ++y) {
            std::string& row = m_grid[y];
            for (int lx = 0; lx < m_n; ++lx) {
                for (int bx = 0; bx < m_n; ++bx) {
                    if (bx == lx || row[lx] != '.' || row[bx] != '.') continue;
                    row[lx] = '*';
                    row[bx] = 'X';
                    if (_RowSidesHold(y)) m_pairs[y].push_back({lx, bx});
                    row[lx] = '.';
                    row[bx] = '.';
                }
            }
        }
    }

    // False when the node budget ran out before the answer was known.
    bool Run() {
        Columns columns;
        columns.above.fill('.');
        columns.pending.fill(-1);
        _Row(0, columns);
        return m_nodes <= m_budget;
    }

    const std::vector<Grid>& Solutions() const { return m_solutions; }

private:
    struct Columns {
        std::array<char, MAX_SIZE> above;   // nearest occupied cell above the current row, '.' if none
        std::array<int, MAX_SIZE> pending;  // row of the lowest planet whose down side is still open, or -1
        std::uint32_t lightUsed = 0;
        std::uint32_t blockUsed = 0;
    };

    static bool Lit(char digit, int d) {
        static constexpr const char* LIT[4] = {"158", "267", "478", "356"};
        for (const char* p = LIT[d]; *p; ++p) {
            if (*p == digit) return true;
        }
        return false;
    }

    bool _RowSidesHold(int y) const {
        const std::string& row = m_grid[y];
        for (int x = 0; x < m_n; ++x) {
            if (!IsPlanetLetter(row[x])) continue;
            char leftSeen = '.';
            for (int cx = x - 1; cx >= 0 && leftSeen == '.'; --cx) leftSeen = row[cx];
            char rightSeen = '.';
            for (int cx = x + 1; cx < m_n && rightSeen == '.'; ++cx) rightSeen = row[cx];
            if ((leftSeen == '*') != Lit(row[x], 0) || (rightSeen == '*') != Lit(row[x], 1)) return false;
        }
        return true;
    }

    // Advances the column states past row y; false when a vertical side is broken.
    bool _Advance(int y, Columns& c) const {
        for (int x = 0; x < m_n; ++x) {
            const char cell = m_grid[y][x];
            if (cell == '.') continue;
            if (c.pending[x] >= 0) {
                if ((cell == '*') != Lit(m_grid[c.pending[x]][x], 2)) return false;
                c.pending[x] = -1;
            }
            if (IsPlanetLetter(cell)) {
                if ((c.above[x] == '*') != Lit(cell, 3)) return false;
                c.pending[x] = y;
            }
            c.above[x] = cell;
        }
        for (int x = 0; x < m_n; ++x) {
            // A planet that still needs light from below, in a column whose light is spent.
            if (c.pending[x] >= 0 && (c.lightUsed >> x & 1u) && Lit(m_grid[c.pending[x]][x], 2)) return false;
        }
        return true;
    }

    void _Row(int y, const Columns& columns) {
        if (static_cast<int>(m_solutions.size()) >= m_limit || ++m_nodes > m_budget) return;
        if (y == m_n) {
            for (int x = 0; x < m_n; ++x) {
                if (columns.pending[x] >= 0 && Lit(m_grid[columns.pending[x]][x], 2)) return;
            }
            m_solutions.push_back(m_grid);
            return;
        }
        std::string& row = m_grid[y];
        for (const auto& [lx, bx] : m_pairs[y]) {
            if ((columns.lightUsed >> lx & 1u) || (columns.blockUsed >> bx & 1u)) continue;
            row[lx] = '*';
            row[bx] = 'X';
            Columns next = columns;
            next.lightUsed |= 1u << lx;
            next.blockUsed |= 1u << bx;
            if (_Advance(y, next)) _Row(y + 1, next);
            row[lx] = '.';
            row[bx] = '.';
            if (static_cast<int>(m_solutions.size()) >= m_limit || m_nodes > m_budget) return;
        }
    }

    int m_n;
    int m_limit;
    long m_budget;
    long m_nodes = 0;
    Grid m_grid;
    std::vector<std::vector<std::pair<int, int>>> m_pairs;
    std::vector<Grid> m_solutions;
};

// An n x n grid with one light and one block in every row and column, the rest empty.
inline Grid RandomPieces(int n, std::mt19937& random) {
    std::vector<int> lights(static_cast<size_t>(n));
    std::vector<int> blocks(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) lights[i] = blocks[i] = i;
    std::shuffle(lights.begin(), lights.end(), random);
    do {
        std::shuffle(blocks.begin(), blocks.end(), random);
    } while ([&] {
        for (int y = 0; y < n; ++y) {
            if (lights[y] == blocks[y]) return true;
        }
        return false;
    }());
    Grid grid(static_cast<size_t>(n), std::string(static_cast<size_t>(n), '.'));
    for (int y = 0; y < n; ++y) {
        grid[y][lights[y]] = '*';
        grid[y][blocks[y]] = 'X';
    }
    return grid;
}

// A random n x n level whose solution is unique; an empty grid when the search gave up.
inline Grid MakeUniqueLevel(int n, std::mt19937& random, long nodeBudget = 200000) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        Grid grid = RandomPieces(n, random);
        const double density = std::uniform_real_distribution<double>(0.3, 0.6)(random);
        std::bernoulli_distribution planet(density);
        for (std::string& row : grid) {
            for (char& c : row) {
                if (c == '.' && planet(random)) c = '0';
            }
        }
        // Each round turns into a planet an empty cell where another solution puts a piece.
        for (int round = 0; round < 4 * n * n; ++round) {
            ComputeDigits(grid);
            SolutionCounter counter(grid, 2, nodeBudget);
            if (!counter.Run()) break;
            if (counter.Solutions().size() == 1) return grid;
            const Grid& other = counter.Solutions()[0] == grid ? counter.Solutions()[1] : counter.Solutions()[0];
            std::vector<std::array<int, 2>> spots;
            for (int y = 0; y < n; ++y) {
                for (int x = 0; x < n; ++x) {
                    if (grid[y][x] == '.' && other[y][x] != '.') spots.push_back({x, y});
                }
            }
            if (spots.empty()) break;
            const auto& spot = spots[std::uniform_int_distribution<size_t>(0, spots.size() - 1)(random)];
            grid[spot[1]][spot[0]] = '0';
        }
    }
    return {};
}

}  // namespace testlevels
