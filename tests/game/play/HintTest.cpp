/*
 * Checks which hint Hint picks for a board and how it reports it. A board is a string of letters
 * that SetBoard writes over a level built from its solution; Recorder turns each callback into one
 * line of text, so a table can state the expected calls and their order. Another test plays random
 * levels by hints alone and holds every move against the solution.
 */
#include "game/play/Hint.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "game/model/Level.h"
#include "game/model/RC.h"
#include "tests/support/RandomLevel.h"
#include "tests/support/LogCapture.h"

namespace {

// The using-declarations in this derived struct open two members of Hint to the tests; it is never
// instantiated.
struct HintAccess : Hint {
    using Hint::_HintAlgo;
    using Hint::_ShowHint;
};

std::string TypeText(CType type) { return type == CT_NONE ? "-" : std::string(1, static_cast<char>(type)); }

// Every callback as one line: "cell 1,0 2 *", "rc R0 1", "text hint_cellerror - -".
std::string LineName(const RC* rc) {
    if (rc == nullptr) {
        return "-";
    }
    std::string name(1, rc->kind);
    name += std::to_string(rc->index);
    return name;
}

// The callbacks hold a pointer to the recorder, so it has to stay alive and in place while they
// are in use. Modes are written as numbers: in the table below 0 goes with errors, 1 with the
// reasons for a hint and 2 with the cell to fill.
struct Recorder {
    std::vector<std::string> events;

    void Add(std::initializer_list<std::string> words) {
        std::string event;
        for (const std::string& word : words) {
            if (!event.empty()) {
                event += ' ';
            }
            event += word;
        }
        events.push_back(event);
    }
    Hint::CellCallback OnCell() {
        return [this](Coords c, HLMode mode, CType type) {
            std::string where = std::to_string(c.x);
            where += ',';
            where += std::to_string(c.y);
            Add({"cell", where, std::to_string(mode), TypeText(type)});
        };
    }
    Hint::RCCallback OnRC() {
        return [this](RC& rc, HLMode mode) { Add({"rc", LineName(&rc), std::to_string(mode)}); };
    }
    Hint::TextCallback OnText() {
        return [this](const char* key, RC* rc, CType type) { Add({"text", key, LineName(rc), TypeText(type)}); };
    }
};

// A level from its solution with the player's board written over every cell but the planets.
void SetBoard(Level& level, const std::string& board) {
    // Spaces do not advance the cell, planet letters do: in "2X*?" the "2" uses up cell 0 without
    // being written, so X lands in cell 1. A board must not have more letters than the level has
    // cells.
    size_t cell = 0;
    for (char letter : board) {
        if (letter == ' ') {
            continue;
        }
        Cell* target = level.GetCells()[cell++];
        if (!target->IsPlanet()) {
            target->current = letter;
        }
    }
    // The cells were written directly, so the rays still belong to the old board until this call.
    level.ComputeRaysLocations();
}

// Each row and each column holds one light and one block; '.' is a cell that stays empty.
const char* const SOLUTION = "*X.. .*X. ..*X X..*";

struct HintCase {
    const char* name;
    const char* solution;
    const char* board;
    HintType type;
    bool given;
    std::vector<std::string> events;
};

// A doubled piece in a line or a badly lit planet is reported before a single wrong cell. In the
// first case row 0 has two lights, so R0 is named, although the light at (2, 0) is wrong too;
// HINT_TUTORIAL_2 skips the line check and names that light. The solver cases have boards without
// errors: with "?lll" only (0, 0) can still take the light of row 0.
const HintCase CASES[] = {
    {"two lights in a row before a wrong block", SOLUTION, "*?*? ???? ?X?? ????", HINT_BUTTON, true,
     {"rc R0 0", "text hint_rcerror R0 *"}},
    {"the tutorial's third kind checks doubles too", SOLUTION, "*?*? ???? ?X?? ????", HINT_TUTORIAL_3, true,
     {"rc R0 0", "text hint_rcerror R0 *"}},
    {"the tutorial's second kind skips doubles", SOLUTION, "*?*? ???? ?X?? ????", HINT_TUTORIAL_2, true,
     {"cell 2,0 0 -", "text tuto3.2 - -"}},
    {"rows before columns, lights before blocks", SOLUTION, "*??? *??? XX?? ????", HINT_BUTTON, true,
     {"rc R2 0", "text hint_rcerror R2 X"}},
    {"two blocks in a column", SOLUTION, "X??? X??? ???? ????", HINT_BUTTON, true, {"rc C0 0", "text hint_rcerror C0 X"}},
    {"block cuts a lit side from the light", "2*X. .... .... ....", "2X*? ???? ???? ????", HINT_BUTTON, true,
     {"rc R0 0", "text hint_badlylitplanet_should R0 -", "cell 0,0 0 -"}},
    {"light on a dark side", "0X*. .... .... ....", "0*X? ???? ???? ????", HINT_BUTTON, true,
     {"rc R0 0", "text hint_badlylitplanet_shouldnot R0 -", "cell 0,0 0 -"}},
    // Down before up in a column: the light below shines on a dark side before the lit top
    // side misses its light.
    {"a column's planet, down side first", "*... 3... .... X...", "X??? 3??? *??? ????", HINT_BUTTON, true,
     {"rc C0 0", "text hint_badlylitplanet_shouldnot C0 -", "cell 0,1 0 -"}},
    {"a line without its block is not judged", "0X*. .... .... ....", "0*?? ???? ???? ????", HINT_BUTTON, true,
     {"cell 1,0 0 -", "text hint_cellerror - -"}},
    {"wrong cell, tutorial's third kind", SOLUTION, "??*? ???? ???? ????", HINT_TUTORIAL_3, true,
     {"cell 2,0 0 -", "text tuto4error - -"}},
    {"not-a-block on a block", SOLUTION, "?b?? ???? ???? ????", HINT_BUTTON, true, {"cell 1,0 0 -", "text hint_cellerror - -"}},
    {"not-a-light on a light", SOLUTION, "l??? ???? ???? ????", HINT_BUTTON, true, {"cell 0,0 0 -", "text hint_cellerror - -"}},
    {"not-a-block on a light is no error", SOLUTION, "b??? ???? ???? ????", HINT_BUTTON, false, {}},
    {"solver: one spot left", SOLUTION, "?lll ???? ???? ????", HINT_BUTTON, true,
     {"rc R0 1", "cell 0,0 2 *", "text hint_oneremainingspot R0 *"}},
    {"solver: a planet helper and no line", "0*X. .... .... ....", "0??? ???? ???? ????", HINT_BUTTON, true,
     {"cell 0,0 1 -", "cell 1,0 2 l", "text hint_nolightdarkside - -"}},
    {"solver: the line helper is not in the text", "2*X. .... .... ....", "2b?? l??? ???? ????", HINT_BUTTON, true,
     {"cell 0,0 1 -", "rc R0 1", "cell 3,0 2 l", "text hint_nolightallpossibleblockpos - -"}},
    // The light's row and column are marked before the solver runs, so rule 2 has nothing to say.
    {"placed pieces exclude their lines", SOLUTION, "*??? ???? ???? ????", HINT_BUTTON, false, {}},
    {"correct board", SOLUTION, "*X?? l*Xb ??*X X??*", HINT_BUTTON, false, {}},
};

TEST(Hint, ChoiceOrderAndCallbacks) {
    for (const HintCase& c : CASES) {
        Level level(c.solution, true);
        SetBoard(level, c.board);
        // Asking for a hint must not change the board, which is compared with this copy at the
        // end.
        const std::string before = level.GetCellsString();
        Recorder recorder;
        EXPECT_EQ(HintAccess::_ShowHint(&level, recorder.OnCell(), recorder.OnRC(), recorder.OnText(), c.type), c.given)
            << c.name;
        EXPECT_EQ(recorder.events, c.events) << c.name;
        EXPECT_EQ(level.GetCellsString(), before) << c.name;
    }
}

TEST(Hint, HintAlgoReturnsTheRule) {
    Level level(SOLUTION, true);
    SetBoard(level, "?lll ???? ???? ????");
    Recorder recorder;
    // The result is the number of the rule that fired, or -1 if none did; 0 is a real rule, so it
    // must not be read as no hint.
    EXPECT_EQ(HintAccess::_HintAlgo(&level, recorder.OnCell(), recorder.OnRC(), recorder.OnText()), 0);
    SetBoard(level, "*X?? l*Xb ??*X X??*");
    EXPECT_EQ(HintAccess::_HintAlgo(&level, recorder.OnCell(), recorder.OnRC(), recorder.OnText()), -1);
}

TEST(Hint, ErrorCellsListLightsThenBlocksThenEmpties) {
    Level level(SOLUTION, true);
    // Wrong light (3,0), wrong '.' (1,0), wrong block (0,1); the marks are never listed.
    SetBoard(level, "?.?* X??l ??b? ????");
    const auto coords = [](const std::vector<Cell*>& cells) {
        std::vector<Coords> out;
        for (const Cell* cell : cells) {
            out.push_back(cell->GetCoords());
        }
        return out;
    };
    // The order goes by kind, not by position: reading row by row would give (1, 0) first. A limit
    // of -1 means no limit, 2 cuts the list after two cells, and 0 gives an empty list.
    EXPECT_EQ(coords(Hint::GetErrorCells(&level, -1)), (std::vector<Coords>{{3, 0}, {0, 1}, {1, 0}}));
    EXPECT_EQ(coords(Hint::GetErrorCells(&level, 2)), (std::vector<Coords>{{3, 0}, {0, 1}}));
    EXPECT_TRUE(Hint::GetErrorCells(&level, 0).empty());
}

// Playing only by hints on random levels: every hint points at a move that agrees with the
// solution, and the board the hints leave behind, once full, is correct.
TEST(Hint, FollowingHintsNeverLeadsAstray) {
    int solved = 0;
    for (int index = 0; index < 40; ++index) {
        std::mt19937 random(static_cast<unsigned>(7000 + index));
        const int size = 4 + index % 5;
        const testlevels::Grid solution = testlevels::MakeUniqueLevel(size, random);
        ASSERT_FALSE(solution.empty());
        Level level(testlevels::CellsString(solution), true);
        // The bound ends the loop should the hints never run out: at size 4 it allows 33 rounds
        // for 16 cells.
        for (int round = 0; round <= 2 * size * size; ++round) {
            level.ComputeRaysLocations();
            Coords target = Coords::Invalid;
            CType type = CT_NONE;
            const auto onCell = [&](Coords c, HLMode mode, CType t) {
                // Highlights in other modes only explain the hint; the HL_ACTION cell carries the
                // move.
                if (mode == HL_ACTION) {
                    target = c;
                    type = t;
                }
            };
            if (!HintAccess::_ShowHint(&level, onCell, [](RC&, HLMode) {}, [](const char*, RC*, CType) {}, HINT_BUTTON)) {
                break;
            }
            Cell* cell = level.GetCell(target);
            ASSERT_NE(cell, nullptr) << "hint without a move on " << level.GetCellsString();
            if (type == CT_LIGHT || type == CT_BLOCK) {
                ASSERT_EQ(cell->solution, type) << level.GetCellsString();
            } else {
                // A mark is right when the solution does not hold the piece it excludes, so a
                // no-light mark fits both a block and an empty cell.
                ASSERT_NE(cell->solution, type == CT_NOT_LIGHT ? CT_LIGHT : CT_BLOCK) << level.GetCellsString();
            }
            ASSERT_NE(cell->Combine(type), CT_NONE);
        }
        int lights = 0;
        int blocks = 0;
        const bool correct = level.IsCorrect(lights, blocks);
        // Hints may run out before the board is full, so only a board with all its lights and
        // blocks is judged and counted.
        if (lights == size && blocks == size) {
            EXPECT_TRUE(correct) << testlevels::CellsString(solution);
            ++solved;
        }
    }
    // Guards against passing with hardly any hints given: more than 30 of the 40 levels must be
    // filled.
    EXPECT_GT(solved, 30);
}

TEST(Hint, WithoutALevelNothingIsShown) {
    testsupport::LogCapture capture;
    Recorder recorder;
    EXPECT_FALSE(HintAccess::_ShowHint(nullptr, recorder.OnCell(), recorder.OnRC(), recorder.OnText(), HINT_BUTTON));
    EXPECT_TRUE(Hint::GetErrorCells(nullptr, -1).empty());
    EXPECT_TRUE(recorder.events.empty());
    // One line from each of the two calls with a null level.
    EXPECT_EQ(capture.lines().size(), 2u);
}

}  // namespace
