#include "game/progress/PackLevelCheck.h"

#include <gtest/gtest.h>

#include "game/model/Level.h"

#include <string>
#include <vector>

namespace {

TEST(PackLevelCheckTest, AcceptsOnlySquareBoardsWithOneLightAndOneBlockPerLine) {
    struct Case {
        std::vector<std::string> rows;
        bool playable;
    };
    const Case cases[] = {
        {{"X*14", ".3X*", "*X.3", ".2*X"}, true},
        {{"X*", "*X"}, true},
        {{"X*l4", ".3X*", "*Xb3", ".2*X"}, true},  // marks read as empty cells
        {{}, false},
        {{""}, false},
        {{"X"}, false},
        {{"X*14", ".3X*", "*X.3"}, false},          // 4 wide, 3 high
        {{"X*14", ".3X*", "*X.", ".2*X"}, false},   // a short row
        {{"X*14", ".3X*", "*X.3", ".2*X."}, false}, // a long row
        {{"X*19", ".3X*", "*X.3", ".2*X"}, false},  // '9' is no planet
        {{"X*1?", ".3X*", "*X.3", ".2*X"}, false},  // '?' is no solution letter
        {{"X*.*", ".3X.", "*X.3", ".2.X"}, false},  // two lights in row 0
        {{"X*14", "X3.*", "*X.3", ".2*X"}, false},  // two blocks in column 0
        {{"X.14", ".3X*", "*X.3", ".2*X"}, false},  // no light in row 0
    };
    for (const Case& c : cases) {
        const std::string problem = PackLevelCheck::Problem(c.rows);
        EXPECT_EQ(problem.empty(), c.playable) << (c.rows.empty() ? "(none)" : c.rows[0]) << ": " << problem;
    }
}

// A side n board: the light of row y in column y, its block in the next column.
std::vector<std::string> Diagonal(int n) {
    std::vector<std::string> rows(static_cast<size_t>(n), std::string(static_cast<size_t>(n), '.'));
    for (int y = 0; y < n; ++y) {
        rows[static_cast<size_t>(y)][static_cast<size_t>(y)] = '*';
        rows[static_cast<size_t>(y)][static_cast<size_t>((y + 1) % n)] = 'X';
    }
    return rows;
}

// Longer sides would make the hint take seconds and could never be saved.
TEST(PackLevelCheckTest, RefusesSidesLongerThanALevelMayHave) {
    EXPECT_EQ(PackLevelCheck::Problem(Diagonal(Level::MAX_SIDE)), "");
    EXPECT_EQ(PackLevelCheck::Problem(Diagonal(Level::MAX_SIDE + 1)), "17 rows, more than the 16 a level may have");
    EXPECT_NE(PackLevelCheck::Problem(Diagonal(400)), "");
}

}  // namespace
