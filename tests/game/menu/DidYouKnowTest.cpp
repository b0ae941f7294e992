/*
 * Tests the tips from the single value up to the choice of the next tip. DYKLocId::_Format writes
 * one value, _GetText puts the values of one variant into a localized sentence, and DidYouKnow
 * parses the tips and draws one while avoiding recent ones. The unit system and the list of recent
 * tips live in the save of the fixture's PlayScreen, and the language is set through kzLoc, so a
 * test sets these before it asks for a text.
 */
#include <gtest/gtest.h>
#include <json/value.h>

#include <set>
#include <string>
#include <vector>

#include "game/menu/DYKLocId.h"
#include "game/menu/DidYouKnow.h"
#include "game/progress/DidYouKnowSave.h"
#include "game/progress/SaveData.h"
#include "kzlib/loc/kzLoc.h"
#include "tests/game/play/PlayScreen.h"
#include "tests/support/LogCapture.h"

namespace {

using playtest::PlayScreen;

// Two classic packs named after planets, so names take their colours.
const char* const PACKS =
    R"({"id":"A","tags":[],"levels":[{"diff":0,"cells":"*X.. .*X. ..*X X..*"}],"name":"planet3","game":{"scale":1.0,"color":[10,20,30]}})"
    "\n"
    R"({"id":"B","tags":[],"levels":[{"diff":0,"cells":"*X.. .*X. ..*X X..*"}],"name":"planet5","game":{"scale":1.0,"color":[255,128,0]}})"
    "\n";

// A tips file of that many tips of one variant each.
std::string TipsFile(int count) {
    std::string file = R"({"loc_ids":[)";
    for (int i = 0; i < count; ++i) {
        // The comma goes before each tip except the first. Two tips give a loc_ids array with the
        // values "0" and "1", so the tips differ only in their single value.
        file += std::string(i == 0 ? "" : ",") + R"({"text":"dyk_x","<days>":[")" + std::to_string(i) + R"("]})";
    }
    return file + "]}";
}

// The play screen's engine with the tips' text table read in the language asked for.
class DidYouKnowTest : public ::testing::Test {
protected:
    void SetUp() override { LoadTexts(LANG_ENGLISH); }
    // Only the text tables: the tips need no fonts.
    void LoadTexts(kzLanguage language) {
        // Dropped first, so that the load below begins again at the tables and reads them in the
        // new language.
        screen.loc.Unload();
        kzLoc::SetLanguage(language);
        // A test may load several times, four in the test of three languages with the one in
        // SetUp; the flag keeps the planet table from being registered again.
        if (!m_tablesAdded) {
            kzLoc::AddSecondaryCSV("loc/planets.csv");
            m_tablesAdded = true;
        }
        screen.loc.Load();
        // The load advances by one step per update. Ten updates are the limit, so a load that
        // hangs ends in the assertion below and not in an endless loop.
        for (int i = 0; i < 10 && screen.loc.GetLoadingStep() == kzLoc::STEP_TABLES; ++i) {
            screen.loc.LoadUpdate(0);
        }
        ASSERT_NE(screen.loc.GetLoadingStep(), kzLoc::STEP_TABLES);
    }
    // The choice sits in the save and affects the texts made after this call; a string already
    // returned keeps its units.
    void SetImperial(bool imperial) { screen.save.gamePlayData.imperial = imperial; }
    PlayScreen screen{PACKS};
    bool m_tablesAdded = false;
};

TEST_F(DidYouKnowTest, EachKindOfValueIsWrittenWithItsUnitsAndDigits) {
    struct Case {
        const char* placeholder;
        const char* value;
        // Multiplies the value before it is written: 0.071 with a factor of 100 is shown as 7.1.
        float factor;
        bool imperial;
        const char* shown;
    };
    // The rows show a conversion or a rounding each. 15 degrees are 15 * 9 / 5 + 32 = 59 in
    // imperial units and -40 is the same in both; 12756 km / 1.609 gives 7926 miles; 9.8 m * 3.281
    // gives 32.2 feet. A ratio has one decimal when small, none at 7.5 and three below one, and a
    // final .0 is dropped, so 3.02 becomes 3. A negative number of moons is shown as 0.
    const Case cases[] = {
        {"<ratio>", "2.345", 1, false, "2.3"},
        {"<ratio>", "3.02", 1, false, "3"},
        {"<ratio>", "0.5", 1, false, "0.500"},
        {"<ratio>", "7.5", 1, false, "8"},
        {"<temp>", "15", 1, true, "59"},
        {"<temp>", "15", 1, false, "15"},
        {"<mintemp>", "-40", 1, true, "-40"},
        {"<mass>", "5.97", 1, false, "5970"},
        {"<year>", "365.26", 1, false, "365"},
        {"<nbmoons>", "-0.5", 1, false, "0"},
        {"<diameter>", "12756", 1, false, "12756"},
        {"<diameter>", "12756", 1, true, "7926"},
        {"<distance>", "384.4", 1, false, "384.4"},
        {"<gravity>", "9.8", 1, true, "32.2"},
        {"<gravity>", "9.8", 1, false, "9.8"},
        {"<inclination>", "0.071", 100, false, "7.1"},
        {"<hours>", "23.93", 1, false, "23.9"},
        {"<largedistance>", "theearth", 1, false, "the Earth"},
    };
    for (const Case& c : cases) {
        SetImperial(c.imperial);
        EXPECT_EQ(DYKLocId::_Format(c.placeholder, c.value, c.factor), c.shown)
            << c.placeholder << " " << c.value << (c.imperial ? " imperial" : " metric");
    }
}

TEST_F(DidYouKnowTest, AnUnknownKindIsAnErrorAndShowsNothing) {
    testsupport::LogCapture log;
    // An unknown placeholder gives an empty string and a logged error, so the raw tag never
    // reaches the sentence.
    EXPECT_EQ(DYKLocId::_Format("<weight>", "3", 1), "");
    EXPECT_TRUE(log.contains("Error: Could not find how to format <weight>"));
}

TEST_F(DidYouKnowTest, NamesTakeTheirPacksColourAndTheEarthItsOwnWord) {
    // The colour is the pack's own, written as hexadecimal: 10, 20, 30 become 0a141e. The pack is
    // found by its name, planet3, and not by its id A.
    EXPECT_EQ(DYKLocId::_Format("<planet>", "planet3", 1), "<color=#0a141e>the Earth</color>");
    EXPECT_EQ(DYKLocId::_Format("<planet>", "planet5", 1), "<color=#ff8000>Jupiter</color>");
    // No pack is called themoon, so the name comes without a colour tag.
    EXPECT_EQ(DYKLocId::_Format("<planetsat>", "themoon", 1), "the Moon");
}

TEST_F(DidYouKnowTest, ComparisonsWithTheEarthFromTwiceOn) {
    // 25 / 10 = 2.5 is at least two, so a comparison is made. It begins with a space because it is
    // added behind a finished sentence.
    const std::string bigger = DYKLocId::_GetComparisonText(25, 10, "bigger", "smaller");
    std::string expected = " ";
    expected += kzGenerics::Replace(kzGenerics::Replace(kzLoc::GetText("dyk_compare"), "<moreless>",
                                                        kzLoc::GetText("dyk_compare_bigger")),
                                    "<ratio>", "2.5");
    EXPECT_EQ(bigger, expected);
    EXPECT_NE(bigger.find("2.5"), std::string::npos) << bigger;
    // 1.9 times is too little to mention. In the other direction the ratio is turned round, so 1
    // against 10 is told as ten times and not as 0.1.
    EXPECT_EQ(DYKLocId::_GetComparisonText(19, 10, "bigger", "smaller"), "");
    EXPECT_NE(DYKLocId::_GetComparisonText(1, 10, "bigger", "smaller").find("10"), std::string::npos);
    testsupport::LogCapture log;
    // Equal values have no direction to report: the result is empty and an error is logged.
    EXPECT_EQ(DYKLocId::_GetComparisonText(10, 10, "bigger", "smaller"), "");
    EXPECT_TRUE(log.contains("Error: error"));
}

TEST_F(DidYouKnowTest, SentencesInThreeLanguagesInBothUnitSystems) {
    // The value lists run in parallel: variant 0 takes planet5 with 142984 and variant 1 takes
    // planet3 with 12756. The last three arguments name the value to compare and the two wordings.
    const DYKLocId diameter("dyk_diameter",
                            {{"<planet>", {"planet5", "planet3"}}, {"<diameter>", {"142984", "12756"}}},
                            "<diameter>", "bigger", "smaller");
    for (kzLanguage language : {LANG_ENGLISH, LANG_FRENCH, LANG_GERMAN}) {
        LoadTexts(language);
        for (bool imperial : {false, true}) {
            SetImperial(imperial);
            const std::string jupiter = diameter._GetText(0);
            const std::string earth = diameter._GetText(1);
            const std::string unit = kzLoc::GetText(imperial ? "dyk_miles" : "dyk_kms");
            // 142984 km / 1.609344 = 88846 miles, after rounding.
            const std::string value = imperial ? "88846" : "142984";
            EXPECT_NE(jupiter.find(value), std::string::npos) << language << " " << jupiter;
            EXPECT_NE(jupiter.find(unit), std::string::npos) << language << " " << jupiter;
            EXPECT_NE(jupiter.find("<color=#ff8000>"), std::string::npos) << jupiter;
            // Neither a placeholder nor a bracket may be left once the sentence is finished.
            EXPECT_EQ(jupiter.find("<diameter>"), std::string::npos) << jupiter;
            EXPECT_EQ(jupiter.find("<distanceunit>"), std::string::npos) << jupiter;
            EXPECT_EQ(jupiter.find('['), std::string::npos) << jupiter;
            // Jupiter is eleven times the Earth; the Earth is not compared with itself.
            EXPECT_NE(jupiter.find("11"), std::string::npos) << jupiter;
            EXPECT_EQ(earth.find(kzLoc::GetText("dyk_compare_bigger")), std::string::npos) << earth;
        }
    }
}

TEST_F(DidYouKnowTest, TheFirstLetterAfterLeadingTagsIsCapitalised) {
    // Tags in front are stepped over and copied unchanged; only the first letter behind them is
    // raised.
    EXPECT_EQ(DYKLocId::_Capitalize("<color=#ffffff>jupiter</color> is"), "<color=#ffffff>Jupiter</color> is");
    EXPECT_EQ(DYKLocId::_Capitalize("<a><b>x"), "<a><b>X");
    // These bytes are a word starting with an accented letter in UTF-8. It takes two bytes and is
    // left as it is, since changing one byte alone would break the character.
    EXPECT_EQ(DYKLocId::_Capitalize("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9");
    // With no closing bracket there is no letter after the tag, so the text comes back unchanged,
    // as an empty one does.
    EXPECT_EQ(DYKLocId::_Capitalize("<unclosed"), "<unclosed");
    EXPECT_EQ(DYKLocId::_Capitalize(""), "");
}

TEST_F(DidYouKnowTest, ATipWithFewerValuesThanItsVariantsIsAnErrorLine) {
    const DYKLocId broken("dyk_diameter", {{"<planet>", {"planet5", "planet3"}}, {"<diameter>", {"142984"}}},
                          "<diameter>", "bigger", "smaller");
    testsupport::LogCapture log;
    // Variant 1 has a planet but no diameter. The whole sentence is given up, and the log names
    // the tip, the index and the placeholder that lacks a value.
    EXPECT_EQ(broken._GetText(1), "");
    EXPECT_TRUE(log.contains("DidYouKnow: tip dyk_diameter has no value 1 for <diameter>"));
}

TEST_F(DidYouKnowTest, RecentVariantsAreNotRepeated) {
    struct Case {
        int variants;
        size_t avoided;
    };
    // The number avoided is one less than the number of variants, but at most three. One variant
    // must be allowed to repeat, and with two the draws have to alternate.
    const Case cases[] = {{1, 0}, {2, 1}, {4, 3}, {9, 3}};
    for (const Case& c : cases) {
        std::vector<std::string> values;
        for (int i = 0; i < c.variants; ++i) {
            values.push_back(std::to_string(i));
        }
        DYKLocId tip("dyk_x", {{"<days>", values}}, "", "", "");
        std::vector<unsigned> drawn;
        for (int i = 0; i < 40; ++i) {
            drawn.push_back(tip._GetRandomPossibility());
            ASSERT_LT(drawn.back(), static_cast<unsigned>(c.variants));
            // Compares the newest draw with those just before it, stopping at the first draw made.
            // On the third draw with four variants, drawn[2] is checked against drawn[1] and
            // drawn[0].
            for (size_t back = 1; back <= c.avoided && back < drawn.size(); ++back) {
                EXPECT_NE(drawn.back(), drawn[drawn.size() - 1 - back]) << c.variants << " variants, draw " << i;
            }
        }
    }
}

TEST_F(DidYouKnowTest, TheLastFiveTipsAreAvoided) {
    DidYouKnowSave save;
    // Seven adds into a list that keeps five: 0 and 1 fall out, oldest first, so 1 is allowed
    // again while 6 is still blocked.
    for (unsigned i = 0; i < 7; ++i) {
        save.Add(i);
    }
    EXPECT_EQ(save.lastLocIdUsed, (std::list<unsigned>{2, 3, 4, 5, 6}));
    EXPECT_TRUE(save.IsAllowed(1));
    EXPECT_FALSE(save.IsAllowed(6));

    DidYouKnow tips;
    // Six tips with five avoided leave exactly one candidate from the sixth draw on, the tightest
    // case in which no repeat is needed.
    ASSERT_TRUE(tips._Parse(TipsFile(6)));
    ASSERT_EQ(tips.GetTips().size(), 6u);
    std::set<unsigned> firstFive;
    for (int i = 0; i < 5; ++i) {
        firstFive.insert(tips._GetRandomDYKId());
    }
    EXPECT_EQ(firstFive.size(), 5u);
    const unsigned sixth = tips._GetRandomDYKId();
    EXPECT_EQ(firstFive.count(sixth), 0u);
    for (int i = 0; i < 30; ++i) {
        // Copied before the draw, because the draw adds its own result to the saved list.
        const std::list<unsigned> recent = screen.save.gamePlayData.dykSave.lastLocIdUsed;
        const unsigned next = tips._GetRandomDYKId();
        EXPECT_EQ(std::count(recent.begin(), recent.end(), next), 0);
    }
}

TEST_F(DidYouKnowTest, ASavedListNamingEveryTipStillGivesATip) {
    // As an edited save or a damaged cloud copy may hold it: every tip, twice over, and tips
    // that do not exist.
    const std::vector<unsigned> saved = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 4000000000u};
    struct Case {
        int tips;
        // The tips that may be drawn from this saved list when the file holds that many.
        std::set<unsigned> possible;
    };
    // With three tips, the real entries end in 1, 2, 0, 1, 2, so the last five block all of them;
    // with six tips they end in 1 to 5. Entries from 6 on name no tip in either file.
    const Case cases[] = {
        // The last five real ones are 1 to 5: only tip 0 is left.
        {6, {0}},
        // No tip is left: one is shown again rather than none.
        {3, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        DidYouKnow tips;
        ASSERT_TRUE(tips._Parse(TipsFile(c.tips)));
        Json::Value record;
        for (unsigned index : saved) {
            record["_last_loc_id_used"].append(index);
        }
        DidYouKnowSave& recent = screen.save.gamePlayData.dykSave;
        recent.Unserialize(record);
        // Reading the record keeps each entry, even the impossible ones, since the number of tips
        // is not known there. The list is cut down when a tip is drawn.
        ASSERT_EQ(recent.lastLocIdUsed.size(), saved.size());
        const unsigned shown = tips._GetRandomDYKId();
        EXPECT_EQ(c.possible.count(shown), 1u) << c.tips << " tips: " << shown;
        // After the draw the list is within its limit again and ends with the tip just shown.
        EXPECT_LE(recent.lastLocIdUsed.size(), DidYouKnowSave::MAX_RECENT);
        EXPECT_EQ(recent.lastLocIdUsed.back(), shown);
        EXPECT_FALSE(tips.GetRandomText().empty());
    }
}

TEST_F(DidYouKnowTest, TheGamesTipsFileGivesFinishedSentences) {
    DidYouKnow tips;
    tips.Load();
    // Six is the least that leaves a choice when the last five are avoided.
    ASSERT_GE(tips.GetTips().size(), 6u);
    for (bool imperial : {false, true}) {
        SetImperial(imperial);
        for (DYKLocId& tip : tips.GetTips()) {
            for (unsigned i = 0; i < tip.GetNbPossibilities(); ++i) {
                // A new capture for each variant, so that a logged error is blamed on the sentence
                // that caused it.
                testsupport::LogCapture log;
                const std::string text = tip._GetText(i);
                EXPECT_FALSE(text.empty()) << tip.GetTextId() << " " << i;
                // The message is built only when the check fails, so front() is not called on an
                // empty list.
                EXPECT_TRUE(log.lines().empty()) << tip.GetTextId() << " " << i << ": " << log.lines().front();
                for (const char* tag : {"<planet>", "<planetsat>", "<diameter>", "<distance>", "<gravity>", "<temp>",
                                        "<mintemp>", "<maxtemp>", "<mass>", "<year>", "<nbmoons>", "<days>", "<hours>",
                                        "<ratio>", "<largedistance>", "<distanceunit>", "<tempunit>", "<gravityunit>",
                                        "<inclination100>", "<moreless>"}) {
                    EXPECT_EQ(text.find(tag), std::string::npos) << tag << " left in " << text;
                }
                const std::string& shown = text;
                EXPECT_EQ(shown.find('['), std::string::npos) << text;
                EXPECT_EQ(shown.find("--UNKNOWN"), std::string::npos) << text;
            }
        }
    }
    SetImperial(false);
    EXPECT_FALSE(tips.GetRandomText().empty());
}

TEST_F(DidYouKnowTest, NoTipsFileNoTip) {
    DidYouKnow tips;
    testsupport::LogCapture log;
    EXPECT_FALSE(tips._Parse("not json"));
    EXPECT_EQ(tips.GetRandomText(), "");
    // The key lacks its angle brackets, so the item is reported, yet the parse as a whole
    // succeeds: false is kept for text that cannot be read at all.
    EXPECT_TRUE(tips._Parse(R"({"loc_ids":[{"text":"dyk_x","days":["1"]}]})"));
    EXPECT_TRUE(log.contains("Error: invalid item?"));
    // Members of the wrong type and nesting too deep are refused, not thrown.
    EXPECT_TRUE(tips._Parse(R"({"loc_ids":[{"text":[1],"comparable":{},"<days>":"1"}, 3]})"));
    EXPECT_EQ(tips.GetRandomText(), "");
    // 500 nested arrays must end in a plain false and neither in an exception nor in an exhausted
    // stack.
    EXPECT_FALSE(tips._Parse(R"({"loc_ids":)" + std::string(500, '[') + std::string(500, ']') + "}"));
}

}  // namespace
