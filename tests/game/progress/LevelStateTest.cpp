/*
 * Checks the saved form of a half-played board and its way into and out of a Level. Boards are
 * written as rows of letters: StateOf turns rows into a LevelState, and Board reads a Level back
 * into rows, so both sides can be compared as text. A state is applied only if its size, its
 * planet digits and its letters suit the level, and the tests vary these one at a time.
 */
#include "game/progress/LevelState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/Level.h"
#include "kzlib/save/kzSerializer.h"
#include "tests/support/LogCapture.h"

namespace {

// Four rows separated by spaces. X is a block, * a light, a dot an empty cell and a digit a
// planet.
const char* const kSolution = "X*14 .3X* *X.3 .2*X";

// The level's current types as rows of letters.
std::vector<std::string> Board(const Level& level) {
    // Filled with blanks first, so a cell missing from the level's list would stay a blank and
    // make the comparison fail.
    std::vector<std::string> rows(static_cast<size_t>(level.GetHeight()), std::string(static_cast<size_t>(level.GetWidth()), ' '));
    for (const Cell* cell : level.GetCells()) {
        rows[static_cast<size_t>(cell->y)][static_cast<size_t>(cell->x)] = static_cast<char>(cell->current);
    }
    return rows;
}

// The width is taken from the first row, so there must be at least one row and none may be longer
// than the first.
LevelState StateOf(const std::vector<std::string>& rows) {
    LevelState state;
    state.Init(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            state.At(static_cast<int>(x), static_cast<int>(y)) = rows[y][x];
        }
    }
    return state;
}

// The board of kSolution before any move: the planet digits stay and every other cell is a
// question mark.
const std::vector<std::string> kReset = {"??14", "?3??", "???3", "?2??"};

TEST(LevelStateTest, SendToLevelRestoresOnlyBoardsOfThatLevel) {
    struct Case {
        // The two flags are independent. A board of the right size with unsuitable letters is not
        // applied but survives in the state, while one of another size is emptied as well.
        const char* what;
        std::vector<std::string> snapshot;  // empty: an empty snapshot
        bool restored;
        bool keptAfterwards;
    };
    const Case cases[] = {
        {"empty", {}, false, false},
        {"player's marks and pieces", {"X*14", "l3?b", ".??3", "?2*?"}, true, true},
        {"a planet's digit differs", {"X*15", "?3??", "???3", "?2??"}, false, true},
        {"a planet digit on a plain cell", {"5?14", "?3??", "???3", "?2??"}, false, true},
        {"a letter that is no board type", {"#?14", "?3??", "???3", "?2??"}, false, true},
        {"another size", {"???", "???", "???"}, false, false},
    };
    for (const Case& c : cases) {
        Level level(kSolution, false);
        LevelState state = c.snapshot.empty() ? LevelState() : StateOf(c.snapshot);
        // Copied before the call because SendToLevel may empty the state it is called on.
        const LevelState before = state;
        state.SendToLevel(&level);
        // A refused snapshot must leave the level entirely at its reset board, with no cells
        // copied before the mismatch was found.
        EXPECT_EQ(Board(level), c.restored ? c.snapshot : kReset) << c.what;
        if (c.keptAfterwards) {
            EXPECT_TRUE(state == before) << c.what;
        } else {
            EXPECT_TRUE(state.IsEmpty()) << c.what;
        }
    }
}

TEST(LevelStateTest, SetFromLevelResizesAndCompares) {
    Level level(kSolution, true);
    level.GetCell(0, 0)->current = CT_BLOCK;
    LevelState state;
    // Starts with a size unlike the level's, so the 4 by 4 found below proves that SetFromLevel
    // resizes.
    state.Init(2, 7);
    state.SetFromLevel(&level);
    LevelState second;
    second.SetFromLevel(&level);
    EXPECT_EQ(state.GetWidth(), 4);
    EXPECT_EQ(state.GetHeight(), 4);
    EXPECT_TRUE(state == second);
    EXPECT_EQ(state.At(0, 0), CT_BLOCK);
    // Cell (1,1) already holds the planet 3, so this write changes nothing and the states stay
    // equal; the next one does change a cell.
    second.At(1, 1) = '3';
    EXPECT_TRUE(state == second);
    second.At(3, 3) = CT_LIGHT;
    EXPECT_FALSE(state == second);
    EXPECT_TRUE(LevelState() == LevelState());
}

TEST(LevelStateTest, HasAtLeastOneCellSet) {
    EXPECT_FALSE(LevelState().HasAtLeastOneCellSet());
    // The digits belong to the puzzle, so a board with planets and question marks alone counts as
    // untouched. A dot or a single mark such as l is enough to change that.
    EXPECT_FALSE(StateOf(kReset).HasAtLeastOneCellSet());
    EXPECT_TRUE(StateOf({"??14", "?3.?", "???3", "?2??"}).HasAtLeastOneCellSet());
    EXPECT_TRUE(StateOf({"??14", "?3l?", "???3", "?2??"}).HasAtLeastOneCellSet());
}

TEST(LevelStateTest, IsBoardOfChecksSizePlanetsAndLetters) {
    const std::vector<std::string> solution = {"X*14", ".3X*", "*X.3", ".2*X"};
    EXPECT_TRUE(StateOf(kReset).IsBoardOf(solution));
    // Pieces and marks need not match the solution: the l and b stand where it has a dot and a
    // light. Only planets are compared by position.
    EXPECT_TRUE(StateOf({"X*14", "l3Xb", "*X.3", ".2*X"}).IsBoardOf(solution));
    EXPECT_FALSE(LevelState().IsBoardOf(solution));
    EXPECT_FALSE(StateOf({"??14", "?3??", "???3"}).IsBoardOf(solution));
    // Planets are checked both ways. Here the 4 at the end of row 0 is missing, and the next line
    // adds a 4 where the solution has none.
    EXPECT_FALSE(StateOf({"??1?", "?3??", "???3", "?2??"}).IsBoardOf(solution));
    EXPECT_FALSE(StateOf({"??14", "?3?4", "???3", "?2??"}).IsBoardOf(solution));
    LevelState coded = StateOf(kReset);
    // Sets the cell code directly, as 0 is not a letter of any board.
    coded.At(0, 0) = 0;
    EXPECT_FALSE(coded.IsBoardOf(solution));
}

TEST(LevelStateTest, SavedAsCharacterCodes) {
    LevelState state = StateOf({"?3"});
    EXPECT_EQ(kzSerializer::Serialize(state), "{\"data\":[63,51],\"height\":1,\"width\":2}\n");
    LevelState read;
    // Codes run row by row: 63 and 42 give "?*", 88 and 46 give "X.".
    std::string text = "{\"data\":[63,42,88,46],\"height\":2,\"width\":2}";
    kzSerializer::Unserialize(text, read);
    EXPECT_TRUE(read == StateOf({"?*", "X."}));
}

}  // namespace

namespace {

// A saved board is no larger than a level may be: a longer side reads as an empty board.
TEST(LevelStateTest, BoardsLargerThanALevelReadAsEmpty) {
    // The largest side allowed, the first one past it, and a far larger one.
    for (const int side : {Level::MAX_SIDE, Level::MAX_SIDE + 1, 256}) {
        std::string data;
        for (int i = 0; i < side * side; ++i) {
            // Writes side * side codes, so the data agrees with the stated width and height and
            // the side is the sole reason to refuse it.
            data += (i ? ",63" : "63");
        }
        const std::string text = "{\"data\":[" + data + "],\"height\":" + std::to_string(side) +
                                 ",\"width\":" + std::to_string(side) + "}";
        LevelState read;
        testsupport::LogCapture log;
        kzSerializer::Unserialize(text, read);
        // A refused board has width 0 and keeps no part of the data.
        EXPECT_EQ(read.GetWidth(), side <= Level::MAX_SIDE ? side : 0) << side;
        EXPECT_EQ(read.IsEmpty(), side > Level::MAX_SIDE) << side;
    }
}

}  // namespace
