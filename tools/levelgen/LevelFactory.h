#pragma once

#include <cstdint>
#include <string>

#include "tools/levelgen/GeneratedPack.h"
#include "tools/levelgen/LevelRequest.h"
#include "tools/levelgen/SolutionGrid.h"

class LevelMaker;
class LevelRandom;

// Makes the level a request asks for from a seed alone, so levels can be made in any order and
// on any thread with the same result.
class LevelFactory {
public:
    // Candidates tried before the request is given up.
    static constexpr int MAX_CANDIDATES = 20000;

    // False when no candidate fitted.
    static bool Make(const LevelRequest& request, std::uint32_t seed, GeneratedPack::Level& level);

private:
    // The board a tutorial level starts from: its cells to set and its empty cells undecided,
    // every other cell solved.
    static std::string _PrefilledBoard(const std::string& cells, const PackSettings::TutorialLevel& tutorial);
    static bool _MakeGroupLevel(LevelMaker& maker, LevelRandom& random, const LevelRequest& request, SolutionGrid& grid);
    static bool _MakeTutorialLevel(LevelMaker& maker, LevelRandom& random, const PackSettings::TutorialLevel& tutorial,
                                   SolutionGrid& grid);
    static bool _PiecesFit(const SolutionGrid& grid, const PackSettings::TutorialLevel& tutorial);
    static bool _TutorialSolves(const SolutionGrid& grid, const PackSettings::TutorialLevel& tutorial);
};
