/*
 * Searches for a level by trying candidates: pieces are placed at random, planets are added until
 * the level can be solved, then thinned out again, and the grid is kept only if it meets the
 * request. Make picks the group or the tutorial search and then measures the grid that search
 * leaves. The factory and LevelMaker draw from the same LevelRandom, so adding, dropping or
 * reordering a draw changes the levels a seed gives.
 */
#include "tools/levelgen/LevelFactory.h"

#include "tools/levelgen/Difficulty.h"
#include "tools/levelgen/LevelMaker.h"
#include "tools/levelgen/LevelRandom.h"
#include "tools/levelgen/SolveTrace.h"

namespace {

// Share of the empty cells that start as planets before planets are added or taken away.
constexpr double MIN_DENSITY = 0.1;
constexpr double MAX_DENSITY = 0.4;

LevelDiff BandOfTrace(const SolveTrace& trace, int size) { return Difficulty::BandOf(Difficulty::Of(trace, size)); }

}  // namespace

// With x = 0 to be set, a row "*X.1" becomes "?X?1": the light and the empty cell are both opened,
// and only the block and the planet stay shown.
std::string LevelFactory::_PrefilledBoard(const std::string& cells, const PackSettings::TutorialLevel& tutorial) {
    const SolutionGrid solution = SolutionGrid::FromCellsString(cells);
    SolutionGrid board = solution;
    for (int y = 0; y < solution.GetSize(); ++y) {
        for (int x = 0; x < solution.GetSize(); ++x) {
            if (solution.At(x, y) == '.') board.Set(x, y, '?');
        }
    }
    for (const auto& [x, y] : tutorial.cellsToSet) {
        if (x < board.GetSize() && y < board.GetSize()) board.Set(x, y, '?');
    }
    return board.GetCellsString();
}

// The level is written only after a search succeeds, so on false it keeps what it held before.
bool LevelFactory::Make(const LevelRequest& request, std::uint32_t seed, GeneratedPack::Level& level) {
    LevelRandom random(seed);
    LevelMaker maker(random);
    SolutionGrid grid;
    const bool made = request.tutorial != nullptr ? _MakeTutorialLevel(maker, random, *request.tutorial, grid)
                                                  : _MakeGroupLevel(maker, random, request, grid);
    if (!made) {
        return false;
    }
    level.cells = grid.GetCellsString();
    level.size = grid.GetSize();
    const SolveTrace trace(level.cells);
    level.diff = Difficulty::Of(trace, level.size);
    level.rounds = trace.GetRounds();
    return true;
}

bool LevelFactory::_MakeGroupLevel(LevelMaker& maker, LevelRandom& random, const LevelRequest& request,
                                   SolutionGrid& grid) {
    // Taking planets away makes a level harder; it goes on only while the band is not passed.
    auto withinBand = [&](const SolutionGrid&, const SolveTrace& trace) {
        return BandOfTrace(trace, request.size) <= request.band;
    };
    for (int candidate = 0; candidate < MAX_CANDIDATES; ++candidate) {
        grid = maker.RandomPieces(request.size);
        if (!maker.Complete(grid, random.Between(MIN_DENSITY, MAX_DENSITY))) {
            continue;
        }
        maker.Thin(grid, withinBand);
        // Thin may stop below the band, or leave a grid that was above it from the start, so only
        // an exact match ends the search.
        if (BandOfTrace(SolveTrace(grid.GetCellsString()), request.size) == request.band) {
            return true;
        }
    }
    return false;
}

// Each cell to set must hold a piece the tutorial offers and at least one must be a light, so an
// empty cellsToSet does not fit.
bool LevelFactory::_PiecesFit(const SolutionGrid& grid, const PackSettings::TutorialLevel& tutorial) {
    bool light = false;
    bool block = false;
    for (const auto& [x, y] : tutorial.cellsToSet) {
        const char piece = grid.At(x, y);
        if (piece != '*' && piece != 'X') return false;
        if (tutorial.pieces.find(piece) == std::string::npos) return false;
        light = light || piece == '*';
        block = block || piece == 'X';
    }
    // With both pieces offered, the level asks for both.
    return light && (block || tutorial.pieces == "*");
}

// Solves from the pre-filled board, while the band is measured from the cells alone. Each entry of
// uses is an index into the rounds, whose count there must not be zero.
bool LevelFactory::_TutorialSolves(const SolutionGrid& grid, const PackSettings::TutorialLevel& tutorial) {
    const std::string cells = grid.GetCellsString();
    const SolveTrace trace(cells, _PrefilledBoard(cells, tutorial));
    if (!trace.IsSolved()) {
        return false;
    }
    for (int rule : tutorial.uses) {
        if (trace.GetRounds()[rule] == 0) return false;
    }
    return true;
}

bool LevelFactory::_MakeTutorialLevel(LevelMaker& maker, LevelRandom& random,
                                      const PackSettings::TutorialLevel& tutorial, SolutionGrid& grid) {
    auto fits = [&](const SolutionGrid& candidate, const SolveTrace& trace) {
        return BandOfTrace(trace, candidate.GetSize()) == LEVEL_DIFF_EASY && _TutorialSolves(candidate, tutorial);
    };
    for (int candidate = 0; candidate < MAX_CANDIDATES; ++candidate) {
        grid = maker.RandomPieces(tutorial.size);
        // The piece check can come first because Complete only fills empty cells and never moves a
        // piece. A misfit then costs neither a solve nor a density draw.
        if (!_PiecesFit(grid, tutorial) || !maker.Complete(grid, random.Between(MIN_DENSITY, MAX_DENSITY))) {
            continue;
        }
        maker.Thin(grid, fits);
        // Thin may accept no removal at all, and Complete knows nothing of the tutorial, so the
        // final grid is tested itself.
        if (fits(grid, SolveTrace(grid.GetCellsString()))) {
            return true;
        }
    }
    return false;
}
