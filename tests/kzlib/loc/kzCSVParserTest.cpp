/*
 * Runs CSV text through a parser subclass that records the cells of each line, then compares the
 * record with the expected lines. Most cases go through parse(), which hands a string straight to
 * the parser; the last test loads real files from a temporary folder instead. Both ways end in
 * ReadLine, so the same record serves for both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kzlib/loc/kzCSVParser.h"
#include "tests/support/WritableFolder.h"

namespace {

using Line = std::vector<std::string>;

class RecordingParser : public kzCSVParser {
public:
    std::vector<Line> lines;
    void Parse(const std::string& text) { _Load(text); }

protected:
    // Lines must arrive in order and be counted from 0, blank ones included: "a\n\nb" gives 0, 1,
    // 2. The expected index comes from the lines kept so far, so a parser should record only one
    // text that has lines.
    void ReadLine(int lineIndex, std::vector<std::string>& cells) override {
        EXPECT_EQ(lineIndex, static_cast<int>(lines.size()));
        lines.push_back(cells);
    }
};

std::vector<Line> parse(const std::string& text) {
    RecordingParser parser;
    parser.Parse(text);
    return parser.lines;
}

TEST(kzCSVParser, Cells) {
    const std::pair<std::string, std::vector<Line>> cases[] = {
        {"a,b,c", {{"a", "b", "c"}}},
        {"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},        // a final line feed adds no line
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},    // CR LF reads like LF
        {"a\n\nb", {{"a"}, {""}, {"b"}}},                // an empty middle line is one empty cell
        {"\"x,y\",z", {{"x,y", "z"}}},                    // quoted comma
        {"\"say \"\"hi\"\"\"", {{"say \"hi\""}}},         // doubled quote inside quotes
        {"\"two\nlines\",b", {{"two\nlines", "b"}}},
        {"\"a\r\nb\"", {{"a\nb"}}},                        // CR dropped inside quotes too
        {"ab\"c,d\"e", {{"abc,de"}}},                      // quotes may open mid-cell
        {",,", {{"", "", ""}}},
        {"a,", {{"a", ""}}},
        {"", {}},
        {"\n", {{""}}},
        {"\"unclosed,x", {{"unclosed,x"}}},                // the end of the text still ends the line
        {"\xe6\x97\xa5\xe6\x9c\xac,\xd1\x80\xd1\x83", {{"\xe6\x97\xa5\xe6\x9c\xac", "\xd1\x80\xd1\x83"}}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parse(text), expected) << text;
    }
}

TEST(kzCSVParser, LongCellsAreKeptWhole) {
    // The byte 0xE0 opens a three-byte UTF-8 sequence and nothing here completes it, so the cell
    // survives only if bytes are copied without being decoded.
    const std::string thai(3000, '\xe0');
    const auto lines = parse("id," + thai + ",end\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][1], thai);
    EXPECT_EQ(lines[0][2], "end");
}

TEST(kzCSVParser, MissingCellsReadAsEmpty) {
    const Line shortRow{"", "id"};
    EXPECT_EQ(kzCSVParser::GetCell(shortRow, 1), "id");
    // Index 2 is one past the end of a two-cell row.
    EXPECT_EQ(kzCSVParser::GetCell(shortRow, 2), "");
    EXPECT_EQ(kzCSVParser::GetCell({}, 0), "");
}

TEST(kzCSVParser, LoadReadsAFileAndAMissingFileAsNoLine) {
    testsupport::WritableFolder folder;
    RecordingParser parser;
    parser.Load(folder.path() + "missing.csv");
    EXPECT_TRUE(parser.lines.empty());
    parser.Load(folder.write("t.csv", ",id,en\r\n,hello,Hello\r\n"));
    EXPECT_EQ(parser.lines, (std::vector<Line>{{"", "id", "en"}, {"", "hello", "Hello"}}));
}

}  // namespace
