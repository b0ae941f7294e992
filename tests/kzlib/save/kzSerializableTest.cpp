/*
 * Checks how records are written as JSON and read back, from single scalars to containers, maps,
 * nested records and lists of records. A record registers its members by name in its constructor,
 * and the serializer follows those registrations in both directions. Reading is lenient: a scalar
 * that is absent or of the wrong kind keeps its value, while a container is rebuilt from the text
 * and ends up empty when the text has nothing usable for it. Several tests therefore fill a record
 * before reading into it, to show what stays and what goes.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "kzlib/save/kzContainerSerializable.h"
#include "kzlib/save/kzSerializable.h"
#include "kzlib/save/kzSerializer.h"
#include "tests/support/LogCapture.h"

namespace {

class LevelStats : public kzSerializable {
public:
    float time = 0.0f;
    int undos = 0;
    int hints = 0;
    int showErrors = 0;
    bool usedIndicators = false;

    LevelStats() {
        // The registered name is what appears in the text and may differ from the member's own.
        // The order of registration does not show, since the members come out sorted by name.
        _AddField("_time", time);
        _AddField("_undos", undos);
        _AddField("_hints", hints);
        _AddField("_show_errors", showErrors);
        _AddField("_used_indicators", usedIndicators);
    }
};

class Empty : public kzSerializable {};

// One member of every type and container the registration takes.
class Everything : public kzSerializable {
public:
    bool b = false;
    double d = 0;
    float f = 0;
    int i = 0;
    unsigned u = 0;
    std::string s;
    std::vector<bool> vb;
    std::vector<double> vd;
    std::list<float> lf;
    std::list<std::string> ls;
    std::vector<int> vi;
    std::list<unsigned> lu;
    std::map<int, int> mii;
    std::map<int, std::string> mis;
    std::map<std::string, int> msi;
    std::map<std::string, bool> msb;
    std::map<int, float> mif;
    std::map<std::string, unsigned> msu;
    LevelStats nested;

    Everything() {
        _AddField("b", b);
        _AddField("d", d);
        _AddField("f", f);
        _AddField("i", i);
        _AddField("u", u);
        _AddField("s", s);
        _AddField("vb", vb);
        _AddField("vd", vd);
        _AddField("lf", lf);
        _AddField("ls", ls);
        _AddField("vi", vi);
        _AddField("lu", lu);
        _AddField("mii", mii);
        _AddField("mis", mis);
        _AddField("msi", msi);
        _AddField("msb", msb);
        _AddField("mif", mif);
        _AddField("msu", msu);
        _AddField("nested", nested);
    }

    // Sets values that differ from the defaults. The fractions are exact in binary, so the round
    // trip can be compared with ==.
    void Fill() {
        b = true;
        d = -0.125;
        f = 1.5f;
        // The lowest int, written as a difference because the literal 2147483648 does not fit in
        // an int.
        i = -2147483647 - 1;
        u = 4294967295u;
        // Holds a two-byte UTF-8 character and quotation marks, so the text has to survive
        // escaping too.
        s = "h\xc3\xa9llo \"q\"";
        vb = {true, false, true};
        vd = {1.25, -3};
        lf = {0.5f};
        ls = {"x", ""};
        vi = {3, -4};
        lu = {7};
        mii = {{2, 20}, {-1, 10}};
        mis = {{1, "one"}};
        msi = {{"b", 2}, {"a", 1}};
        msb = {{"k", true}};
        mif = {{0, 2.5f}};
        msu = {{"z", 9}};
        nested.time = 12.5f;
        nested.undos = 3;
    }

    // Of the nested record only time and undos are compared, the two members that Fill() sets.
    bool operator==(const Everything& o) const {
        return b == o.b && d == o.d && f == o.f && i == o.i && u == o.u && s == o.s && vb == o.vb && vd == o.vd &&
               lf == o.lf && ls == o.ls && vi == o.vi && lu == o.lu && mii == o.mii && mis == o.mis &&
               msi == o.msi && msb == o.msb && mif == o.mif && msu == o.msu && nested.time == o.nested.time &&
               nested.undos == o.nested.undos;
    }
};

TEST(kzSerializer, CompactTextWithFinalLineFeed) {
    LevelStats stats;
    stats.time = 12.5f;
    stats.undos = 3;
    EXPECT_EQ(kzSerializer::Serialize(stats),
              "{\"_hints\":0,\"_show_errors\":0,\"_time\":12.5,\"_undos\":3,\"_used_indicators\":false}\n");
    // With no fields registered nothing is ever added to the JSON value, so it stays null and does
    // not become {}.
    EXPECT_EQ(kzSerializer::Serialize(Empty()), "null\n");
}

TEST(kzSerializer, ContainersAreArraysAndMapsAreSortedEntries) {
    Everything record;
    record.msi = {{"b", 2}, {"a", 1}};
    const std::string text = kzSerializer::Serialize(record);
    EXPECT_NE(text.find("\"msi\":[{\"key\":\"a\",\"value\":1},{\"key\":\"b\",\"value\":2}]"), std::string::npos);
    EXPECT_NE(text.find("\"vi\":[]"), std::string::npos);  // empty containers are written, never omitted
    EXPECT_NE(text.find("\"mii\":[]"), std::string::npos);
}

TEST(kzSerializer, EveryTypeAndContainerRoundTrips) {
    Everything written;
    written.Fill();
    Everything read;
    // The 99 must disappear: a container is replaced by what is read, not added to.
    read.vi = {99};
    kzSerializer::Unserialize(kzSerializer::Serialize(written), read);
    EXPECT_TRUE(read == written) << kzSerializer::Serialize(read);

    Everything emptied;
    // read is still full from the first round, so the empty arrays in the text have to clear it.
    kzSerializer::Unserialize(kzSerializer::Serialize(Everything()), read);
    EXPECT_TRUE(read.vi.empty() && read.msi.empty() && read.vb.empty());
}

// One JSON value tried against four members of different types, with the value each member should
// hold afterwards.
struct ScalarCase {
    const char* json;  // the member "v"
    int expectInt;
    unsigned expectUInt;
    float expectFloat;
    bool expectBool;
};

// Each member starts at int 7, unsigned 7, float 7, bool false; a member of the wrong kind
// leaves it so.
TEST(kzSerializer, ScalarsTakeOnlyTheirOwnKind) {
    // An int takes 5.0, which has no fraction, but not 5.5. An unsigned refuses -1, and 2147483648
    // fits the unsigned but not the int. 4294967295 becomes 4294967296 as a float, which has only
    // 24 bits of precision.
    const ScalarCase cases[] = {
        {"\"5\"", 7, 7, 7.0f, false},
        {"5.0", 5, 5, 5.0f, false},
        {"5.5", 7, 7, 5.5f, false},
        {"3", 3, 3, 3.0f, false},
        {"-1", -1, 7, -1.0f, false},
        {"1", 1, 1, 1.0f, false},  // a number is not a bool
        {"true", 7, 7, 7.0f, true},
        {"null", 7, 7, 7.0f, false},
        {"4294967295", 7, 4294967295u, 4294967296.0f, false},
        {"2147483648", 7, 2147483648u, 2147483648.0f, false},
        {"1e300", 7, 7, 7.0f, false},  // beyond float: refused, not narrowed
        {"[1]", 7, 7, 7.0f, false},
        {"{\"a\":1}", 7, 7, 7.0f, false},
    };
    struct Scalars : kzSerializable {
        int i = 7;
        unsigned u = 7;
        float f = 7;
        bool b = false;
        Scalars() {
            _AddField("i", i);
            _AddField("u", u);
            _AddField("f", f);
            _AddField("b", b);
        }
    };
    for (const ScalarCase& c : cases) {
        Scalars record;
        const std::string v = c.json;
        // The same value is placed under all four names, so one read tests the four conversions.
        kzSerializer::Unserialize("{\"i\":" + v + ",\"u\":" + v + ",\"f\":" + v + ",\"b\":" + v + "}", record);
        EXPECT_EQ(record.i, c.expectInt) << c.json;
        EXPECT_EQ(record.u, c.expectUInt) << c.json;
        EXPECT_EQ(record.f, c.expectFloat) << c.json;
        EXPECT_EQ(record.b, c.expectBool) << c.json;
    }
}

TEST(kzSerializer, MissingMembersKeepScalarsAndEmptyContainers) {
    Everything record;
    record.Fill();
    // Only "i" is in the text. The string keeps its filled value, while the containers come out
    // empty, although the text mentions neither.
    kzSerializer::Unserialize("{\"i\":5}", record);
    EXPECT_EQ(record.i, 5);
    EXPECT_EQ(record.s, "h\xc3\xa9llo \"q\"");
    EXPECT_FLOAT_EQ(record.nested.time, 12.5f);  // a missing nested record keeps its scalars
    EXPECT_TRUE(record.vb.empty() && record.lf.empty() && record.mii.empty() && record.msu.empty());
}

TEST(kzSerializer, DamagedTextChangesNoScalarAndEmptiesContainers) {
    const std::string damaged[] = {
        "not json at all",
        "",
        "{\"i\":5,",  // truncated: nothing of it is taken
        "[1,2,3]",
        "\"text\"",
        "42",
        "{\"nested\":[1],\"vi\":{\"0\":1},\"mii\":\"x\"}",
        "{\"vi\":" + std::string(5000, '[') + "}",  // deeper than the reader allows
    };
    for (const std::string& text : damaged) {
        Everything record;
        // The record starts full, so both effects can be seen: scalars that stay and containers
        // that are cleared. That holds for text that does not parse and for valid JSON whose
        // members are of the wrong kind.
        record.Fill();
        kzSerializer::Unserialize(text, record);
        EXPECT_EQ(record.i, -2147483647 - 1) << text;
        EXPECT_EQ(record.nested.undos, 3) << text;
        EXPECT_TRUE(record.vi.empty() && record.mii.empty()) << text;
    }
}

// A list element's place is its meaning (a level's bit in a pack): one that does not convert
// reads as zero where it stands, and nothing after it moves.
TEST(kzSerializer, ElementsThatDoNotConvertReadAsZeroInTheirPlace) {
    Everything record;
    kzSerializer::Unserialize(
        R"({"vi":[1,"two",3.7,null,true,[4],{"x":5},1e20,-2147483648],
            "lu":[-1,2,"3"],
            "ls":["a",1,true,null,{"o":1},[2]],
            "vb":[true,0,2,"yes",null],
            "lf":[1e300,2],
            "mii":[{"key":1,"value":10},{"key":1,"value":20},{"key":"k","value":1},{"value":5},3,{"key":2,"value":"x"}],
            "msi":[{"key":"a","value":1},{"key":3,"value":2},{"key":{},"value":3}]})",
        record);
    // Elements convert more loosely than single members: 3.7 is cut to 3 and true counts as 1,
    // where an int member would keep its old value. "two", null, the array, the object and 1e20
    // give 0, so the last number stays at index 8.
    EXPECT_EQ(record.vi, (std::vector<int>{1, 0, 3, 0, 1, 0, 0, 0, -2147483647 - 1}));
    EXPECT_EQ(record.lu, (std::list<unsigned>{0, 2, 0}));
    // Numbers and booleans turn into their text, while null, objects and arrays give an empty
    // string.
    EXPECT_EQ(record.ls, (std::list<std::string>{"a", "1", "true", "", "", ""}));
    // A number counts as true unless it is zero, but the string "yes" does not convert and reads
    // as false.
    EXPECT_EQ(record.vb, (std::vector<bool>{true, false, true, false, false}));
    EXPECT_EQ(record.lf, (std::list<float>{0.0f, 2.0f}));
    // Duplicate keys keep the last value; a missing key reads as the library's zero.
    EXPECT_EQ(record.mii, (std::map<int, int>{{0, 5}, {1, 20}}));
    // The number 3 becomes the key "3", while an object cannot be a key and its entry is dropped.
    // Maps have no places to keep, so entries can be left out, as are the bare 3 and the value "x"
    // in mii above.
    EXPECT_EQ(record.msi, (std::map<std::string, int>{{"3", 2}, {"a", 1}}));
}

// Every float and double a record may hold is written as text that reads back: JSON has no
// infinity or NaN, so those become the largest finite value of their sign, and 0.
TEST(kzSerializer, EveryNumberWrittenReadsBack) {
    // Holds numbers as single members, as vector elements and as map values, so a replacement for
    // infinity or NaN has to work in each of these places.
    class Numbers : public kzSerializable {
    public:
        float f = 0;
        double d = 0;
        std::vector<float> vf;
        std::map<int, double> md;
        Numbers() {
            _AddField("f", f);
            _AddField("d", d);
            _AddField("vf", vf);
            _AddField("md", md);
        }
    };
    const float inf = std::numeric_limits<float>::infinity();
    const double dinf = std::numeric_limits<double>::infinity();
    // Beside the replaced values stand the limits of both types and the smallest denormals, which
    // come back equal only if enough digits are written. 16777217 is already rounded to 16777216
    // when it is stored as a float, so both sides compare that.
    const struct {
        float f;
        double d;
        float expectF;
        double expectD;
    } cases[] = {
        {1.5f, -0.125, 1.5f, -0.125},
        {inf, dinf, FLT_MAX, DBL_MAX},
        {-inf, -dinf, -FLT_MAX, -DBL_MAX},
        {std::nanf(""), std::nan(""), 0, 0},
        {FLT_MAX, DBL_MAX, FLT_MAX, DBL_MAX},
        {-FLT_MAX, -DBL_MAX, -FLT_MAX, -DBL_MAX},
        {FLT_MIN, DBL_MIN, FLT_MIN, DBL_MIN},
        {std::numeric_limits<float>::denorm_min(), 1e-300, std::numeric_limits<float>::denorm_min(), 1e-300},
        {0.1f, 0.1, 0.1f, 0.1},
        {16777217.0f, 1e300, 16777217.0f, 1e300},
        {-0.0f, 5e-324, -0.0f, 5e-324},
    };
    for (const auto& c : cases) {
        Numbers written;
        written.f = c.f;
        written.d = c.d;
        written.vf = {c.f, c.f};
        written.md = {{1, c.d}};
        const std::string text = kzSerializer::Serialize(written);
        Numbers read;
        // UnserializeWhole also reports whether the text was read, so a number written in a form
        // the reader refuses stops the test here.
        ASSERT_TRUE(kzSerializer::UnserializeWhole(text, read)) << text;
        EXPECT_EQ(read.f, c.expectF) << text;
        EXPECT_EQ(read.d, c.expectD) << text;
        EXPECT_EQ(read.vf, (std::vector<float>{c.expectF, c.expectF})) << text;
        EXPECT_EQ(read.md, (std::map<int, double>{{1, c.expectD}})) << text;
    }
}

TEST(kzSerializer, CommentsAreAccepted) {
    LevelStats stats;
    kzSerializer::Unserialize("// saved\n{\"_undos\": 4 /* four */}", stats);
    EXPECT_EQ(stats.undos, 4);
}

TEST(kzSerializable, ACopyAddressesItsOwnMembers) {
    LevelStats original;
    original.undos = 1;
    LevelStats copy = original;
    // Copying a record copies its registrations as well. If they still led to the original's
    // members, this read would change original.undos and leave the copy at 1.
    kzSerializer::Unserialize("{\"_undos\":9}", copy);
    EXPECT_EQ(copy.undos, 9);
    EXPECT_EQ(original.undos, 1);
}

TEST(kzSerializable, ExternalFields) {
    struct Holder : kzSerializable {
        // The registered record lives outside the holder and is reached through a pointer, so it
        // has to outlive the holder.
        explicit Holder(kzSerializable* outside) { _AddExternalField("outside", outside); }
    };
    LevelStats outside;
    outside.hints = 2;
    Holder holder(&outside);
    EXPECT_EQ(kzSerializer::Serialize(holder),
              "{\"outside\":{\"_hints\":2,\"_show_errors\":0,\"_time\":0.0,\"_undos\":0,\"_used_indicators\":false}}"
              "\n");
    // The read goes through to the outside record and sets its hints from 2 to 5.
    kzSerializer::Unserialize("{\"outside\":{\"_hints\":5}}", holder);
    EXPECT_EQ(outside.hints, 5);

    testsupport::LogCapture log;
    // A null pointer is reported but the field is still registered, so writing and reading both
    // meet it. Writing adds nothing, which leaves the text at null.
    Holder broken(nullptr);
    EXPECT_TRUE(log.contains("Error: invalid external field"));
    ASSERT_EQ(broken.GetFields().size(), 1u);
    EXPECT_EQ(kzSerializer::Serialize(broken), "null\n");
    // There is no value to compare: it is enough that reading into the null field returns.
    kzSerializer::Unserialize("{\"outside\":{}}", broken);
}

TEST(kzSerializableField, UnsupportedNumbersAreReported) {
    int member = 0;
    // Fields built directly, without _AddField, to reach a type and a container with no support.
    // In the last case both numbers are known ones, but a vector of records is not a supported
    // pair.
    const struct {
        kzSerializableField field;
        const char* message;
    } cases[] = {
        {{"x", 0, kzSerializableField::Type(7), kzSerializableField::CONTAINER_NONE, false}, "Error: Unsupported type 7"},
        {{"x", 0, kzSerializableField::TYPE_INT, kzSerializableField::Container(5), false},
         "Error: Unsupported container 5"},
        {{"x", 0, kzSerializableField::TYPE_SERIALIZABLE, kzSerializableField::CONTAINER_VECTOR, false},
         "Error: Unsupported container 1"},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        Json::Value parent;
        c.field.Serialize(&member, parent);
        // An unsupported field writes nothing, so the parent does not even become an object.
        EXPECT_TRUE(parent.isNull());
        EXPECT_TRUE(log.contains(c.message)) << c.message;
    }
}

using StatsList = kzContainerSerializable<std::list<LevelStats>>;

TEST(kzContainerSerializable, ListsOfRecords) {
    StatsList list;
    // A list of records is an array at the root, and an empty one is written as [], not as the
    // null of a record without fields.
    EXPECT_EQ(kzSerializer::Serialize(list), "[]\n");
    list.emplace_back();
    list.back().undos = 1;
    list.emplace_back();
    list.back().undos = 2;

    StatsList read;
    // The element already there must go: two records are read, and the size must be 2, not 3.
    read.emplace_back();
    kzSerializer::Unserialize(kzSerializer::Serialize(list), read);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read.front().undos, 1);
    EXPECT_EQ(read.back().undos, 2);

    kzSerializer::Unserialize("[{\"_undos\":4},7,null]", read);  // odd elements read as fresh records
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read.front().undos, 4);
    // An object where an array belongs clears the three records and does not leave them in place.
    kzSerializer::Unserialize("{\"a\":1}", read);
    EXPECT_TRUE(read.empty());
}

}  // namespace
