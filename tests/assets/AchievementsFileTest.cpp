/*
 * Checks the built achievements list against a table of ids, where each id has the kind and the
 * parameter names its rule expects. The first test goes from the file to the table, and the last
 * goes back from the table to the file, so together they demand the same set of ids on both sides.
 * The middle test looks at the text of the parameter values. Each test reads the file anew, and
 * only the first asserts that the root is an array.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "tests/assets/AssetFolders.h"
#include "tests/assets/PackedJson.h"

namespace {

struct Rule {
    bool incremental;          // reports steps rather than unlocking
    // The exact set of names: a parameter too many fails the comparison just as a missing one
    // does.
    std::set<std::string> params;
};

// What the game's rules read of each achievement id.
const std::map<std::string, Rule>& rules() {
    // Built at the first call and then shared, so iterators from separate calls belong to the same
    // map and may be compared.
    static const std::map<std::string, Rule> known = {
        {"ach_levels", {true, {}}},
        {"ach_levels_size", {true, {"size"}}},
        {"ach_leveldaily", {false, {"size"}}},
        {"ach_dailypack", {false, {}}},
        {"ach_classicpack", {false, {}}},
        {"ach_nohints", {false, {"size"}}},
        {"ach_fast", {false, {"size", "time"}}},
        {"ach_addicted", {false, {"duration"}}},
        {"ach_playtime", {true, {}}},
        {"ach_usehints", {true, {}}},
        {"ach_switchoff", {false, {}}},
    };
    return known;
}

// Uses EXPECT because the fatal ASSERT macros need a function returning void. After a failed read
// the test is already marked as failed, and the caller goes on with whatever root holds.
Json::Value readAchievements() {
    Json::Value root;
    EXPECT_TRUE(readPackedJson(builtAsset("achievements.json.kzz"), root));
    return root;
}

TEST(AchievementsFile, EveryEntryIsARuleWithItsParametersAndKind) {
    const Json::Value root = readAchievements();
    ASSERT_TRUE(root.isArray());
    std::set<std::string> platformIds;
    for (const Json::Value& entry : root) {
        ASSERT_TRUE(entry.isObject());
        ASSERT_TRUE(entry["id"].isString());
        const std::string id = entry["id"].asString();
        auto rule = rules().find(id);
        ASSERT_NE(rule, rules().end()) << "no rule knows " << id;

        ASSERT_TRUE(entry["gp_id"].isString()) << id;
        EXPECT_FALSE(entry["gp_id"].asString().empty()) << id;
        EXPECT_TRUE(platformIds.insert(entry["gp_id"].asString()).second) << "gp_id used twice: " << entry["gp_id"];

        // Unlocking a counted achievement, or counting an unlocked one, is refused by the manager.
        EXPECT_EQ(entry.isMember("steps"), rule->second.incremental) << id;
        if (entry.isMember("steps")) {
            EXPECT_TRUE(entry["steps"].isInt() && entry["steps"].asInt() > 0) << id;
        }

        // An entry without params counts as one with an empty object, which suits rules such as
        // ach_dailypack that take none.
        const Json::Value params = entry.get("params", Json::Value(Json::objectValue));
        ASSERT_TRUE(params.isObject()) << id;
        std::set<std::string> names;
        for (const std::string& name : params.getMemberNames()) {
            EXPECT_TRUE(params[name].isString()) << id << " " << name;
            names.insert(name);
        }
        EXPECT_EQ(names, rule->second.params) << id;
    }
}

TEST(AchievementsFile, ParametersAreInTheFormsTheRulesRead) {
    const std::regex size(R"(([0-9]+)x([0-9]+))");
    const std::regex time(R"([0-9]+:[0-5][0-9])");
    for (const Json::Value& entry : readAchievements()) {
        const std::string id = entry["id"].asString();
        // On a const entry a missing key reads as null, and isMember on null is false, so entries
        // without params pass through all three checks below.
        const Json::Value& params = entry["params"];
        if (params.isMember("size")) {
            std::smatch parts;
            const std::string text = params["size"].asString();
            // The match must cover the whole text: "5x5" gives parts "5" and "5", while "5x5 "
            // fails. Stopping here keeps stoi below from throwing on text without digits. The
            // parts point into text, so it has to be a named string that outlives them.
            ASSERT_TRUE(std::regex_match(text, parts, size)) << id << " " << text;
            // Levels are square and the smallest grids are the 4 x 4 tutorial levels.
            EXPECT_EQ(parts[1], parts[2]) << id << " " << text;
            EXPECT_GE(std::stoi(parts[1]), 4) << id;
        }
        if (params.isMember("time")) {
            EXPECT_TRUE(std::regex_match(params["time"].asString(), time)) << id << " " << params["time"];
        }
        if (params.isMember("duration")) {
            // Only the last fourteen days count towards a streak.
            const std::string days = params["duration"].asString();
            ASSERT_TRUE(std::regex_match(days, std::regex("[0-9]+"))) << id << " " << days;
            EXPECT_GE(std::stoi(days), 1);
            EXPECT_LE(std::stoi(days), 14);
        }
    }
}

TEST(AchievementsFile, EveryRuleHasAnAchievement) {
    std::set<std::string> present;
    for (const Json::Value& entry : readAchievements()) {
        present.insert(entry["id"].asString());
    }
    for (const auto& [id, rule] : rules()) {
        EXPECT_TRUE(present.count(id)) << id;
    }
}

}  // namespace
