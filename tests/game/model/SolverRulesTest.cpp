/*
 * Runs one solver rule at a time on a hand-written board and compares the steps it returns, as
 * text, with an expected string. The string fixes the order of the steps and their helpers as well
 * as their content, so a change in search order fails here too. RunRule does the work for two
 * tables: one for rules with a light and a block version, run a second time with the pieces
 * swapped, and one for the rules about planet sides.
 */
#include "game/model/Solver.h"

#include <gtest/gtest.h>

#include <string>

#include "game/model/Level.h"
#include "tests/game/model/StepText.h"

// Each rule on small boards written as cells strings (the letters are the board as it stands):
// a board where it fires, with its steps and helpers, and near-misses where it must not.
namespace {

// One board and the exact answer of one rule on it; the name appears only in failure messages.
struct RuleCase {
    const char* name;
    int rule;
    // Rows are separated by spaces and cells are addressed x,y: in "X?ll .... .... ...." the '?'
    // is 1,0.
    const char* board;
    // A step reads type@x,y[helpers]: "l@1,0[c0,0 R0]" marks x 1, y 0 as not a light because of
    // the cell at 0,0 and row 0; C0 would be column 0.
    const char* steps;  // steptext form, empty when nothing is found
};

std::string RunRule(const std::string& board, int rule) {
    // false keeps the letters as the current board; a reset would clear pieces and marks to '?'
    // and leave the rules without evidence.
    Level level(board, false);
    return steptext::Describe(Solver(&level).SolveOne(static_cast<SolveAlgo>(rule)));
}

// The light and block versions of rules 0/1, 2/3 and 15/16 mirror each other letter for letter.
std::string SwapPieces(std::string text) {
    // Each character is changed once, so "*l" becomes "Xb" and no letter is swapped back. Digits,
    // dots and the helper prefixes c, R and C pass through.
    for (char& c : text) {
        switch (c) {
            case '*': c = 'X'; break;
            case 'X': c = '*'; break;
            case 'l': c = 'b'; break;
            case 'b': c = 'l'; break;
            default: break;
        }
    }
    return text;
}

// Rule numbers here are the light versions; the test adds 1 for the block ones. Rule 0 places a
// piece in a line's last open spot, rule 2 marks the rest of a line that holds one. Rule 15 needs
// a group of lines open in equally many crossing lines: in its first case columns 1 and 4 are open
// only in rows 2 and 5, so their two lights use up both rows and the other eight cells there get
// 'l'. Three columns open in just two rows give no step. The boards hold no planets, whose digits
// SwapPieces would leave unchanged.
const RuleCase MIRRORED_CASES[] = {
    {"one spot left in a row", 0, "X?ll .... .... ....", "*@1,0[R0]"},
    {"rows before columns", 0, "??.. ?... .... ....", "*@0,1[R1]"},
    {"two spots left", 0, "??.. ??.. .... ....", ""},
    {"lines that hold the piece", 0, "*?.. ?*.. .... ....", ""},
    {"marks the rest of the row", 2, "*?b. ?... l... ....", "l@1,0[c0,0 R0] l@2,0[c0,0 R0]"},
    {"then the column", 2, "*l.. ?... .... ....", "l@0,1[c0,0 C0]"},
    {"a later piece", 2, "*l.. l... ..*? ....", "l@3,2[c2,2 R2]"},
    {"nothing left to mark", 2, "*l.. l... .... ....", ""},
    {"two columns share two rows", 15, "?l??l? ?l??l? ?????? ?l??l? ?l??l? ??????",
     "l@0,2[c1,2 c1,5 c4,2 c4,5] l@0,5[c1,2 c1,5 c4,2 c4,5] l@2,2[c1,2 c1,5 c4,2 c4,5] "
     "l@2,5[c1,2 c1,5 c4,2 c4,5] l@3,2[c1,2 c1,5 c4,2 c4,5] l@3,5[c1,2 c1,5 c4,2 c4,5] "
     "l@5,2[c1,2 c1,5 c4,2 c4,5] l@5,5[c1,2 c1,5 c4,2 c4,5]"},
    {"three columns share three rows", 15, "????? ????? ????? lll?? lll?l",
     "l@3,0[c0,0 c0,1 c0,2 c1,0 c1,1 c1,2 c2,0 c2,1 c2,2] l@3,1[c0,0 c0,1 c0,2 c1,0 c1,1 c1,2 c2,0 c2,1 c2,2] "
     "l@3,2[c0,0 c0,1 c0,2 c1,0 c1,1 c1,2 c2,0 c2,1 c2,2] l@4,0[c0,0 c0,1 c0,2 c1,0 c1,1 c1,2 c2,0 c2,1 c2,2] "
     "l@4,1[c0,0 c0,1 c0,2 c1,0 c1,1 c1,2 c2,0 c2,1 c2,2] l@4,2[c0,0 c0,1 c0,2 c1,0 c1,1 c1,2 c2,0 c2,1 c2,2]"},
    {"three columns share two rows", 15, "?l?ll? ?l?ll? ?????? ?l?ll? ?l?ll? ??????", ""},
    // Column 1 already holds its light, so its open spots prove nothing.
    {"a line that holds the piece is no member", 15, "?*??l? ?l??l? ?????? ?l??l? ?l??l? ??????", ""},
    // Rows 1 and 4 would share columns 2 and 5 as well.
    {"columns before rows", 15, "?l??l? ll?ll? ?????? ?l??l? ll?ll? ??????",
     "l@0,2[c1,2 c1,5 c4,2 c4,5] l@0,5[c1,2 c1,5 c4,2 c4,5] l@2,2[c1,2 c1,5 c4,2 c4,5] "
     "l@2,5[c1,2 c1,5 c4,2 c4,5] l@3,2[c1,2 c1,5 c4,2 c4,5] l@3,5[c1,2 c1,5 c4,2 c4,5] "
     "l@5,2[c1,2 c1,5 c4,2 c4,5] l@5,5[c1,2 c1,5 c4,2 c4,5]"},
    // Columns 2, 3 and 4 share three rows, but groups of two are looked for first in both.
    {"smaller groups first", 15, "??llll ??llll ??lll? ?????? ?????? ??????",
     "l@0,2[c0,0 c1,0 c0,1 c1,1] l@1,2[c0,0 c1,0 c0,1 c1,1] l@0,3[c0,0 c1,0 c0,1 c1,1] "
     "l@1,3[c0,0 c1,0 c0,1 c1,1] l@0,4[c0,0 c1,0 c0,1 c1,1] l@1,4[c0,0 c1,0 c0,1 c1,1] "
     "l@0,5[c0,0 c1,0 c0,1 c1,1] l@1,5[c0,0 c1,0 c0,1 c1,1]"},
    // Columns 0 and 2 share rows 2 and 5, where nothing is left to mark.
    {"a group with nothing to mark gives way", 15, "l?l??? l?l??? ?l?lll lll?l? lll?l? ?l?lll",
     "l@3,0[c1,0 c1,1 c4,0 c4,1] l@3,1[c1,0 c1,1 c4,0 c4,1] l@5,0[c1,0 c1,1 c4,0 c4,1] "
     "l@5,1[c1,0 c1,1 c4,0 c4,1]"},
    {"a 4 x 4 level stops at groups of two", 15, "???? ???? ???? lll?", ""},
    {"a 3 x 3 level is not searched", 15, "??? ??? ll?", ""},
};

const RuleCase CASES[] = {
    {"first open cell facing a dark side", 4, "0.?. .... .... ....", "l@2,0[c0,0]"},
    {"left before right", 4, "?0?. .... .... ....", "l@0,0[c1,0]"},
    {"up before down", 4, "?... 0... ?... ....", "l@0,0[c0,1]"},
    {"first cell already excluded", 4, "0.l? .... .... ....", ""},
    {"first cell a block", 4, "0.X? .... .... ....", ""},
    {"lit side", 4, "2.?. .... .... ....", ""},

    {"first open cell facing a lit side", 5, "2.?. .... .... ....", "b@2,0[c0,0]"},
    {"a light mark can still take a block", 5, "2.l. .... .... ....", "b@2,0[c0,0]"},
    {"first cell already excluded", 5, "2.b? .... .... ....", ""},
    {"dark side", 5, "0.?. .... .... ....", ""},

    {"one cell between light and dark side", 6, "0?b* .... .... ....", "X@1,0[c0,0 c3,0]"},
    {"two cells", 6, "0??* .... .... ....", ""},
    {"already shielded", 6, "0X?* .... .... ....", ""},
    {"no light", 6, "0?.. .... .... ....", ""},
    {"lit side", 6, "2?b* .... .... ....", ""},

    {"one cell up to the edge", 7, "2?l. .... .... ....", "*@1,0[c0,0]"},
    {"one cell up to the next planet", 7, "2?.0? ..... ..... ..... .....", "*@1,0[c0,0]"},
    {"cells on both sides of a block", 7, "2?X? .... .... ....", ""},
    {"already served", 7, "2?*? .... .... ....", ""},

    {"one cell up to a block", 8, "2?.X .... .... ....", "*@1,0[c0,0]"},
    {"no block", 8, "2?.? .... .... ....", ""},
    {"two cells", 8, "2??X .... .... ....", ""},

    {"every block position cuts the lit side", 9, "2??? .... .... ....", "l@3,0[c0,0 R0]"},
    {"line already holds a block", 9, "2??X .... .... ....", ""},
    {"the light alone already breaks the line", 9, "0??? .... .... ....", ""},
    {"no free block position", 9, "2bb? .... .... ....", ""},

    {"every light position reaches the dark side", 10, "0??? .... .... ....", "b@3,0[c0,0 R0]"},
    {"line already holds a light", 10, "0??* .... .... ....", ""},

    {"beyond the block and behind the planet", 11, "??2?X?? ....... ....... ....... ....... ....... .......",
     "l@5,0[c2,0] l@6,0[c2,0] l@1,0[c2,0] l@0,0[c2,0]"},
    {"line already holds a light", 11, "*?2?X?? ....... ....... ....... ....... ....... .......", ""},
    {"a planet is an obstacle too", 11, "??2?0?? ....... ....... ....... ....... ....... .......",
     "l@5,0[c2,0] l@6,0[c2,0] l@1,0[c2,0] l@0,0[c2,0]"},

    {"beyond the light and behind the planet", 12, "?1?*?1? ....... ....... ....... ....... ....... .......",
     "b@4,0[c1,0 c3,0] b@0,0[c1,0 c3,0]"},
    {"the farther of two lights threatens", 12, "?1?*?*? ....... ....... ....... ....... ....... .......",
     "b@4,0[c1,0 c5,0] b@6,0[c1,0 c5,0] b@0,0[c1,0 c5,0]"},
    {"block between the dark side and the light", 12, "?1X*?1? ....... ....... ....... ....... ....... .......",
     ""},

    {"between two dark sides", 13, "0?.b0 ..... ..... ..... .....", "l@1,0[c0,0 c4,0] l@3,0[c0,0 c4,0]"},
    {"a light between", 13, "0?*b0 ..... ..... ..... .....", ""},
    {"a block between", 13, "0?Xb0 ..... ..... ..... .....", ""},
    {"the second side is lit", 13, "0?.b1 ..... ..... ..... .....", ""},
    {"the second planet starts the next pair", 13, "0?1?0 ..... ..... ..... .....", "l@3,0[c2,0 c4,0]"},

    {"between two lit sides", 14, "2?l.1 ..... ..... ..... .....", "b@1,0[c0,0 c4,0] b@2,0[c0,0 c4,0]"},
    {"nothing open between", 14, "2...1 ..... ..... ..... .....", ""},
};

TEST(SolverRules, LightAndBlockVersions) {
    for (const RuleCase& c : MIRRORED_CASES) {
        EXPECT_EQ(RunRule(c.board, c.rule), c.steps) << "rule " << c.rule << ": " << c.name;
        // Board and expected steps are swapped alike, so rule 1 must answer "*?bb .... .... ...."
        // with "X@1,0[R0]".
        EXPECT_EQ(RunRule(SwapPieces(c.board), c.rule + 1), SwapPieces(c.steps)) << "rule " << c.rule + 1 << ": " << c.name;
    }
}

TEST(SolverRules, PlanetSideRules) {
    for (const RuleCase& c : CASES) {
        EXPECT_EQ(RunRule(c.board, c.rule), c.steps) << "rule " << c.rule << ": " << c.name;
    }
}

TEST(SolverRules, StepsCarryTheirRuleNumber) {
    // Near-misses return no steps and pass through the inner loop unchecked; the boards that fire
    // cover rules 4 to 14.
    for (const RuleCase& c : CASES) {
        Level level(c.board, false);
        for (const SolveStep& step : Solver(&level).SolveOne(static_cast<SolveAlgo>(c.rule))) {
            EXPECT_EQ(step.algo, c.rule) << c.name;
        }
    }
}

}  // namespace
