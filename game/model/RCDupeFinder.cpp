/*
 * Narrows a group of parallel lines to those with exactly groupSize free spots for the piece, then
 * looks for groupSize of them sharing the same spots. The constructor does the narrowing once and
 * FindMoves compares the results. The lines are borrowed pointers, so they must outlive the
 * finder.
 */
#include "game/model/RCDupeFinder.h"

#include <algorithm>

#include "game/model/Solver.h"

RCDupeFinder::RCDupeFinder(std::vector<RC*> group, CType piece, int groupSize, SolveAlgo algo)
    : m_rcs(std::move(group)), m_piece(piece), m_groupSize(groupSize), m_algo(algo) {
    for (RC* rc : m_rcs) {
        // A line that already holds the piece needs none of its free spots.
        if (rc->Count(piece) > 0) {
            continue;
        }
        // Counted first: most lines do not qualify, and the search runs for every group size.
        const int free = static_cast<int>(
            std::count_if(rc->cells.begin(), rc->cells.end(), [piece](const Cell* cell) { return cell->CanSet(piece); }));
        if (free != groupSize) {
            continue;
        }
        // Filled in ascending order, so comparing two of these vectors compares the sets of spots.
        std::vector<std::int32_t> positions;
        positions.reserve(static_cast<size_t>(groupSize));
        for (size_t i = 0; i < rc->cells.size(); ++i) {
            if (rc->cells[i]->CanSet(piece)) {
                positions.push_back(static_cast<std::int32_t>(i));
            }
        }
        m_entries.emplace_back(rc, std::move(positions));
    }
}

std::vector<SolveStep> RCDupeFinder::FindMoves() {
    for (const auto& entry : m_entries) {
        const auto samePositions = [&entry](const auto& other) { return other.second == entry.second; };
        // The count includes the entry itself. With groupSize 2, columns 1 and 4 both free at just
        // 0 and 3 qualify; a third such column makes the count 3 and the entry is passed over.
        if (std::count_if(m_entries.begin(), m_entries.end(), samePositions) != m_groupSize) {
            continue;
        }
        std::vector<RC*> matches;
        for (const auto& other : m_entries) {
            if (samePositions(other)) {
                matches.push_back(other.first);
            }
        }
        std::vector<SolveStep> steps = _GenMovesAndHelpers(matches, entry.second);
        // A group that leaves nothing to mark does not end the search.
        if (!steps.empty()) {
            return steps;
        }
    }
    return {};
}

std::vector<SolveStep> RCDupeFinder::_GenMovesAndHelpers(const std::vector<RC*>& matches,
                                                         const std::vector<std::int32_t>& positions) {
    std::vector<HelperItem> helpers;
    std::vector<SolveStep> steps;
    const CType mark = Solver::MarkOf(m_piece);
    for (RC* rc : m_rcs) {
        const bool matched = std::find(matches.begin(), matches.end(), rc) != matches.end();
        for (std::int32_t p : positions) {
            // The position comes from another line, so the lines of the group must be equally
            // long.
            const Cell& cell = *rc->cells[static_cast<size_t>(p)];
            if (matched) {
                helpers.emplace_back(cell);
            } else if (!cell.IsPlanet() && !cell.IsSetAsNot(m_piece) && cell.current != CT_LIGHT &&
                       cell.current != CT_BLOCK) {
                steps.emplace_back(cell.GetCoords(), mark, m_algo);
            }
        }
    }
    // Helpers are handed out last because a matched line may come after an unmatched one.
    for (SolveStep& step : steps) {
        step.helpers = helpers;
    }
    return steps;
}
