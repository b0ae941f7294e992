/*
 * Pins the behaviour of the text helpers, mainly through tables of inputs and expected results, so
 * that a new edge case is usually one more row. The rows record exact choices that callers may
 * depend on, such as what empty text, missing delimiters, negative numbers or repeated keys give.
 * Helpers that fill a vector append to it, so some cases start with elements already inside. Where
 * bad input is reported, the captured log is checked next to the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kzlib/core/kzGenerics.h"
#include "tests/support/LogCapture.h"

namespace {

using Parts = std::vector<std::string>;

struct ReplaceCase {
    const char* text;
    const char* what;
    const char* with;
    const char* expected;
};

TEST(kzGenericsText, ReplaceSearchesAgainFromTheStart) {
    // Each replacement restarts the search: "aab" becomes "ab" and then "b", and "aaaa" shrinks
    // through "aaa" and "aa" to "a". If the new text contained the searched one this would never
    // end, which is why "banana" with "a" to "aa" comes back unchanged.
    const ReplaceCase cases[] = {
        {"aab", "ab", "b", "b"},          // a replacement creates a new occurrence
        {"a-b-c", "-", "+", "a+b+c"},
        {"banana", "a", "aa", "banana"},  // with contains what: unchanged
        {"banana", "", "x", "banana"},    // empty what: unchanged
        {"xyz", "q", "r", "xyz"},
        {"", "a", "b", ""},
        {"aaaa", "aa", "a", "a"},
        {"%d%", "%", "", "d"},
    };
    for (const ReplaceCase& c : cases) {
        EXPECT_EQ(kzGenerics::Replace(c.text, c.what, c.with), c.expected) << c.text << " " << c.what;
    }
}

struct SplitCase {
    const char* text;
    int max;
    Parts before;
    Parts expected;
};

TEST(kzGenericsText, SplitWithDelim) {
    // The limit counts the elements of the whole output vector, not the parts added. With "x"
    // inside and a max of 3, "a" is cut off and "b,c" follows as the rest. With two elements and a
    // max of 2 the limit is already passed, so the text is split completely.
    const SplitCase cases[] = {
        {"a,b,c", 2, {}, {"a", "b,c"}},
        {"a,b,c", 0, {}, {"a", "b", "c"}},
        {"a,b,c", 1, {}, {"a", "b", "c"}},    // a max of 1 sets no limit
        {"a,b,c", -3, {}, {"a", "b", "c"}},
        {"a,b,c", 3, {}, {"a", "b", "c"}},
        {"a,b,", 3, {}, {"a", "b", ""}},      // the rest after the last delimiter is empty
        {"a,b,c,d", 3, {}, {"a", "b", "c,d"}},
        {"", 0, {}, {""}},                    // an empty text gives one empty part
        {"a,", 0, {}, {"a", ""}},
        {",", 0, {}, {"", ""}},
        {"abc", 2, {}, {"abc"}},              // end reached: nothing more appended
        {"a,b,c", 3, {"x"}, {"x", "a", "b,c"}},       // earlier elements count towards max
        {"a,b,c", 2, {"x", "y"}, {"x", "y", "a", "b", "c"}},  // already past the limit
    };
    for (const SplitCase& c : cases) {
        Parts out = c.before;
        kzGenerics::SplitWithDelim(c.text, ',', out, c.max);
        EXPECT_EQ(out, c.expected) << '"' << c.text << "\" max " << c.max;
    }
}

TEST(kzGenericsText, SplitEachLine) {
    // A newline ends a line and does not start another, so "a\n\nb\n" gives three lines and not
    // four. Empty text gives no line at all, unlike SplitWithDelim, which gives one empty part.
    const std::pair<const char*, Parts> cases[] = {
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a\r", "b\r"}},  // carriage returns stay
        {"", {}},
        {"\n", {""}},
        {"\n\n", {"", ""}},
    };
    for (const auto& [text, expected] : cases) {
        Parts out{"kept"};
        kzGenerics::SplitEachLine(text, out);
        Parts withKept{"kept"};
        withKept.insert(withKept.end(), expected.begin(), expected.end());
        EXPECT_EQ(out, withKept) << text;
    }
}

TEST(kzGenericsText, Join) {
    EXPECT_EQ(kzGenerics::Join({"a", "b", "c"}, ", "), "a, b, c");
    // A null separator joins the parts directly.
    EXPECT_EQ(kzGenerics::Join({"a", "b"}, nullptr), "ab");
    EXPECT_EQ(kzGenerics::Join({"a"}, "-"), "a");
    EXPECT_EQ(kzGenerics::Join({}, "-"), "");
    // Empty parts still get their separator, so two of them give a single "-".
    EXPECT_EQ(kzGenerics::Join({"", ""}, "-"), "-");
}

TEST(kzGenericsText, TrimStripsExactlyTheSixBlanks) {
    const std::string blanks = " \n\r\t\f\v";
    EXPECT_EQ(kzGenerics::LTrim(blanks + "a b" + blanks), "a b" + blanks);
    EXPECT_EQ(kzGenerics::RTrim(blanks + "a b" + blanks), blanks + "a b");
    EXPECT_EQ(kzGenerics::Trim(blanks + "a b" + blanks), "a b");
    for (auto trim : {&kzGenerics::LTrim, &kzGenerics::RTrim, &kzGenerics::Trim}) {
        EXPECT_EQ(trim(blanks), "");
        EXPECT_EQ(trim(""), "");
        // The byte 0xA0 is a blank in some character sets. It must stay, or trimming could cut
        // through a multi-byte UTF-8 character.
        EXPECT_EQ(trim("\xa0x\xa0"), "\xa0x\xa0");  // other bytes are not blanks
    }
}

TEST(kzGenericsText, LastNCharacters) {
    EXPECT_EQ(kzGenerics::LastNCharacters("abcdef", 2), "ef");
    EXPECT_EQ(kzGenerics::LastNCharacters("abcdef", 0), "");
    EXPECT_EQ(kzGenerics::LastNCharacters("abcdef", 6), "abcdef");
    // Asking for more than there is gives the whole text; a negative count gives none.
    EXPECT_EQ(kzGenerics::LastNCharacters("abcdef", 60), "abcdef");
    EXPECT_EQ(kzGenerics::LastNCharacters("abcdef", -1), "");
}

TEST(kzGenericsText, Hex) {
    const std::pair<char, int> digits[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'F', 15}, {'a', 10}, {'f', 15}};
    for (const auto& [c, value] : digits) {
        EXPECT_EQ(kzGenerics::HexCharToChar(c), value) << c;
    }
    // Where char is signed, 0xE9 comes back negative, so it is cast before the comparison.
    EXPECT_EQ(static_cast<unsigned char>(kzGenerics::Hex2CharsToChar("e9")), 0xE9);
    // The first unit is 0x4130, whose low byte 0x30 is '0'; together with 'F' that gives 0x0F.
    const char16_t wide[] = {u'0' | 0x4100, u'F', 0};  // only the low byte of each counts
    EXPECT_EQ(kzGenerics::Hex2CharsToChar(wide), 0x0F);

    testsupport::LogCapture log;
    // A character that is no hex digit counts as 0, so only the log tells it from a real '0'.
    EXPECT_EQ(kzGenerics::HexCharToChar('g'), 0);
    EXPECT_TRUE(log.contains("Error: can't convert char g to hex"));
}

TEST(kzGenericsText, StringToMapAndBack) {
    // The last value of a repeated key wins, and the map sorts its keys. The way back therefore
    // gives "a=1;b=3", not the original text.
    const auto map = kzGenerics::StringToMap("b=2;a=1;b=3", ';', '=');
    EXPECT_EQ(map, (std::map<std::string, std::string>{{"a", "1"}, {"b", "3"}}));
    EXPECT_EQ(kzGenerics::MapToString(map, ';', '='), "a=1;b=3");
    EXPECT_EQ(kzGenerics::MapToString({}, ';', '='), "");
    EXPECT_EQ(kzGenerics::MapToString({{"", ""}}, ';', '='), "=");

    testsupport::LogCapture log;
    // Both entries are reported, but with different results: "k=v=w" keeps its first two pieces,
    // while "lonely" has no value and is dropped. Hence two log lines and one entry.
    const auto odd = kzGenerics::StringToMap("k=v=w;lonely", ';', '=');
    EXPECT_EQ(odd, (std::map<std::string, std::string>{{"k", "v"}}));
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("Error: invalid kv"));
}

TEST(kzGenericsText, Rot13) {
    EXPECT_EQ(kzGenerics::Rot13("Hello, World! az AZ mn MN 09"), "Uryyb, Jbeyq! nm NM za ZA 09");
    // Two shifts by 13 make a full turn of 26 letters. The two bytes of the accented letter are no
    // ASCII letters and pass through.
    EXPECT_EQ(kzGenerics::Rot13(kzGenerics::Rot13("round trip \xc3\xa9")), "round trip \xc3\xa9");
}

struct TagCase {
    const char* text;
    bool keepContent;
    const char* expected;
};

TEST(kzGenericsText, RemoveTags) {
    // With keepContent only the tags go; without it everything from the opening to the closing tag
    // goes too. A text that lacks one of the two tags is left alone, and so are tags of another
    // name.
    const TagCase cases[] = {
        {"Tap<pc> or click</pc> here", true, "Tap or click here"},
        {"Tap<pc> or click</pc> here", false, "Tap here"},
        {"a<pc>x</pc>b<pc>y</pc>c", false, "abc"},
        {"a<pc>x</pc>b<pc>x</pc>c", false, "abc"},     // equal stretches go in one pass
        {"a</pc>b<pc>c", false, "a</pc>b"},            // close before open: to the end
        {"a</pc>b<pc>c", true, "abc"},
        {"no tags", false, "no tags"},
        {"only <pc>open", false, "only <pc>open"},
        {"<mobile>m</mobile><pc>p</pc>", false, "<mobile>m</mobile>"},
    };
    for (const TagCase& c : cases) {
        EXPECT_EQ(kzGenerics::RemoveTags(c.text, "pc", c.keepContent), c.expected) << c.text;
    }
}

TEST(kzGenericsText, ConvertToHMS) {
    struct Case {
        int seconds, h, m, s;
    };
    // 3725 is 3600 + 2 * 60 + 5. Division rounds towards zero, so -61 gives 0 hours, -1 minute and
    // -1 second.
    const Case cases[] = {{3725, 1, 2, 5}, {59, 0, 0, 59}, {3600, 1, 0, 0}, {0, 0, 0, 0}, {-61, 0, -1, -1}};
    for (const Case& c : cases) {
        // Starting from 9 shows an output that was never written.
        int h = 9, m = 9, s = 9;
        kzGenerics::ConvertToHMS(c.seconds, h, m, s);
        EXPECT_EQ(h, c.h) << c.seconds;
        EXPECT_EQ(m, c.m) << c.seconds;
        EXPECT_EQ(s, c.s) << c.seconds;
    }
}

TEST(kzGenericsText, ToStringUsesStreamFormatting) {
    EXPECT_EQ(kzGenerics::to_string(-42), "-42");
    EXPECT_EQ(kzGenerics::to_string(4294967295u), "4294967295");
    EXPECT_EQ(kzGenerics::to_string(18446744073709551615ul), "18446744073709551615");
    // Streams print six significant digits and drop trailing zeros: 0.5 stays "0.5" where
    // std::to_string gives "0.500000", and 1234567 turns into 1.23457e+06.
    EXPECT_EQ(kzGenerics::to_string(0.5f), "0.5");
    EXPECT_EQ(kzGenerics::to_string(1234567.0f), "1.23457e+06");
}

}  // namespace
