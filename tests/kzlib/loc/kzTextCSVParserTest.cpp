/*
 * Reads one language's column of a CSV text table into a map from id to text, and checks the
 * language that Load reports back. Read writes the table as an asset and loads it with a new
 * parser, so each call starts afresh except for the map the caller passes in. The cases cover
 * choosing the column, rows to skip, tag replacement while reading, and the mode that takes the
 * longest text.
 */
#include "kzlib/loc/kzTextCSVParser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/kzlib/loc/kzLocFixture.h"

namespace {

using kztest::LocFixture;
using kztest::TextRow;
using kztest::TextTable;
using Texts = std::map<std::string, std::string>;

class kzTextCSVParserTest : public LocFixture {
protected:
    // Returns the language really read, which is English when the header does not offer the one
    // asked for.
    kzLanguage Read(const std::string& csv, kzLanguage language, Texts& texts, bool longest = false) {
        WriteAsset("loc/table.csv", csv);
        kzTextCSVParser parser(longest);
        return parser.Load(language, "loc/table.csv", texts);
    }
};

TEST_F(kzTextCSVParserTest, HeaderDecidesTheColumn) {
    struct Case {
        const char* header;
        kzLanguage read;
        const char* text;
    };
    // The column counts only if its header cell is exactly the language's code. All four cases
    // have "bonjour" in the row's French cell, yet a capitalised, blank or absent header cell
    // still leads to the English text.
    const Case cases[] = {
        {",,en,fr", LANG_FRENCH, "bonjour"},
        {",,en,FR", LANG_ENGLISH, "hello"},
        {",,en,", LANG_ENGLISH, "hello"},
        {",,en", LANG_ENGLISH, "hello"},  // the header stops before the language's column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        Texts texts;
        EXPECT_EQ(Read(std::string(c.header) + "\n,hi,hello,bonjour\n", LANG_FRENCH, texts), c.read);
        EXPECT_EQ(texts["hi"], c.text);
    }
}

TEST_F(kzTextCSVParserTest, RowsWithoutIdOrCellAndMissingFile) {
    // The map is added to, not cleared. A row without an id is skipped, as is the blank line,
    // while a row that has an id but ends too early is stored with an empty text.
    Texts texts{{"kept", "from before"}};
    const std::string csv = ",,en,fr\n"
                            "note,,skipped,skipped\n"
                            "\n"                         // a blank line is one empty cell
                            ",short,only english\n"      // cut before the French column
                            ",quoted,\"a, b\",\"« a, b »\"\n";
    EXPECT_EQ(Read(csv, LANG_FRENCH, texts), LANG_FRENCH);
    EXPECT_EQ(texts, (Texts{{"kept", "from before"}, {"short", ""}, {"quoted", "« a, b »"}}));

    kzTextCSVParser parser(false);
    // Without a file there is no header to fail on, so the language asked for comes back and the
    // map keeps its three entries.
    EXPECT_EQ(parser.Load(LANG_FRENCH, "loc/none.csv", texts), LANG_FRENCH);
    EXPECT_EQ(texts.size(), 3u);
}

TEST_F(kzTextCSVParserTest, TagsAreReplacedAsTextsAreRead) {
    // Tags must be registered before the table is read, because the stored text already has them
    // replaced.
    kzLoc::AddReplacement("<hint>", "<color=#ffae42>", false);
    kzLoc::AddReplacement("</hint>", "</color>", false);
    Texts texts;
    Read(TextTable({{"tip", {{"en", "a <hint>tip</hint>"}}}}), LANG_ENGLISH, texts);
    EXPECT_EQ(texts["tip"], "a <color=#ffae42>tip</color>");
}

TEST_F(kzTextCSVParserTest, LongestTextMode) {
    // In this mode the language passed in does not decide the text. For "play", "Spielen" and
    // "Jugar!!" both have 7 characters, and the earlier column, German, is kept because a later
    // text must be strictly longer.
    const std::string csv = TextTable({
        {"day_mon_order", {{"en", "mon_day"}, {"fr", "day_mon"}}},
        {"play", {{"en", "Play"}, {"de", "Spielen"}, {"es", "Jugar!!"}, {"ja", "とても長い日本語の文"}}},
        {"french", {{"en", "abcdef"}, {"fr", "xyz"}}},
        {"it", {{"ru", "р"}, {"it", "Giocare"}}},
    });
    Texts texts;
    Read(csv, LANG_RUSSIAN, texts, true);
    EXPECT_EQ(texts["day_mon_order"], "day_mon");
    EXPECT_EQ(texts["play"], "Spielen");  // Spanish is as long, not longer; Japanese is not compared
    EXPECT_EQ(texts["french"], "xyz");    // English is not among the compared columns
    EXPECT_EQ(texts["it"], "Giocare");
}

}  // namespace
