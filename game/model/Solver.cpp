/*
 * Finds the next deduction on a level by trying human-style rules. SolveOne picks a rule, a thin
 * wrapper fixes its piece, mark or side, and a shared search returns the steps of the first place
 * where the rule applies; an empty list means it found nothing. The level is read and not changed
 * here, so a caller has to apply the steps before asking again, or the same ones come back. The
 * rule methods use m_level without a check: the null test is in SolveOne.
 */
#include "game/model/Solver.h"

#include <algorithm>

#include "game/model/Level.h"
#include "game/model/RCDupeFinder.h"
#include "kzlib/core/kzLog.h"

namespace {

// Free functions, so that the search between two facing planets can take the side to test as an
// argument.
bool IsDarkSide(const Cell& planet, Direction d) { return planet.IsDark(d); }
bool IsLitSide(const Cell& planet, Direction d) { return planet.IsLit(d); }

}  // namespace

std::vector<SolveStep> Solver::SolveOne(SolveAlgo algo) {
    if (m_level == nullptr) {
        kzLogError("solver without a level");
        return {};
    }
    if (algo == ANY_ALGO) {
        // Rules are tried in ORDER and the first with steps wins, so each call starts again from
        // the front. ORDER must not hold ANY_ALGO itself, or the recursion would not end on a
        // board where no earlier rule applies.
        for (SolveAlgo rule : ORDER) {
            std::vector<SolveStep> steps = SolveOne(rule);
            if (!steps.empty()) {
                return steps;
            }
        }
        return {};
    }
    switch (algo) {
        case ONLY_ONE_REMAINING_SPOT_TO_PLACE_LIGHT: return Algo_ONLY_ONE_REMAINING_SPOT_TO_PLACE_LIGHT(algo);
        case ONLY_ONE_REMAINING_SPOT_TO_PLACE_BLOCK: return Algo_ONLY_ONE_REMAINING_SPOT_TO_PLACE_BLOCK(algo);
        case NO_LIGHT_IF_ALREADY_LIGHT_IN_RC: return Algo_NO_LIGHT_IF_ALREADY_LIGHT_IN_RC(algo);
        case NO_BLOCK_IF_ALREADY_BLOCK_IN_RC: return Algo_NO_BLOCK_IF_ALREADY_BLOCK_IN_RC(algo);
        case NO_LIGHT_IF_IT_LIGHTS_A_DARK_SIDE: return Algo_NO_LIGHT_IF_IT_LIGHTS_A_DARK_SIDE(algo);
        case NO_BLOCK_IF_IT_BLOCKS_A_LIT_SIDE: return Algo_NO_BLOCK_IF_IT_BLOCKS_A_LIT_SIDE(algo);
        case PLACE_BLOCK_BETWEEN_LIGHT_AND_DARK_SIDE: return Algo_PLACE_BLOCK_BETWEEN_LIGHT_AND_DARK_SIDE(algo);
        case PLACE_LIGHT_BETWEEN_WALL_AND_LIT_SIDE: return Algo_PLACE_LIGHT_BETWEEN_WALL_AND_LIT_SIDE(algo);
        case PLACE_LIGHT_BETWEEN_BLOCK_AND_LIT_SIDE: return Algo_PLACE_LIGHT_BETWEEN_BLOCK_AND_LIT_SIDE(algo);
        case NO_LIGHT_IF_ALL_POSSIBLE_BLOCK_POSITIONS_WILL_BLOCK_A_LIT_SIDE:
            return Algo_NO_LIGHT_IF_ALL_POSSIBLE_BLOCK_POSITIONS_WILL_BLOCK_A_LIT_SIDE(algo);
        case NO_BLOCK_IF_ALL_POSSIBLE_LIGHT_POSITIONS_WILL_LIGHT_A_DARK_SIDE:
            return Algo_NO_BLOCK_IF_ALL_POSSIBLE_LIGHT_POSITIONS_WILL_LIGHT_A_DARK_SIDE(algo);
        case NO_LIGHT_IF_IT_CANT_LIGHT_A_LIT_SIDE: return Algo_NO_LIGHT_IF_IT_CANT_LIGHT_A_LIT_SIDE(algo);
        case NO_BLOCK_IF_IT_CANT_PROTECT_A_DARK_SIDE: return Algo_NO_BLOCK_IF_IT_CANT_PROTECT_A_DARK_SIDE(algo);
        case NO_LIGHT_BETWEEN_TWO_DARK_SIDES: return Algo_NO_LIGHT_BETWEEN_TWO_DARK_SIDES(algo);
        case NO_BLOCK_BETWEEN_TWO_LIT_SIDES: return Algo_NO_BLOCK_BETWEEN_TWO_LIT_SIDES(algo);
        case NO_LIGHT_BECAUSE_SPOTS_ARE_TAKEN_BY_MULTIPLE_OTHER_RC:
            return Algo_NO_LIGHT_BECAUSE_SPOTS_ARE_TAKEN_BY_MULTIPLE_OTHER_RC(algo);
        case NO_BLOCK_BECAUSE_SPOTS_ARE_TAKEN_BY_MULTIPLE_OTHER_RC:
            return Algo_NO_BLOCK_BECAUSE_SPOTS_ARE_TAKEN_BY_MULTIPLE_OTHER_RC(algo);
        // An unlisted value looks to the caller just like a rule that found nothing.
        default: return {};
    }
}

bool Solver::IsSolved() const {
    int lights = 0;
    int blocks = 0;
    // The two counts are required by IsCorrect and dropped here; without a level the answer is
    // false.
    return m_level != nullptr && m_level->IsCorrect(lights, blocks);
}

std::vector<SolveStep> Solver::Algo_ONLY_ONE_REMAINING_SPOT_TO_PLACE_LIGHT(SolveAlgo algo) {
    return _Algo_ONLY_ONE_REMAINING_SPOT_TO_PLACE_X(algo, CT_LIGHT);
}
std::vector<SolveStep> Solver::Algo_ONLY_ONE_REMAINING_SPOT_TO_PLACE_BLOCK(SolveAlgo algo) {
    return _Algo_ONLY_ONE_REMAINING_SPOT_TO_PLACE_X(algo, CT_BLOCK);
}
std::vector<SolveStep> Solver::Algo_NO_LIGHT_IF_ALREADY_LIGHT_IN_RC(SolveAlgo algo) {
    return _Algo_NO_X_IF_ALREADY_X_IN_RC(algo, CT_LIGHT, CT_NOT_LIGHT);
}
std::vector<SolveStep> Solver::Algo_NO_BLOCK_IF_ALREADY_BLOCK_IN_RC(SolveAlgo algo) {
    return _Algo_NO_X_IF_ALREADY_X_IN_RC(algo, CT_BLOCK, CT_NOT_BLOCK);
}
std::vector<SolveStep> Solver::Algo_NO_LIGHT_IF_IT_LIGHTS_A_DARK_SIDE(SolveAlgo algo) {
    return _Algo_NO_X_IF_IT_X_A_SIDE(algo, 'd', CT_LIGHT, CT_NOT_LIGHT);
}
std::vector<SolveStep> Solver::Algo_NO_BLOCK_IF_IT_BLOCKS_A_LIT_SIDE(SolveAlgo algo) {
    return _Algo_NO_X_IF_IT_X_A_SIDE(algo, 'l', CT_BLOCK, CT_NOT_BLOCK);
}
// The light must be there, since a dark side with no light in view needs no shield; it is reported
// as the second helper.
std::vector<SolveStep> Solver::Algo_PLACE_BLOCK_BETWEEN_LIGHT_AND_DARK_SIDE(SolveAlgo algo) {
    return _Algo_PLACE_X_BETWEEN_Y_AND_Z_SIDE(algo, CT_BLOCK, CT_LIGHT, 'd', true);
}
// CT_NONE as the other piece lifts the demand for a stopping piece, so the edge of the grid or
// another planet may close the stretch.
std::vector<SolveStep> Solver::Algo_PLACE_LIGHT_BETWEEN_WALL_AND_LIT_SIDE(SolveAlgo algo) {
    return _Algo_PLACE_X_BETWEEN_Y_AND_Z_SIDE(algo, CT_LIGHT, CT_NONE, 'l', true);
}
// The block has to be found for the rule to apply, but the final false keeps it out of the
// helpers.
std::vector<SolveStep> Solver::Algo_PLACE_LIGHT_BETWEEN_BLOCK_AND_LIT_SIDE(SolveAlgo algo) {
    return _Algo_PLACE_X_BETWEEN_Y_AND_Z_SIDE(algo, CT_LIGHT, CT_BLOCK, 'l', false);
}
std::vector<SolveStep> Solver::Algo_NO_LIGHT_IF_ALL_POSSIBLE_BLOCK_POSITIONS_WILL_BLOCK_A_LIT_SIDE(SolveAlgo algo) {
    return _Algo_NO_X_IF_ALL_POSSIBLE_Y_POSITIONS_WILL_Y_A_X_SIDE(algo, CT_LIGHT, CT_BLOCK);
}
std::vector<SolveStep> Solver::Algo_NO_BLOCK_IF_ALL_POSSIBLE_LIGHT_POSITIONS_WILL_LIGHT_A_DARK_SIDE(SolveAlgo algo) {
    return _Algo_NO_X_IF_ALL_POSSIBLE_Y_POSITIONS_WILL_Y_A_X_SIDE(algo, CT_BLOCK, CT_LIGHT);
}
std::vector<SolveStep> Solver::Algo_NO_LIGHT_BETWEEN_TWO_DARK_SIDES(SolveAlgo algo) {
    return _Algo_NO_X_BETWEEN_TWO_Y_SIDES(algo, CT_LIGHT, &IsDarkSide);
}
std::vector<SolveStep> Solver::Algo_NO_BLOCK_BETWEEN_TWO_LIT_SIDES(SolveAlgo algo) {
    return _Algo_NO_X_BETWEEN_TWO_Y_SIDES(algo, CT_BLOCK, &IsLitSide);
}
std::vector<SolveStep> Solver::Algo_NO_LIGHT_BECAUSE_SPOTS_ARE_TAKEN_BY_MULTIPLE_OTHER_RC(SolveAlgo algo) {
    return _Algo_NO_X_BECAUSE_SPOTS_ARE_TAKEN_BY_MULTIPLE_OTHER_RC(algo, CT_LIGHT);
}
std::vector<SolveStep> Solver::Algo_NO_BLOCK_BECAUSE_SPOTS_ARE_TAKEN_BY_MULTIPLE_OTHER_RC(SolveAlgo algo) {
    return _Algo_NO_X_BECAUSE_SPOTS_ARE_TAKEN_BY_MULTIPLE_OTHER_RC(algo, CT_BLOCK);
}

// Planets in row order, each one's sides in the order of AllDirections: the first side for
// which visit finds steps gives the result.
template <typename Visit>
std::vector<SolveStep> Solver::_FirstAtPlanetSides(const Visit& visit) const {
    for (const Cell* planet : m_level->GetCells()) {
        if (!planet->IsPlanet()) {
            continue;
        }
        for (Direction d : AllDirections()) {
            // One visit may give several steps, and they are returned together; an empty list
            // moves on to the next side.
            std::vector<SolveStep> steps = visit(*planet, d);
            if (!steps.empty()) {
                return steps;
            }
        }
    }
    return {};
}

bool Solver::_HasSide(const Cell& planet, Direction d, char side) {
    if (side == 'd') {
        return planet.IsDark(d);
    }
    if (side == 'l') {
        return planet.IsLit(d);
    }
    // An unknown letter matches no side, so a rule called with one would find nothing.
    return false;
}

// Every row and column holds exactly one piece of each kind: a line that lacks the piece and
// has one free cell left must take it there.
std::vector<SolveStep> Solver::_Algo_ONLY_ONE_REMAINING_SPOT_TO_PLACE_X(SolveAlgo algo, CType piece) {
    for (const RC& rc : m_level->GetRCs()) {
        const Cell* spot = nullptr;
        // Set for two different reasons, both of which rule the line out: the piece is already
        // placed, or a second free cell turned up. With cells 1 and 4 free the scan stops at 4
        // without a step; with just 4 free, 4 is the spot.
        bool settled = false;
        for (const Cell* cell : rc.cells) {
            if (cell->current == piece) {
                settled = true;
                break;
            }
            if (cell->CanSet(piece)) {
                if (spot != nullptr) {
                    settled = true;
                    break;
                }
                spot = cell;
            }
        }
        // A line with neither the piece nor a free cell ends with a null spot and gives no step.
        if (!settled && spot != nullptr) {
            return {SolveStep(spot->GetCoords(), piece, algo, rc)};
        }
    }
    return {};
}

// A placed piece excludes its kind from the rest of its row, then of its column.
std::vector<SolveStep> Solver::_Algo_NO_X_IF_ALREADY_X_IN_RC(SolveAlgo algo, CType piece, CType mark) {
    std::vector<SolveStep> steps;
    for (Cell* placed : m_level->GetCells()) {
        if (placed->current != piece) {
            continue;
        }
        // DIR_LEFT selects the row and DIR_UP the column. Steps from the row are returned at once,
        // so a light with open cells in both lines needs two calls, with the first result applied
        // in between.
        for (Direction along : {DIR_LEFT, DIR_UP}) {
            const RC& line = m_level->GetRC(*placed, along);
            for (const Cell* cell : line.cells) {
                // The pointer comparison relies on the lines and GetCells referring to the same
                // Cell objects.
                if (cell != placed && !cell->IsPlanet() && cell->CanSet(piece)) {
                    steps.emplace_back(cell->GetCoords(), mark, algo, *placed, line);
                }
            }
            if (!steps.empty()) {
                return steps;
            }
        }
    }
    return {};
}

// The first open cell in front of a planet side: a light there would shine on a dark side,
// a block there would cut a lit side off from every light.
std::vector<SolveStep> Solver::_Algo_NO_X_IF_IT_X_A_SIDE(SolveAlgo algo, char side, CType piece, CType mark) {
    return _FirstAtPlanetSides([&](const Cell& planet, Direction d) -> std::vector<SolveStep> {
        if (!_HasSide(planet, d, side)) {
            return {};
        }
        const Cell* cell = m_level->GetNeighbor(planet, d);
        // Cells known to be empty cannot hold a shield or a light, so the walk looks past them. It
        // stops at the first other cell even when that one cannot take the piece: a cell marked as
        // no light may still get a block, which would shield the side from a light further on.
        while (cell != nullptr && cell->current == CT_EMPTY) {
            cell = m_level->GetNeighbor(*cell, d);
        }
        if (cell != nullptr && cell->CanSet(piece)) {
            return {SolveStep(cell->GetCoords(), mark, algo, planet)};
        }
        return {};
    });
}

// Looks along one side of a planet for the single open cell that can still serve it. Take a dark
// side facing a cell that cannot hold a block, then an open cell, then a light: there is one
// candidate, so the block goes there. Two open cells before the light would leave the choice
// undecided and give no step.
std::vector<SolveStep> Solver::_Algo_PLACE_X_BETWEEN_Y_AND_Z_SIDE(SolveAlgo algo, CType piece, CType other, char side,
                                                                  bool withOther) {
    return _FirstAtPlanetSides([&](const Cell& planet, Direction d) -> std::vector<SolveStep> {
        if (!_HasSide(planet, d, side)) {
            return {};
        }
        const Cell* candidate = nullptr;
        int candidates = 0;
        const Cell* stop = nullptr;
        for (const Cell* cell = m_level->GetNeighbor(planet, d); cell != nullptr; cell = m_level->GetNeighbor(*cell, d)) {
            if (cell->IsPlanet()) {
                break;
            }
            if (cell->current == piece) {
                // The piece already stands on this stretch, so the side is served; clearing the
                // count suppresses the step.
                candidates = 0;
                break;
            }
            if (cell->current == other) {
                stop = cell;
                break;
            }
            if (cell->CanSet(piece)) {
                candidate = cell;
                ++candidates;
            }
        }
        // When a real piece is asked for, a walk that ends at a planet or the edge without meeting
        // it proves nothing.
        if (candidates == 1 && (other == CT_NONE || stop != nullptr)) {
            HelperItem second = withOther && stop != nullptr ? HelperItem(*stop) : HelperItem();
            return {SolveStep(candidate->GetCoords(), piece, algo, planet, second)};
        }
        return {};
    });
}

// Judges the scratch line in m_trial, which the caller must have filled from a line of the same
// kind, as isRow selects the sides that are compared. The result is an index into m_trial, equal
// to the index in that line, or -1 when no planet is wrong.
int Solver::_FindIncoherentInTrial(bool isRow) const {
    return RC::FindIncoherentPlanet(static_cast<int>(m_trial.size()), isRow,
                                    [this](int i) -> const Cell& { return m_trial[static_cast<size_t>(i)]; });
}

// In a line that holds neither piece yet, the piece cannot go where every free position of the
// other piece leaves some planet of the line wrong.
std::vector<SolveStep> Solver::_Algo_NO_X_IF_ALL_POSSIBLE_Y_POSITIONS_WILL_Y_A_X_SIDE(SolveAlgo algo, CType piece,
                                                                                      CType other) {
    for (const RC& rc : m_level->GetRCs()) {
        // The trial adds one light and one block, so a line that already holds either would end up
        // with too many.
        if (rc.cells.empty() || rc.Count(CT_LIGHT) > 0 || rc.Count(CT_BLOCK) > 0) {
            continue;
        }
        const size_t count = rc.cells.size();
        for (size_t i = 0; i < count; ++i) {
            if (!rc.cells[i]->CanSet(piece)) {
                continue;
            }
            // The line is copied afresh for each position, so the trial pieces never reach the
            // level.
            m_trial.clear();
            for (const Cell* cell : rc.cells) {
                m_trial.push_back(*cell);
            }
            m_trial[i].current = piece;
            // Goes on only if the piece by itself leaves no planet wrong, so that a later conflict
            // comes from adding the other piece. For a trial block this also skips lines with a
            // lit side along them, since with no light in the line such a side already counts as
            // wrong.
            if (_FindIncoherentInTrial(rc.IsRow()) >= 0) {
                continue;
            }
            int firstWrong = -1;
            bool possible = false;
            // Say a row of four has a planet at 0, lit to the right alone, and open cells at 1 to
            // 3. With the light tried at 3, a block at 1 or 2 cuts it off, so both trials report
            // planet 0 and cell 3 is marked. With the light at 2, a block at 3 works and the loop
            // ends.
            for (size_t j = 0; j < count && !possible; ++j) {
                Cell& trial = m_trial[j];
                if (!trial.CanSet(other)) {
                    continue;
                }
                const CType before = trial.current;
                trial.current = other;
                const int wrong = _FindIncoherentInTrial(rc.IsRow());
                // Restored before the next position, or the line would collect several of the
                // other piece.
                trial.current = before;
                if (wrong < 0) {
                    possible = true;
                } else if (firstWrong < 0) {
                    firstWrong = wrong;
                }
            }
            // If the other piece has no free position at all, firstWrong stays -1; there is then
            // no planet to show as the reason, and no step is given.
            if (!possible && firstWrong >= 0) {
                const Cell& planet = m_trial[static_cast<size_t>(firstWrong)];
                return {SolveStep(rc.cells[i]->GetCoords(), MarkOf(piece), algo, planet, rc)};
            }
        }
    }
    return {};
}

// A lit side whose line has no light yet must get that line's light from its own side, before
// the first obstacle.
std::vector<SolveStep> Solver::Algo_NO_LIGHT_IF_IT_CANT_LIGHT_A_LIT_SIDE(SolveAlgo algo) {
    return _FirstAtPlanetSides([&](const Cell& planet, Direction d) -> std::vector<SolveStep> {
        std::vector<SolveStep> steps;
        // Once the line has its light, the argument about where that light must go no longer
        // holds.
        if (!planet.IsLit(d) || m_level->GetRC(planet, d).Count(CT_LIGHT) > 0) {
            return steps;
        }
        bool blocked = false;
        for (const Cell* cell = m_level->GetNeighbor(planet, d); cell != nullptr; cell = m_level->GetNeighbor(*cell, d)) {
            // Stays true from the first obstacle on, so open cells before it are spared. With a
            // planet at 2 lit to the right, a block at 5 and seven cells in the row, open cells at
            // 6, 1 and 0 are marked while 3 and 4 remain possible.
            blocked = blocked || cell->IsPlanet() || cell->current == CT_BLOCK;
            if (blocked && cell->CanSet(CT_LIGHT)) {
                steps.emplace_back(cell->GetCoords(), CT_NOT_LIGHT, algo, planet);
            }
        }
        const Direction back = GetOpposite(d);
        // A light behind the planet would use up the line's one light without reaching this side.
        for (const Cell* cell = m_level->GetNeighbor(planet, back); cell != nullptr;
             cell = m_level->GetNeighbor(*cell, back)) {
            if (cell->CanSet(CT_LIGHT)) {
                steps.emplace_back(cell->GetCoords(), CT_NOT_LIGHT, algo, planet);
            }
        }
        return steps;
    });
}

// A dark side that a light can reach must be shielded by the line's block, between the planet
// and that light.
std::vector<SolveStep> Solver::Algo_NO_BLOCK_IF_IT_CANT_PROTECT_A_DARK_SIDE(SolveAlgo algo) {
    // Kept outside the lambda to reuse its memory; it has to be cleared for each side, or cells
    // from an earlier planet would be marked.
    std::vector<const Cell*> candidates;
    return _FirstAtPlanetSides([&](const Cell& planet, Direction d) -> std::vector<SolveStep> {
        if (!planet.IsDark(d)) {
            return {};
        }
        candidates.clear();
        const Cell* light = nullptr;
        for (const Cell* cell = m_level->GetNeighbor(planet, d); cell != nullptr; cell = m_level->GetNeighbor(*cell, d)) {
            if (cell->IsPlanet() || cell->current == CT_BLOCK) {
                break;
            }
            if (cell->current == CT_LIGHT) {
                // Open cells count as candidates only beyond the light, since those nearer the
                // planet are where the shield may go. With a planet at 1 dark to the right, a
                // light at 4 and seven cells, the open cells at 5, 6 and 0 are marked and 2 and 3
                // are left.
                light = cell;
            } else if (light != nullptr && cell->CanSet(CT_BLOCK)) {
                candidates.push_back(cell);
            }
        }
        // No light is in view, so the side needs no shield and the block may go elsewhere.
        if (light == nullptr) {
            return {};
        }
        const Direction back = GetOpposite(d);
        for (const Cell* cell = m_level->GetNeighbor(planet, back); cell != nullptr;
             cell = m_level->GetNeighbor(*cell, back)) {
            if (cell->CanSet(CT_BLOCK)) {
                candidates.push_back(cell);
            }
        }
        std::vector<SolveStep> steps;
        for (const Cell* cell : candidates) {
            steps.emplace_back(cell->GetCoords(), CT_NOT_BLOCK, algo, planet, *light);
        }
        return steps;
    });
}

// Between two facing dark sides no light may stand (it would shine on both, and one block
// cannot shield both); between two facing lit sides no block (the one light could reach only
// one of them).
std::vector<SolveStep> Solver::_Algo_NO_X_BETWEEN_TWO_Y_SIDES(SolveAlgo algo, CType piece, SideTest sideTest) {
    std::vector<const Cell*> candidates;
    for (const RC& rc : m_level->GetRCs()) {
        const size_t count = rc.cells.size();
        for (size_t i = 0; i < count; ++i) {
            const Cell& first = *rc.cells[i];
            // The first planet is tested on its high side and the second on its low side, which
            // are the two sides that face each other.
            if (!first.IsPlanet() || !sideTest(first, rc.HighSide())) {
                continue;
            }
            candidates.clear();
            for (size_t k = i + 1; k < count; ++k) {
                const Cell& cell = *rc.cells[k];
                // A placed light or block splits the stretch, so the reasoning about the two sides
                // no longer applies.
                if (cell.current == CT_LIGHT || cell.current == CT_BLOCK) {
                    break;
                }
                if (cell.CanSet(piece)) {
                    candidates.push_back(&cell);
                    continue;
                }
                if (cell.IsPlanet()) {
                    // With planets at 0 and 3, facing sides that pass the test and open cells at 1
                    // and 2, both cells are marked, with the two planets as helpers. Without an
                    // open cell there is nothing to report.
                    if (sideTest(cell, rc.LowSide()) && !candidates.empty()) {
                        std::vector<SolveStep> steps;
                        for (const Cell* candidate : candidates) {
                            steps.emplace_back(candidate->GetCoords(), MarkOf(piece), algo, first, cell);
                        }
                        return steps;
                    }
                    // The next planet ends the walk whether or not its side fits, because it hides
                    // what lies beyond; the outer loop later starts from it in turn.
                    break;
                }
            }
        }
    }
    return {};
}

// k lines that can take the piece only at the same k positions: for k from 2 to n - 2, the
// columns first, then the rows.
std::vector<SolveStep> Solver::_Algo_NO_X_BECAUSE_SPOTS_ARE_TAKEN_BY_MULTIPLE_OTHER_RC(SolveAlgo algo, CType piece) {
    std::vector<RC>& rcs = m_level->GetRCs();
    const int height = m_level->GetHeight();
    std::vector<RC*> rows;
    std::vector<RC*> columns;
    // Relies on the level listing its rows before its columns. The pointers go straight into the
    // level's own vector, which must not be resized while they are in use.
    for (size_t i = 0; i < rcs.size(); ++i) {
        (static_cast<int>(i) < height ? rows : columns).push_back(&rcs[i]);
    }
    // The longer side sets the limit, so both groups are covered on a board that is not square.
    // For n = 6 the sizes tried are 2, 3 and 4; below n = 4 the loop does not run. Size 1 is left
    // out, as a line with a single free spot is already handled by the rule for the last remaining
    // spot.
    const int n = std::max(m_level->GetWidth(), height);
    for (int k = 2; k <= n - 2; ++k) {
        // Both groups are tried at one size before the next, so smaller groups of lines are
        // reported first.
        for (const std::vector<RC*>* group : {&columns, &rows}) {
            std::vector<SolveStep> steps = RCDupeFinder(*group, piece, k, algo).FindMoves();
            if (!steps.empty()) {
                return steps;
            }
        }
    }
    return {};
}
