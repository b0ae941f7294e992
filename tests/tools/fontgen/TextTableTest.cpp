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

TEST(TextTableTest, CollectsOnlyTheGivenColumns) {
    const TextTable table = TextTable::parse(",id,en,fr\n,yes,Yes,Oui\n,no,No,Non\n,short,X\n");
    std::set<char32_t> french;
    table.collect({3}, french);
    EXPECT_EQ(french, (std::set<char32_t>{'f', 'r', 'O', 'u', 'i', 'N', 'o', 'n'}));
}

TEST(TextTableTest, DecodesUtf8AndSkipsBrokenBytes) {
    struct Case {
        std::string text;
        std::vector<char32_t> codePoints;
    };
    const Case cases[] = {
        {"A\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", {'A', 0xE9, 0x20AC, 0x1F600}},
        {"\xe0\xb8\x81\xe0\xb8\xb4", {0x0E01, 0x0E34}},
        {"a\xffz", {'a', 'z'}},
        {"\xc3", {}},                   // cut short
        {"\xc0\xaf", {}},               // overlong "/"
        {"\xed\xa0\x80x", {'x'}},       // a surrogate
        {"\xe2\x82x", {'x'}},           // a continuation missing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fontgen::decodeUtf8(c.text), c.codePoints);
    }
}

}  // namespace
