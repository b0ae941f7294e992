#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/model/CType.h"
#include "game/model/RC.h"
#include "game/model/SolveAlgo.h"
#include "game/model/SolveStep.h"

// Looks, among all columns or all rows of a level, for groupSize lines that lack the piece and
// can still take it at exactly the same groupSize positions: those lines then supply the piece
// of every crossing line at these positions, so no other line of the group may put it there.
class RCDupeFinder {
public:
    RCDupeFinder(std::vector<RC*> group, CType piece, int groupSize, SolveAlgo algo);

    std::vector<SolveStep> FindMoves();
    std::vector<SolveStep> _GenMovesAndHelpers(const std::vector<RC*>& matches, const std::vector<std::int32_t>& positions);

private:
    std::vector<RC*> m_rcs;
    CType m_piece;
    std::int32_t m_groupSize;
    SolveAlgo m_algo;
    std::vector<std::pair<RC*, std::vector<std::int32_t>>> m_entries;
};
