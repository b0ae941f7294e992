/*
 * Turns the rounds each rule took in a solve into one number that holds both band and rank. Of
 * picks the band from the deeper and group rules and adds a capped amount of work, and BandOf
 * recovers the band from the result.
 */
#include "tools/levelgen/Difficulty.h"

#include <algorithm>

#include "tools/levelgen/SolveTrace.h"

int Difficulty::Of(const SolveTrace& trace, int size) {
    const auto& rounds = trace.GetRounds();
    int direct = 0;
    // Sums a range of enumerators, so the order of the rules in the enum matters here and in the
    // next loop.
    for (int rule = NO_LIGHT_IF_IT_LIGHTS_A_DARK_SIDE; rule <= PLACE_LIGHT_BETWEEN_BLOCK_AND_LIT_SIDE; ++rule) {
        direct += rounds[rule];
    }
    int deeper = 0;
    for (int rule = NO_LIGHT_IF_ALL_POSSIBLE_BLOCK_POSITIONS_WILL_BLOCK_A_LIT_SIDE; rule <= NO_BLOCK_BETWEEN_TWO_LIT_SIDES;
         ++rule) {
        deeper += rounds[rule];
    }
    const int groups = rounds[NO_LIGHT_BECAUSE_SPOTS_ARE_TAKEN_BY_MULTIPLE_OTHER_RC] +
                       rounds[NO_BLOCK_BECAUSE_SPOTS_ARE_TAKEN_BY_MULTIPLE_OTHER_RC];
    const int effort = deeper + 2 * groups;
    // Three deeper rounds stay medium, four are hard, and a single group round is hard though its
    // effort is only 2.
    const LevelDiff band = effort == 0                            ? LEVEL_DIFF_EASY
                           : effort < HARD_EFFORT && groups == 0 ? LEVEL_DIFF_MEDIUM
                                                                 : LEVEL_DIFF_HARD;
    // Size 10, 20 direct rounds and effort 3 give 150 + 40 + 60 = 250, so a medium level gets
    // 1250. The cap of 999 keeps a value from reaching the next band.
    const int work = 25 * std::max(0, size - 4) + 2 * direct + 20 * effort;
    return MinOf(band) + std::min(work, 999);
}

LevelDiff Difficulty::BandOf(int diff) {
    if (diff < 1000) return LEVEL_DIFF_EASY;
    if (diff < 2000) return LEVEL_DIFF_MEDIUM;
    return LEVEL_DIFF_HARD;
}

bool Difficulty::BandFromName(const std::string& name, LevelDiff& band) {
    for (LevelDiff candidate : {LEVEL_DIFF_EASY, LEVEL_DIFF_MEDIUM, LEVEL_DIFF_HARD}) {
        if (name == NameOf(candidate)) {
            band = candidate;
            return true;
        }
    }
    return false;
}

const char* Difficulty::NameOf(LevelDiff band) {
    switch (band) {
        case LEVEL_DIFF_EASY: return "easy";
        case LEVEL_DIFF_MEDIUM: return "medium";
        case LEVEL_DIFF_HARD: return "hard";
    }
    return "";
}
