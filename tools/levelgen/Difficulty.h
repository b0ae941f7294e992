#pragma once

#include <string>

#include "game/progress/LevelDiff.h"

class SolveTrace;

// A level's "diff" from the rules its step-solver solve needs and its size. Easy levels need
// only the placements and the direct exclusions (rules 0 to 8); medium ones a few rounds of the
// deeper exclusions (rules 9 to 14); hard ones many of those, or the groups of lines (15, 16).
// Within a band the value grows with the size and with the work the solve takes.
class Difficulty {
public:
    // Rounds of the deeper rules from which a level is hard.
    static constexpr int HARD_EFFORT = 4;

    static int Of(const SolveTrace& trace, int size);
    static LevelDiff BandOf(int diff);
    // The lowest "diff" of a band.
    static int MinOf(LevelDiff band) { return 1000 * (band - 1); }
    // "easy", "medium" or "hard"; false for any other name.
    static bool BandFromName(const std::string& name, LevelDiff& band);
    static const char* NameOf(LevelDiff band);
};
