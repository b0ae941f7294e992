/*
 * Counts solutions by trying rows from top to bottom. The constructor tests each light and block
 * position in each line against the planets there and stores the results: pairs for rows, bit
 * masks for columns. Run then lets _Row pick one stored pair per row, while _ColumnAccepts cuts
 * off choices that leave a column without a valid completion. Digits are not looked at again
 * during the search.
 */
#include "tools/levelgen/SolutionCounter.h"

namespace {

// These values are passed to SolutionGrid::IsLitSide as its direction and must keep its order.
constexpr int LEFT = 0;
constexpr int RIGHT = 1;
constexpr int DOWN = 2;
constexpr int UP = 3;

}  // namespace

// A grid above MAX_SIZE is treated as size 0, so no tables are built and no shift can exceed the
// 32-bit masks; Run then reports false.
SolutionCounter::SolutionCounter(const SolutionGrid& planets, int limit, long nodeBudget)
    : m_size(planets.GetSize() <= MAX_SIZE ? planets.GetSize() : 0),
      m_tooLarge(planets.GetSize() > MAX_SIZE),
      m_limit(limit),
      m_budget(nodeBudget),
      m_grid(m_size) {
    const size_t n = static_cast<size_t>(m_size);
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            if (SolutionGrid::IsPlanet(planets.At(x, y))) {
                m_grid.Set(x, y, planets.At(x, y));
            }
        }
    }
    m_rowPairs.resize(n);
    m_blocksWithLight.assign(n, std::vector<Mask>(n, 0));
    m_lightsWithBlock.assign(n, std::vector<Mask>(n, 0));
    std::vector<char> line(n);
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) line[x] = m_grid.At(x, y);
        for (int light = 0; light < m_size; ++light) {
            for (int block = 0; block < m_size; ++block) {
                if (_LineHolds(line, light, block, LEFT, RIGHT)) m_rowPairs[y].push_back({light, block});
            }
        }
    }
    for (int x = 0; x < m_size; ++x) {
        for (int y = 0; y < m_size; ++y) line[y] = m_grid.At(x, y);
        for (int light = 0; light < m_size; ++light) {
            for (int block = 0; block < m_size; ++block) {
                // Row 0 is at the top, so the low end of a column is its upper side.
                if (_LineHolds(line, light, block, UP, DOWN)) {
                    m_blocksWithLight[x][light] |= Mask{1} << block;
                    m_lightsWithBlock[x][block] |= Mask{1} << light;
                }
            }
        }
    }
}

// Looks from each planet to both ends of the line for the nearest occupied cell. In ".1." the 1 is
// lit from the left only, so light 0 with block 2 holds, and light 2 with block 0 does not. The
// sides across the line are left to the other pass.
bool SolutionCounter::_LineHolds(const std::vector<char>& line, int light, int block, int lowSide, int highSide) {
    const int n = static_cast<int>(line.size());
    if (light == block || line[light] != '.' || line[block] != '.') {
        return false;
    }
    auto occupant = [&](int i) { return i == light ? '*' : i == block ? 'X' : line[i]; };
    for (int i = 0; i < n; ++i) {
        if (!SolutionGrid::IsPlanet(line[i])) continue;
        char low = '.';
        for (int j = i - 1; j >= 0 && low == '.'; --j) low = occupant(j);
        char high = '.';
        for (int j = i + 1; j < n && high == '.'; ++j) high = occupant(j);
        if ((low == '*') != SolutionGrid::IsLitSide(line[i], lowSide) ||
            (high == '*') != SolutionGrid::IsLitSide(line[i], highSide)) {
            return false;
        }
    }
    return true;
}

bool SolutionCounter::Run() {
    m_solutions.clear();
    m_nodes = 0;
    if (m_tooLarge) {
        return false;
    }
    if (m_size == 0) {
        return true;
    }
    m_lightRow.assign(static_cast<size_t>(m_size), -1);
    m_blockRow.assign(static_cast<size_t>(m_size), -1);
    _Row(0, 0, 0);
    return m_nodes <= m_budget;
}

bool SolutionCounter::_ColumnAccepts(int x, int light, int block, int firstOpen) const {
    // Bits from firstOpen upwards: for 2, the lowest two bits are cleared. When firstOpen equals
    // the size, no table bit is left, so a column still lacking a piece is refused.
    const Mask open = ~((Mask{1} << firstOpen) - 1);
    if (light >= 0 && block >= 0) return m_blocksWithLight[x][light] >> block & 1u;
    if (light >= 0) return (m_blocksWithLight[x][light] & open) != 0;
    if (block >= 0) return (m_lightsWithBlock[x][block] & open) != 0;
    for (int row = firstOpen; row < m_size; ++row) {
        if (m_blocksWithLight[x][row] & open) return true;
    }
    return false;
}

// On entry rows 0 to y - 1 are placed, and the two masks hold the columns they used. At y ==
// m_size each column therefore has both its pieces.
void SolutionCounter::_Row(int y, Mask lightsUsed, Mask blocksUsed) {
    if (++m_nodes > m_budget) {
        return;
    }
    if (y == m_size) {
        SolutionGrid solution = m_grid;
        for (int x = 0; x < m_size; ++x) {
            solution.Set(x, m_lightRow[x], '*');
            solution.Set(x, m_blockRow[x], 'X');
        }
        m_solutions.push_back(solution);
        return;
    }
    // Every column must still be able to get the pieces it lacks from the rows left.
    for (int x = 0; x < m_size; ++x) {
        if (!_ColumnAccepts(x, m_lightRow[x], m_blockRow[x], y)) return;
    }
    for (const auto& [lightX, blockX] : m_rowPairs[y]) {
        // Only the two columns that change are tested here, as if the pieces were placed; the
        // recursive call checks all columns.
        if ((lightsUsed >> lightX & 1u) || (blocksUsed >> blockX & 1u) ||
            !_ColumnAccepts(lightX, y, m_blockRow[lightX], y + 1) ||
            !_ColumnAccepts(blockX, m_lightRow[blockX], y, y + 1)) {
            continue;
        }
        m_lightRow[lightX] = y;
        m_blockRow[blockX] = y;
        _Row(y + 1, lightsUsed | Mask{1} << lightX, blocksUsed | Mask{1} << blockX);
        // The next pair expects these columns as they were, so both entries are put back before
        // any return.
        m_lightRow[lightX] = -1;
        m_blockRow[blockX] = -1;
        if (Count() >= m_limit || m_nodes > m_budget) {
            return;
        }
    }
}
