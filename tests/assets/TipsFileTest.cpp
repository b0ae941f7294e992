/*
 * Checks the packed tips against the two text tables that hold their sentences and names. The
 * suite reads the three assets once into static members, and the tests then look things up in them
 * without needing a set order. In a tip, "text" names a sentence row, the comparable members
 * describe a comparison, and the remaining members are placeholders with a list of values. Those
 * lists run in parallel, so one index picks matching values from all of them. The tests assert
 * s_parsed first, since their other checks mean nothing on a root that was not read.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/assets/AssetFolders.h"
#include "tests/assets/PackedJson.h"
#include "tests/assets/TextMarkup.h"
#include "tests/assets/TextTableFile.h"

namespace {

// Number values must parse as decimals, while Name and Text values must both be ids of table rows;
// the checks here treat those two alike.
enum class Kind { Number, Name, Text };

// The placeholder names the tip formatter knows, and what their values are.
const std::map<std::string, Kind>& placeholderKinds() {
    static const std::map<std::string, Kind> kinds = {
        {"<mass>", Kind::Number},       {"<gravity>", Kind::Number},     {"<speed>", Kind::Number},
        {"<diameter>", Kind::Number},   {"<distance>", Kind::Number},    {"<circumference>", Kind::Number},
        {"<distancesun>", Kind::Number}, {"<days>", Kind::Number},       {"<hours>", Kind::Number},
        {"<inclination>", Kind::Number}, {"<ratio>", Kind::Number},      {"<year>", Kind::Number},
        {"<nbmoons>", Kind::Number},    {"<temp>", Kind::Number},        {"<mintemp>", Kind::Number},
        {"<maxtemp>", Kind::Number},    {"<planet>", Kind::Name},        {"<planetsat>", Kind::Name},
        {"<largedistance>", Kind::Text}};
    return kinds;
}

// Tags a tip sentence may hold besides its own placeholders: the unit names and the registered
// text tags.
bool isSentenceTag(const std::string& tag) {
    static const std::set<std::string> units = {"<distanceunit>", "<tempunit>", "<gravityunit>"};
    if (units.count(tag) || selfColouredTags().count(tag)) {
        return true;
    }
    // Both halves of a colour pair count, so a closing tag is accepted by itself; balance and
    // nesting are not looked at here.
    for (const auto& [opening, closing] : colourTags()) {
        if (tag == opening || tag == closing) {
            return true;
        }
    }
    return false;
}

// Passes when strtod consumes the whole text: "12.5" leaves end on the terminator, "12.5km" leaves
// it on the k and fails. Empty text is refused first, because there end would rest on the
// terminator as well. For other text, value is written even when the result is false, so look at
// the result before using it.
bool isDecimal(const std::string& text, double* value = nullptr) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    if (value) {
        *value = parsed;
    }
    return *end == '\0';
}

class TipsFile : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_parsed = readPackedJson(builtAsset("didyouknow/didyouknow.json.kzz"), s_root);
        s_main = std::make_unique<TextTableFile>(builtAsset("loc/loc.csv"));
        s_planets = std::make_unique<TextTableFile>(builtAsset("loc/planets.csv"));
    }

    static bool HasText(const std::string& id) {
        return s_main->Find(id, 0) || s_planets->Find(id, 0);
    }

    // The planets table is asked first, so its text wins if both tables hold the id. An unknown id
    // gives a shared empty string, which keeps the returned reference valid and makes later
    // searches in the text fail.
    static const std::string& English(const std::string& id) {
        static const std::string none;
        const std::string* text = s_planets->Find(id, 0);
        if (!text) {
            text = s_main->Find(id, 0);
        }
        return text ? *text : none;
    }

    // If the member is absent this is a null value of size 0, and loops over it do nothing; the
    // isArray check in the first test is what reports that. The root must be an object for the
    // lookup by name.
    static const Json::Value& Tips() { return s_root["loc_ids"]; }

    static Json::Value s_root;
    static bool s_parsed;
    static std::unique_ptr<TextTableFile> s_main;
    static std::unique_ptr<TextTableFile> s_planets;
};

Json::Value TipsFile::s_root;
bool TipsFile::s_parsed = false;
std::unique_ptr<TextTableFile> TipsFile::s_main;
std::unique_ptr<TextTableFile> TipsFile::s_planets;

// Whatever is not one of the four fixed members counts as a placeholder, so a misspelt member name
// ends up here and is then reported as unknown to the formatter.
std::vector<std::string> placeholderNames(const Json::Value& tip) {
    std::vector<std::string> names;
    for (const std::string& name : tip.getMemberNames()) {
        if (name != "text" && name != "comparable" && name != "comparable_more" && name != "comparable_less") {
            names.push_back(name);
        }
    }
    return names;
}

// More than five tips, so that the choice can always avoid the last five shown.
TEST_F(TipsFile, IsAnObjectWithMoreThanFiveTips) {
    ASSERT_TRUE(s_parsed);
    ASSERT_TRUE(s_root.isObject());
    ASSERT_TRUE(Tips().isArray());
    EXPECT_GT(Tips().size(), 5u);
}

TEST_F(TipsFile, EveryTipHasASentenceAndEqualListsOfKnownPlaceholders) {
    ASSERT_TRUE(s_parsed);
    for (Json::ArrayIndex i = 0; i < Tips().size(); ++i) {
        const Json::Value& tip = Tips()[i];
        ASSERT_TRUE(tip.isObject()) << "tip " << i;
        for (const char* member : {"text", "comparable", "comparable_more", "comparable_less"}) {
            // An absent member is allowed here, but one that is present must be a string, because
            // the tests read these members with asString().
            EXPECT_TRUE(!tip.isMember(member) || tip[member].isString()) << "tip " << i << " " << member;
        }
        const std::string text = tip["text"].asString();
        EXPECT_TRUE(HasText(text)) << "tip " << i << ": no row for its sentence " << text;

        const std::vector<std::string> names = placeholderNames(tip);
        ASSERT_FALSE(names.empty()) << text;
        // The first list sets the length the others must match: 8 names beside 7 masses would
        // fail, as the eighth name would have no mass.
        const Json::ArrayIndex possibilities = tip[names.front()].size();
        EXPECT_GT(possibilities, 0u) << text;
        for (const std::string& name : names) {
            auto kind = placeholderKinds().find(name);
            // This has to stop the test, since kind is dereferenced below.
            ASSERT_NE(kind, placeholderKinds().end()) << text << ": the formatter knows no " << name;
            const Json::Value& values = tip[name];
            ASSERT_TRUE(values.isArray()) << text << " " << name;
            EXPECT_EQ(values.size(), possibilities) << text << " " << name;
            for (const Json::Value& value : values) {
                ASSERT_TRUE(value.isString()) << text << " " << name;
                if (kind->second == Kind::Number) {
                    EXPECT_TRUE(isDecimal(value.asString())) << text << " " << name << " " << value.asString();
                } else {
                    EXPECT_TRUE(HasText(value.asString())) << text << " " << name << ": no row for " << value.asString();
                }
            }
        }
    }
}

// Every value list shows up in the sentence (plainly or in its "100" form), and the sentence holds no
// tag that the tip cannot fill.
TEST_F(TipsFile, SentencesUseExactlyTheirPlaceholders) {
    ASSERT_TRUE(s_parsed);
    for (const Json::Value& tip : Tips()) {
        const std::string id = tip["text"].asString();
        const std::string& sentence = English(id);
        std::set<std::string> fillable;
        for (const std::string& name : placeholderNames(tip)) {
            // Swaps the closing bracket for the suffix: "<mass>" becomes "<mass100>".
            const std::string hundred = name.substr(0, name.size() - 1) + "100>";
            const bool plain = sentence.find(name) != std::string::npos;
            EXPECT_TRUE(plain || sentence.find(hundred) != std::string::npos) << id << " never shows " << name;
            // One form is entered per placeholder. If a sentence holds both, the plain one is
            // taken and the loop below reports the "100" form, unless isSentenceTag accepts it.
            fillable.insert(plain ? name : hundred);
        }
        for (const std::string& tag : markupTags(sentence)) {
            EXPECT_TRUE(fillable.count(tag) || isSentenceTag(tag)) << id << " holds " << tag;
        }
    }
}

// A comparison needs the Earth among the planets, a value of its own for every other planet (equal
// values are an error) and texts for both directions.
TEST_F(TipsFile, ComparisonsHaveTheEarthAndTheirTexts) {
    ASSERT_TRUE(s_parsed);
    // Counted so that the test cannot pass merely because no tip compares anything.
    int comparisons = 0;
    for (const Json::Value& tip : Tips()) {
        const std::string comparable = tip["comparable"].asString();
        if (comparable.empty()) {
            continue;
        }
        ++comparisons;
        const std::string id = tip["text"].asString();
        ASSERT_TRUE(tip["<planet>"].isArray()) << id;
        ASSERT_TRUE(tip[comparable].isArray()) << id << " compares " << comparable << ", which it lacks";
        // The list's size stands for "not found". With 9 planets and no "planet3", earth stays 9,
        // and the check against 9 values fails because 9 < 9 is false. The same check catches a
        // value list too short to reach the Earth's index.
        Json::ArrayIndex earth = tip["<planet>"].size();
        for (Json::ArrayIndex i = 0; i < tip["<planet>"].size(); ++i) {
            if (tip["<planet>"][i].asString() == "planet3") {
                earth = i;
            }
        }
        ASSERT_LT(earth, tip[comparable].size()) << id << " has no value for the Earth";
        double earthValue = 0;
        ASSERT_TRUE(isDecimal(tip[comparable][earth].asString(), &earthValue)) << id;
        for (Json::ArrayIndex i = 0; i < tip[comparable].size(); ++i) {
            double value = 0;
            // The Earth is let through first, as its value equals itself. For the others isDecimal
            // must run before the comparison, because it fills value. Numbers are compared, not
            // texts: "1.0" beside an Earth value of "1.00" fails.
            EXPECT_TRUE(i == earth || (isDecimal(tip[comparable][i].asString(), &value) && value != earthValue))
                << id << " value " << i;
        }
        for (const char* direction : {"comparable_more", "comparable_less"}) {
            const std::string key = "dyk_compare_" + tip[direction].asString();
            EXPECT_TRUE(HasText(key)) << id << ": no row for " << key;
            // The common text and the one for the direction are joined, so either may hold the
            // tags.
            const std::string shown = English("dyk_compare") + English(key);
            EXPECT_NE(shown.find("<moreless>"), std::string::npos) << key;
            EXPECT_NE(shown.find("<ratio>"), std::string::npos) << key << " would not show the ratio";
        }
    }
    EXPECT_GT(comparisons, 0);
}

}  // namespace
