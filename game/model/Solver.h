#pragma once

#include <array>
#include <vector>

#include "game/model/CType.h"
#include "game/model/Cell.h"
#include "game/model/SolveAlgo.h"
#include "game/model/SolveStep.h"

class Level;

// Finds the next deductions on the current board, one rule at a time, each explained by the
// cells and lines it rests on. It reads current types only (being a planet comes from the
// fixed solution) and never changes the level.
class Solver {
public:
    // The order of SolveOne(ANY_ALGO): placements, then direct exclusions, then the rest.
    static constexpr std::array<SolveAlgo, SOLVE_ALGO_COUNT> ORDER{
        ONLY_ONE_REMAINING_SPOT_TO_PLACE_LIGHT,
        ONLY_ONE_REMAINING_SPOT_TO_PLACE_BLOCK,
        PLACE_BLOCK_BETWEEN_LIGHT_AND_DARK_SIDE,
        PLACE_LIGHT_BETWEEN_WALL_AND_LIT_SIDE,
        PLACE_LIGHT_BETWEEN_BLOCK_AND_LIT_SIDE,
        NO_LIGHT_IF_ALREADY_LIGHT_IN_RC,
        NO_BLOCK_IF_ALREADY_BLOCK_IN_RC,
        NO_LIGHT_IF_IT_LIGHTS_A_DARK_SIDE,
        NO_BLOCK_IF_IT_BLOCKS_A_LIT_SIDE,
        NO_LIGHT_IF_ALL_POSSIBLE_BLOCK_POSITIONS_WILL_BLOCK_A_LIT_SIDE,
        NO_BLOCK_IF_ALL_POSSIBLE_LIGHT_POSITIONS_WILL_LIGHT_A_DARK_SIDE,
        NO_BLOCK_IF_IT_CANT_PROTECT_A_DARK_SIDE,
        NO_LIGHT_IF_IT_CANT_LIGHT_A_LIT_SIDE,
        NO_LIGHT_BETWEEN_TWO_DARK_SIDES,
        NO_BLOCK_BETWEEN_TWO_LIT_SIDES,
        NO_LIGHT_BECAUSE_SPOTS_ARE_TAKEN_BY_MULTIPLE_OTHER_RC,
        NO_BLOCK_BECAUSE_SPOTS_ARE_TAKEN_BY_MULTIPLE_OTHER_RC,
    };

    explicit Solver(Level* level = nullptr) : m_level(level) {}
    void Init(Level* level) { m_level = level; }

    // ANY_ALGO: every step of the first rule, in ORDER, that finds any. A rule number: that
    // rule's steps. Anything else: nothing.
    std::vector<SolveStep> SolveOne(SolveAlgo algo);
    bool IsSolved() const;

    std::vector<SolveStep> Algo_ONLY_ONE_REMAINING_SPOT_TO_PLACE_LIGHT(SolveAlgo algo);
    std::vector<SolveStep> Algo_ONLY_ONE_REMAINING_SPOT_TO_PLACE_BLOCK(SolveAlgo algo);
    std::vector<SolveStep> Algo_NO_LIGHT_IF_ALREADY_LIGHT_IN_RC(SolveAlgo algo);
    std::vector<SolveStep> Algo_NO_BLOCK_IF_ALREADY_BLOCK_IN_RC(SolveAlgo algo);
    std::vector<SolveStep> Algo_NO_LIGHT_IF_IT_LIGHTS_A_DARK_SIDE(SolveAlgo algo);
    std::vector<SolveStep> Algo_NO_BLOCK_IF_IT_BLOCKS_A_LIT_SIDE(SolveAlgo algo);
    std::vector<SolveStep> Algo_PLACE_BLOCK_BETWEEN_LIGHT_AND_DARK_SIDE(SolveAlgo algo);
    std::vector<SolveStep> Algo_PLACE_LIGHT_BETWEEN_WALL_AND_LIT_SIDE(SolveAlgo algo);
    std::vector<SolveStep> Algo_PLACE_LIGHT_BETWEEN_BLOCK_AND_LIT_SIDE(SolveAlgo algo);
    std::vector<SolveStep> Algo_NO_LIGHT_IF_ALL_POSSIBLE_BLOCK_POSITIONS_WILL_BLOCK_A_LIT_SIDE(SolveAlgo algo);
    std::vector<SolveStep> Algo_NO_BLOCK_IF_ALL_POSSIBLE_LIGHT_POSITIONS_WILL_LIGHT_A_DARK_SIDE(SolveAlgo algo);
    std::vector<SolveStep> Algo_NO_LIGHT_IF_IT_CANT_LIGHT_A_LIT_SIDE(SolveAlgo algo);
    std::vector<SolveStep> Algo_NO_BLOCK_IF_IT_CANT_PROTECT_A_DARK_SIDE(SolveAlgo algo);
    std::vector<SolveStep> Algo_NO_LIGHT_BETWEEN_TWO_DARK_SIDES(SolveAlgo algo);
    std::vector<SolveStep> Algo_NO_BLOCK_BETWEEN_TWO_LIT_SIDES(SolveAlgo algo);
    std::vector<SolveStep> Algo_NO_LIGHT_BECAUSE_SPOTS_ARE_TAKEN_BY_MULTIPLE_OTHER_RC(SolveAlgo algo);
    std::vector<SolveStep> Algo_NO_BLOCK_BECAUSE_SPOTS_ARE_TAKEN_BY_MULTIPLE_OTHER_RC(SolveAlgo algo);

    // The mark that excludes a piece: 'l' for a light, 'b' for a block.
    static CType MarkOf(CType piece) { return piece == CT_LIGHT ? CT_NOT_LIGHT : CT_NOT_BLOCK; }

private:
    using SideTest = bool (*)(const Cell& planet, Direction d);

    std::vector<SolveStep> _Algo_ONLY_ONE_REMAINING_SPOT_TO_PLACE_X(SolveAlgo algo, CType piece);
    std::vector<SolveStep> _Algo_NO_X_IF_ALREADY_X_IN_RC(SolveAlgo algo, CType piece, CType mark);
    // side 'd' selects dark sides, 'l' lit sides, anything else none.
    std::vector<SolveStep> _Algo_NO_X_IF_IT_X_A_SIDE(SolveAlgo algo, char side, CType piece, CType mark);
    // other CT_NONE: the walk ends at a planet or the edge of the grid.
    std::vector<SolveStep> _Algo_PLACE_X_BETWEEN_Y_AND_Z_SIDE(SolveAlgo algo, CType piece, CType other, char side,
                                                              bool withOther);
    std::vector<SolveStep> _Algo_NO_X_IF_ALL_POSSIBLE_Y_POSITIONS_WILL_Y_A_X_SIDE(SolveAlgo algo, CType piece,
                                                                                  CType other);
    std::vector<SolveStep> _Algo_NO_X_BETWEEN_TWO_Y_SIDES(SolveAlgo algo, CType piece, SideTest sideTest);
    std::vector<SolveStep> _Algo_NO_X_BECAUSE_SPOTS_ARE_TAKEN_BY_MULTIPLE_OTHER_RC(SolveAlgo algo, CType piece);

    template <typename Visit>
    std::vector<SolveStep> _FirstAtPlanetSides(const Visit& visit) const;
    static bool _HasSide(const Cell& planet, Direction d, char side);
    int _FindIncoherentInTrial(bool isRow) const;

    Level* m_level;
    // Trial copies of one line for rules 9 and 10, reused between trials.
    std::vector<Cell> m_trial;
};
