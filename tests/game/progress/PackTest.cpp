/*
 * Follows pack data from one JSON line to a usable Pack, and from a file of such lines to the
 * Packs collection. Errors are contained at the smallest level: an unsuitable level is skipped,
 * and a pack is refused when its line cannot be used or no level is left. Most tests build a line
 * by hand and query the Pack, capturing the log where a refusal is expected; the last one runs a
 * damaged file through PreLoad and Load.
 */
#include "game/progress/Pack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/Level.h"
#include "game/progress/Packs.h"
#include "tests/game/progress/ProgressFiles.h"
#include "tests/support/LogCapture.h"

namespace {

using progresstest::ProgressFolder;
using progresstest::ReadFixture;

TEST(PackTest, ParsesALine) {
    Pack pack(
        "{\"id\":\"B\",\"tags\":[\"x\",\"daily\"],\"name\":\"pack_b\",\"game\":{\"scale\":1.5,\"color\":[1,2,3]},"
        "\"levels\":[{\"diff\":1200,\"cells\":\"X*14 .3X* *X.3 .2*X\"},{\"diff\":0,\"cells\":\"*X X*\"}]}");
    ASSERT_TRUE(pack.IsValid());
    EXPECT_EQ(pack.GetId(), "B");
    EXPECT_EQ(pack.GetNameKey(), "pack_b");
    EXPECT_EQ(pack.GetTags(), (std::vector<std::string>{"x", "daily"}));
    EXPECT_TRUE(pack.HasTag("daily"));
    EXPECT_FALSE(pack.HasTag("Daily"));
    EXPECT_DOUBLE_EQ(pack.GetGame()["scale"].asDouble(), 1.5);
    ASSERT_EQ(pack.GetNbLevels(), 2);
    EXPECT_EQ(pack.GetLevelDef(0), (std::vector<std::string>{"X*14", ".3X*", "*X.3", ".2*X"}));
    // 1200 falls in the band from 1000 to 1999.
    EXPECT_EQ(pack.GetLevelDiff(0), LEVEL_DIFF_MEDIUM);
    // The two bytes are the UTF-8 multiplication sign. The literal is split because a hex escape
    // takes in all hex digits that follow, and would swallow the 2.
    EXPECT_EQ(pack.GetSizeStringForLevel(1), "2\xC3\x97" "2");
    EXPECT_EQ(pack.ComputeTextProgression(1), "1/2");
}

TEST(PackTest, DifficultyBands) {
    // The values on both sides of each border: 999 is easy and 1000 medium, 1999 is medium and
    // 2000 hard. Negative values count as easy, and there is no upper end to hard.
    const std::pair<int, LevelDiff> cases[] = {
        {-5, LEVEL_DIFF_EASY},   {0, LEVEL_DIFF_EASY},    {999, LEVEL_DIFF_EASY},   {1000, LEVEL_DIFF_MEDIUM},
        {1999, LEVEL_DIFF_MEDIUM}, {2000, LEVEL_DIFF_HARD}, {2999, LEVEL_DIFF_HARD}, {5000, LEVEL_DIFF_HARD},
    };
    for (const auto& [value, band] : cases) {
        EXPECT_EQ(Pack::DiffFromValue(value), band) << value;
    }
}

TEST(PackTest, LinesThatAreNoPack) {
    // From the top: no JSON object at all, a missing id, an id that is a number, missing levels,
    // levels that are no array. In the last line the rows have 3 and 2 letters, so its single
    // level is skipped and the pack has nothing left.
    const char* const lines[] = {
        "",
        "not json",
        "[1,2]",
        "{\"levels\":[{\"diff\":0,\"cells\":\"*X X*\"}]}",
        "{\"id\":7,\"levels\":[{\"diff\":0,\"cells\":\"*X X*\"}]}",
        "{\"id\":\"E\"}",
        "{\"id\":\"E\",\"levels\":{\"diff\":0}}",
        "{\"id\":\"E\",\"levels\":[{\"diff\":0,\"cells\":\"*X. X*\"}]}",
    };
    testsupport::LogCapture log;
    for (const char* line : lines) {
        EXPECT_FALSE(Pack(line).IsValid()) << line;
    }
}

// A board of side n that passes every other check: the light of row y in column y, its block
// in the next column, as the cells string of a pack line.
std::string DiagonalCells(int n) {
    // For n = 3 the result is "*X. .*X X.*": the modulo wraps the last row's block round to column
    // 0, so each row and column has one light and one block.
    std::string cells;
    for (int y = 0; y < n; ++y) {
        std::string row(static_cast<size_t>(n), '.');
        row[static_cast<size_t>(y)] = '*';
        row[static_cast<size_t>((y + 1) % n)] = 'X';
        if (y > 0) {
            cells += ' ';
        }
        cells += row;
    }
    return cells;
}

TEST(PackTest, LevelsLargerThanALevelMayBeAreSkipped) {
    testsupport::LogCapture log;
    Pack pack("{\"id\":\"B\",\"levels\":[{\"cells\":\"" + DiagonalCells(400) + "\"},{\"cells\":\"" +
              DiagonalCells(Level::MAX_SIDE) + "\"},{\"cells\":\"" + DiagonalCells(Level::MAX_SIDE + 1) + "\"}]}");
    ASSERT_TRUE(pack.IsValid());
    // Of three levels only the middle one remains, and it moves to index 0.
    ASSERT_EQ(pack.GetNbLevels(), 1);
    EXPECT_EQ(pack.GetLevelDef(0).size(), static_cast<size_t>(Level::MAX_SIDE));
    // Messages number the levels by their place in the line, so the last one is still level 2
    // although the pack holds a single level.
    EXPECT_TRUE(log.contains("pack B: level 0 skipped: 400 rows, more than the 16 a level may have"));
    EXPECT_TRUE(log.contains("pack B: level 2 skipped: 17 rows"));
    EXPECT_FALSE(Pack("{\"id\":\"C\",\"levels\":[{\"cells\":\"" + DiagonalCells(400) + "\"}]}").IsValid());
}

// jsoncpp throws on nesting past its stack limit; a pack line is refused instead.
TEST(PackTest, DeeplyNestedLinesAreRefused) {
    testsupport::LogCapture log;
    // 1001 is just past jsoncpp's default limit of 1000, and 100000 far beyond it. At 65 the
    // library itself would not yet object, which shows that the pack's own, lower limit applies.
    for (const int depth : {65, 1001, 100000}) {
        const std::string line = "{\"id\":\"B\",\"game\":" + std::string(static_cast<size_t>(depth), '[') +
                                 std::string(static_cast<size_t>(depth), ']') + ",\"levels\":[{\"cells\":\"*X X*\"}]}";
        EXPECT_FALSE(Pack(line).IsValid()) << depth;
    }
    EXPECT_TRUE(log.contains("pack line is not a JSON object"));
    // Ordinary nesting inside a member must still be accepted, so the refusal above is about depth
    // and not about arrays in "game".
    const std::string shallow = "{\"id\":\"B\",\"game\":[[[[1]]]],\"levels\":[{\"cells\":\"*X X*\"}]}";
    EXPECT_TRUE(Pack(shallow).IsValid());
}

TEST(PackTest, OutOfRangeLevelGivesNoRows) {
    Pack pack("{\"id\":\"B\",\"levels\":[{\"diff\":0,\"cells\":\"*X X*\"}]}");
    testsupport::LogCapture log;
    // The pack has one level, so index 1 is the first one past the end. The caller gets an empty
    // board and a log entry, and the difficulty falls back to easy.
    EXPECT_TRUE(pack.GetLevelDef(1).empty());
    EXPECT_EQ(pack.GetLevelDiff(7), LEVEL_DIFF_EASY);
    EXPECT_TRUE(log.contains("pack B has no level 1"));
    // The pack lacks the daily tag, so asking for its day logs an error and returns 0.
    EXPECT_EQ(pack.GetDailyDay(), 0);
    EXPECT_TRUE(log.contains("Error: pack should be daily"));
}

TEST(PackTest, MinMaxInfosLeaveOutTheFirstLevel) {
    // maxDiff is an int because the last row expects the bare 0 that remains when no level was
    // counted.
    struct Case {
        std::vector<std::string> levels;  // cells strings
        const char* minSize;
        const char* maxSize;
        LevelDiff minDiff;
        int maxDiff;
    };
    const std::string s4 = "*X.. .*X. ..*X X..*";
    const std::string s5 = "*X... .*X.. ..*X. ...*X X...*";
    const std::string s6 = "*X.... .*X... ..*X.. ...*X. ....*X X....*";
    const std::string s7 = "*X..... .*X.... ..*X... ...*X.. ....*X. .....*X X.....*";
    // In the first two rows the opening side of 5 or 4 would be the smallest if it counted, yet
    // the minimum is 6. The last row has an opening level and nothing else, so the starting values
    // of the search come out: 99 for the minimum and 0 for the maximum.
    const Case cases[] = {
        {{s5, s7, s6, s6}, "6\xC3\x97" "6", "7\xC3\x97" "7", LEVEL_DIFF_EASY, LEVEL_DIFF_HARD},
        {{s4, s7, s6, s6}, "6\xC3\x97" "6", "7\xC3\x97" "7", LEVEL_DIFF_EASY, LEVEL_DIFF_HARD},
        {{s4}, "99\xC3\x97" "99", "0\xC3\x97" "0", LEVEL_DIFF_HARD, 0},
    };
    // Assigned by position. Without the first level, 2500, 10 and 1500 remain, which gives hard as
    // the maximum and easy as the minimum.
    const int diffs[] = {0, 2500, 10, 1500};
    for (const Case& c : cases) {
        std::string line = "{\"id\":\"M\",\"levels\":[";
        for (size_t i = 0; i < c.levels.size(); ++i) {
            line += (i ? "," : "") + std::string("{\"diff\":") + std::to_string(diffs[i]) + ",\"cells\":\"" + c.levels[i] + "\"}";
        }
        Pack pack(line + "]}");
        std::string minSize;
        std::string maxSize;
        // Both start as easy, so the hard minimum expected in the last row proves that the call
        // writes its results even when it counts no level.
        LevelDiff minDiff = LEVEL_DIFF_EASY;
        LevelDiff maxDiff = LEVEL_DIFF_EASY;
        pack.GetMinMaxInfos(minSize, maxSize, minDiff, maxDiff);
        EXPECT_EQ(minSize, c.minSize);
        EXPECT_EQ(maxSize, c.maxSize);
        EXPECT_EQ(minDiff, c.minDiff);
        EXPECT_EQ(static_cast<int>(maxDiff), c.maxDiff);
    }
}

// Latin-script languages show the upper-cased text id with the Latin font; the others the id
// itself. A daily pack is named by its date.
TEST(PackTest, NamesFollowTheLanguage) {
    // latinFont is the value written through the pointer: 1 for the Latin font and 0 otherwise.
    struct Case {
        kzLanguage language;
        const char* name;
        int latinFont;
        const char* dailyName;
    };
    const Case cases[] = {
        {LANG_FRENCH, "Nom", 1, "1 M1!"},
        {LANG_RUSSIAN, "imya", 0, "1 ru-janvier"},
        {LANG_ENGLISH, "Name", 1, "M1 1!"},
    };
    for (const Case& c : cases) {
        // Folder and texts are made anew for each row, as the language is given when the texts are
        // created.
        ProgressFolder folder;
        progresstest::TestLoc loc(folder, c.language,
                                  {{"pack_name", {{"en", "name"}, {"fr", "nom"}, {"ru", "imya"}}},
                                   {"PACK_NAME", {{"en", "Name"}, {"fr", "Nom"}, {"ru", "IMYA"}}}});
        Pack pack("{\"id\":\"N\",\"name\":\"pack_name\",\"levels\":[{\"diff\":0,\"cells\":\"*X X*\"}]}");
        // -1 is neither of the two answers, so a call that left the variable alone would be
        // noticed.
        int latinFont = -1;
        EXPECT_EQ(pack.GetNameAndFont(&latinFont), c.name) << c.language;
        EXPECT_EQ(latinFont, c.latinFont) << c.language;

        Pack daily("{\"id\":\"d-000000-00\",\"tags\":[\"daily\"],\"levels\":[{\"diff\":0,\"cells\":\"*X X*\"}]}");
        // Day 1 of month 0, so 1 January, with 366 as the day number, which is the one
        // DailyCalendar gives 1 January 2021. The seed read below is that number unchanged.
        daily.SetDailyName(1, 0, 366);
        // A caller that does not care about the font may pass null.
        EXPECT_EQ(daily.GetNameAndFont(nullptr), c.dailyName) << c.language;
        EXPECT_EQ(daily.GetDailySeed(), 366);
    }
}

// Damaged lines among good ones: each bad line or level is left out with an error, and what
// is sound stays.
TEST(PackTest, MessyFileKeepsItsSoundPacksAndLevels) {
    ProgressFolder folder;
    testsupport::LogCapture log;
    Packs packs;
    packs.PreLoad(folder.WritePackFile("messy", ReadFixture("messy.packs.txt")));
    packs.Load();
    // The count is asserted first because the three pointers below are used without a check. Packs
    // keep the order of their lines.
    ASSERT_EQ(packs.GetNbClassicPacks(), 3);
    Pack* good = packs.GetClassicPack(0);
    Pack* mixed = packs.GetClassicPack(1);
    Pack* typed = packs.GetClassicPack(2);
    EXPECT_EQ(good->GetId(), "good");
    EXPECT_EQ(good->GetNbLevels(), 2);
    EXPECT_EQ(good->GetLevelDiff(1), LEVEL_DIFF_HARD);
    EXPECT_EQ(mixed->GetId(), "mixed");
    // The skipped level closes the gap it leaves, so the indices below are those of the remaining
    // levels.
    ASSERT_EQ(mixed->GetNbLevels(), 3);
    EXPECT_EQ(mixed->GetLevelDef(1).size(), 5u);  // the level without "diff" stays, as easy
    EXPECT_EQ(mixed->GetLevelDiff(1), LEVEL_DIFF_EASY);
    EXPECT_EQ(mixed->GetLevelDef(2).size(), 6u);
    EXPECT_EQ(typed->GetId(), "typed");
    EXPECT_EQ(typed->GetNbLevels(), 2);
    // A pack stays usable without a readable name: the key is simply empty, and the one usable tag
    // is kept.
    EXPECT_EQ(typed->GetTags(), std::vector<std::string>{"x"});
    EXPECT_EQ(typed->GetNameKey(), "");
    // The prefix is case-sensitive. With a capital D the id is neither taken as a daily one nor
    // accepted as a classic one, so the lookup finds nothing.
    EXPECT_EQ(packs.GetPack("D-000001-00"), nullptr);
    EXPECT_EQ(packs.GetDays(), 0);
    // Bad lines do not keep the file from counting as loaded.
    EXPECT_TRUE(packs.AllFilesLoaded());
    EXPECT_TRUE(log.contains("no diff member"));
    EXPECT_TRUE(log.contains("no cells member"));
    EXPECT_TRUE(log.contains("pack mixed: level 1 skipped"));
    // An id may occur once; a later line that repeats it is reported and left out.
    EXPECT_TRUE(log.contains("pack good already exists"));
    EXPECT_TRUE(log.contains("d-7 is not a daily pack id"));
    EXPECT_TRUE(log.contains("D-000001-00 is not a classic pack id"));
    EXPECT_FALSE(log.contains("line 2 skipped"));  // blank lines are no error
    EXPECT_FALSE(log.contains("line 3 skipped"));
}

}  // namespace
