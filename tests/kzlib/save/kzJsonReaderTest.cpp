/*
 * Checks that the JSON reader accepts ordinary text with comments and turns each kind of bad input
 * into a false result, a null value and an error message, with no exception getting out. Deep
 * nesting is generated by nested(), and the last test shows what the options refuse beyond the
 * defaults.
 */
#include "kzlib/save/kzJsonReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Wraps the value 1 in the given number of levels: depth 2 with square brackets gives "[[1]]".
std::string nested(int depth, const std::string& open, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "1";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(kzJsonReader, ReadsValuesWithComments) {
    Json::Value root;
    ASSERT_TRUE(kzJsonReader::Parse("// note\n{\"a\": [1, 2] /* two */}", root));
    EXPECT_EQ(root["a"][1].asInt(), 2);
    // One level under the limit must still be read.
    ASSERT_TRUE(kzJsonReader::Parse(nested(kzJsonReader::MAX_DEPTH - 1, "[", "]"), root));
}

// The reader throws on deep nesting and a few other inputs; none of it may escape.
TEST(kzJsonReader, RefusesWhatDoesNotParseWithoutThrowing) {
    // The object around the 1001 arrays adds one more level. The number 1e400 is well formed but
    // larger than a double can hold, about 1.8e308.
    const std::pair<const char*, std::string> cases[] = {
        {"1001 arrays deep", "{\"game\":" + nested(1001, "[", "]") + "}"},
        {"200000 arrays deep", nested(200000, "[", "]")},
        {"objects deep", nested(5000, "{\"a\":", "}")},
        {"just past the limit", nested(kzJsonReader::MAX_DEPTH + 1, "[", "]")},
        {"cut short", "{\"a\":[1,"},
        {"out of range", "1e400"},
        {"empty", ""},
        {"not JSON", "\x01\xff"},
    };
    for (const auto& [what, text] : cases) {
        // Starting from 7 shows that a failed parse resets the value to null and does not just
        // leave it untouched.
        Json::Value root(7);
        std::string error;
        // Starts as true so that a throw, which would skip the assignment, also fails the check
        // below.
        bool parsed = true;
        EXPECT_NO_THROW(parsed = kzJsonReader::Parse(text, root, &error)) << what;
        EXPECT_FALSE(parsed) << what;
        EXPECT_TRUE(root.isNull()) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

TEST(kzJsonReader, StrictRefusesDuplicateKeysAndTrailingText) {
    kzJsonReader::Options strict;
    strict.strict = true;
    Json::Value root;
    // By default a repeated key is accepted; the same text is refused once strict is on.
    EXPECT_TRUE(kzJsonReader::Parse("{\"a\":1,\"a\":2}", root));
    EXPECT_FALSE(kzJsonReader::Parse("{\"a\":1,\"a\":2}", root, strict));
    EXPECT_FALSE(kzJsonReader::Parse("{} x", root, strict));
    kzJsonReader::Options noComments;
    // Comments have their own switch, which works without strict.
    noComments.allowComments = false;
    EXPECT_FALSE(kzJsonReader::Parse("// c\n{}", root, noComments));
}

}  // namespace
