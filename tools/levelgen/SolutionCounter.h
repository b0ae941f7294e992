#pragma once

#include <cstdint>
#include <vector>

#include "tools/levelgen/SolutionGrid.h"

// Exact search for the placements of lights and blocks that satisfy a grid's planets: one light
// and one block in every row and column, each planet side lit exactly as its digit says.
// A planet's left and right sides depend only on its row's light and block, its up and down
// sides only on its column's, so each line's allowed (light, block) pairs are listed first and
// the search only chooses one allowed pair per row that the columns accept.
class SolutionCounter {
public:
    static constexpr int MAX_SIZE = 16;

    // Only the planets of the grid are read. Stops after limit solutions, or after nodeBudget
    // search nodes without an answer.
    SolutionCounter(const SolutionGrid& planets, int limit, long nodeBudget);

    // False when the node budget ran out first (the count is then a lower bound), or when the
    // grid is larger than MAX_SIZE.
    bool Run();
    int Count() const { return static_cast<int>(m_solutions.size()); }
    const std::vector<SolutionGrid>& Solutions() const { return m_solutions; }
    long Nodes() const { return m_nodes; }

private:
    using Mask = std::uint32_t;

    // Whether a light at index light and a block at index block of a line satisfy the sides
    // of the line's planets; line holds the line's letters in order, low to high.
    static bool _LineHolds(const std::vector<char>& line, int light, int block, int lowSide, int highSide);
    void _Row(int y, Mask lightsUsed, Mask blocksUsed);
    // Whether column x can hold a light at row light and a block at row block, where -1 means
    // a piece still to come in one of the rows from firstOpen on.
    bool _ColumnAccepts(int x, int light, int block, int firstOpen) const;

    int m_size;
    bool m_tooLarge;
    int m_limit;
    long m_budget;
    long m_nodes = 0;
    SolutionGrid m_grid;
    // Per row: the allowed (light x, block x) pairs.
    std::vector<std::vector<std::pair<int, int>>> m_rowPairs;
    // Per column x and light row: the block rows allowed with it (bit per row); and the reverse.
    std::vector<std::vector<Mask>> m_blocksWithLight;
    std::vector<std::vector<Mask>> m_lightsWithBlock;
    // Row of the light and of the block placed so far in each column, -1 while none.
    std::vector<int> m_lightRow;
    std::vector<int> m_blockRow;
    std::vector<SolutionGrid> m_solutions;
};
