/*
 * Parses XML property lists with PlistValue::parseXml and reads the result back through typed
 * accessors. Good input gives a tree of values that find walks by key; bad input gives nothing and
 * a log line with the file's name.
 */
#include "engine/resources/PlistValue.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

using engine::PlistValue;

// The body is inserted as it stands, so callers escape it themselves and can leave it malformed on
// purpose.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" +
           body + "</plist>";
}

TEST(PlistValueTest, ReadsEveryKindOfValue) {
    const auto value = PlistValue::parseXml(plist(R"(
        <dict>
            <key>name</key><string>a &amp; b</string>
            <key>count</key><integer> -12 </integer>
            <key>ratio</key><real>0.25</real>
            <key>on</key><true/>
            <key>off</key><false/>
            <key>list</key><array><integer>1</integer><dict/><string/></array>
            <key>name</key><string>second</string>
        </dict>)"),
                                            "t");
    ASSERT_TRUE(value);
    // name occurs twice in the input, and the first one wins.
    EXPECT_EQ(*value->find("name")->asString(), "a & b");
    EXPECT_EQ(value->find("count")->asInteger(), -12);
    // An integer can be read as a real, but below, 0.25 gives no integer.
    EXPECT_EQ(value->find("count")->asReal(), -12.0);
    EXPECT_EQ(value->find("ratio")->asReal(), 0.25);
    EXPECT_FALSE(value->find("ratio")->asInteger());
    EXPECT_EQ(value->find("on")->asBoolean(), true);
    EXPECT_EQ(value->find("off")->asBoolean(), false);
    const auto* list = value->find("list")->asArray();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_TRUE((*list)[1].asDictionary());
    EXPECT_EQ(*(*list)[2].asString(), "");
    EXPECT_EQ(value->find("missing"), nullptr);
    // find on a string gives null instead of failing.
    EXPECT_EQ(value->find("name")->find("x"), nullptr);
    // Duplicate keys stay in the dictionary: six different names, seven entries.
    EXPECT_EQ(value->asDictionary()->size(), 7u);
}

TEST(PlistValueTest, RefusesMalformedInput) {
    std::string deep;
    // One array deeper than kMaxDepth. The tags are closed again so that the depth, not broken
    // XML, is what gets refused.
    for (int i = 0; i < PlistValue::kMaxDepth + 1; ++i) {
        deep += "<array>";
    }
    for (int i = 0; i < PlistValue::kMaxDepth + 1; ++i) {
        deep += "</array>";
    }
    struct Case {
        const char* what;
        std::string xml;
        const char* logged;
    };
    // The huge integer has twenty digits, past the range of 64 bits, and must be refused rather
    // than clamped or wrapped. With two keys in a row, the first is the one left without a value.
    const Case cases[] = {
        {"empty", "", "not valid XML"},
        {"unclosed", plist("<dict><key>a</key>"), "not valid XML"},
        {"no plist element", "<dict/>", "no <plist> value"},
        {"two roots", plist("<dict/><dict/>"), "more than one root"},
        {"key without value", plist("<dict><key>a</key></dict>"), "has no value"},
        {"two keys", plist("<dict><key>a</key><key>b</key><true/></dict>"), "has no value"},
        {"value without key", plist("<dict><true/></dict>"), "without a key"},
        {"bad integer", plist("<integer>12x</integer>"), "bad integer"},
        {"empty integer", plist("<integer></integer>"), "bad integer"},
        {"huge integer", plist("<integer>99999999999999999999</integer>"), "bad integer"},
        {"bad real", plist("<real>abc</real>"), "bad real"},
        {"unknown element", plist("<dict><key>a</key><blob/></dict>"), "unknown element"},
        {"too deep", plist(deep), "nested too deeply"},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        EXPECT_FALSE(PlistValue::parseXml(c.xml, "bad.plist")) << c.what;
        EXPECT_TRUE(log.contains(c.logged) && log.contains("bad.plist")) << c.what;
    }
}

}  // namespace
