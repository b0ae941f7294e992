/*
 * Parses comma-separated text into rows of cells, then gathers the characters of chosen columns
 * into a set.
 */
#include "tools/fontgen/TextTable.h"

#include <gtest/gtest.h>

namespace {

using fontgen::TextTable;
using Rows = std::vector<std::vector<std::string>>;

TEST(TextTableTest, CellsFollowTheTableQuotingRules) {
    struct Case {
        const char* text;
        Rows rows;
    };
    // A carriage return is dropped even inside quotes, so "b\r" gives b, while a quoted line feed
    // stays.
    const Case cases[] = {
        {"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b", {{"a", "b"}}},
        {"a,,\n", {{"a", "", ""}}},
        {"\"x,y\",z\n", {{"x,y", "z"}}},
        {"\"two\nlines\",z\n", {{"two\nlines", "z"}}},
        {"\"say \"\"hi\"\"\",z\n", {{"say \"hi\"", "z"}}},
        {"a\r\n\"b\r\",c\r\n", {{"a"}, {"b", "c"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextTable::parse(c.text).rows(), c.rows) << c.text;
    }
}

TEST(TextTableTest, CollectsOnlyTheGivenColumnsOfValidText) {
    const TextTable table =
        TextTable::parse(",id,en,fr\n,yes,Yes,Oui\n,no,No,Non\n,short,X\n,broken,B,\xff\xc3\n,accent,A,\xc3\xa9\n");
    std::set<char32_t> french;
    // Columns count from 0, so 3 is French, its heading included. Column 9, the short row and the
    // invalid bytes add nothing.
    table.collect({3, 9}, french);
    EXPECT_EQ(french, (std::set<char32_t>{'f', 'r', 'O', 'u', 'i', 'N', 'o', 'n', 0xE9}));
}

}  // namespace
