/*
 * Runs the generator on small JSON settings and reads its output back as one JSON pack per line.
 * Successful runs are checked for repeatable output, pack contents and the order of the days;
 * refused ones for their status, their message and the absence of an output file. The fixture
 * writes the settings into a temporary folder and builds the command line around them. Status 1
 * stands for settings that cannot be used, 2 for a bad command line.
 */
#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/ToolRun.h"

// The level generator run as the build runs it, on small settings of the test's own.
namespace {

// The first group has five levels so that the second starts at level 5, since a new group must
// start on a multiple of five. The last group may have any length, here 3, which makes 8 levels.
const char* const CLASSIC = R"({
  "seed": 7,
  "packs": [
    {"id": "T", "name": "planet1", "scale": 1.25, "color": [10, 20, 30],
     "levels": [{"size": 5, "diff": "easy", "count": 5}, {"size": 6, "diff": "medium", "count": 3}]}
  ]
})";

// Two packs on each of two days give four lines. The packs differ in their number of levels, so a
// wrong order shows. They may share a name because their ids are made from the day and the
// position.
const char* const DAILY = R"({
  "seed": 3,
  "days": 2,
  "packs": [
    {"name": "daily_packs", "levels": [{"size": 5, "diff": "easy", "count": 2}]},
    {"name": "daily_packs", "levels": [{"size": 6, "diff": "easy", "count": 1}]}
  ]
})";

using testsupport::ToolRun;

ToolRun Levelgen(const std::string& arguments) { return testsupport::runTool(LEVELGEN, arguments); }

std::vector<Json::Value> Lines(const std::string& text) {
    std::vector<Json::Value> lines;
    std::istringstream in(text);
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    for (std::string line; std::getline(in, line);) {
        Json::Value value;
        std::string errors;
        // A line that does not parse fails the test but is still added below, so the number of
        // lines stays true and the caller's indexes keep their meaning.
        EXPECT_TRUE(reader->parse(line.data(), line.data() + line.size(), &value, &errors)) << line;
        lines.push_back(value);
    }
    return lines;
}

class LevelgenTool : public ::testing::Test {
protected:
    testsupport::TempFolder temp;

    // Each call writes its settings under the same name, so runs that are to be compared need
    // different output names. Further options go at the end of the command line.
    ToolRun Generate(const std::string& settings, const std::string& out, const std::string& more = "") {
        return Levelgen("--settings " + temp.write("settings.json", settings) + " --out " + temp.path() + out + " " +
                        more);
    }
};

TEST_F(LevelgenTool, SameSettingsGiveTheSameFileOnAnyNumberOfThreads) {
    // The first two runs differ only in their threads, the last two in nothing, so a dependence on
    // the thread count can be told from one that varies from run to run.
    ASSERT_EQ(Generate(CLASSIC, "one.txt", "--threads 1").status, 0);
    ASSERT_EQ(Generate(CLASSIC, "four.txt", "--threads 4").status, 0);
    ASSERT_EQ(Generate(CLASSIC, "again.txt", "--threads 4").status, 0);
    // Two empty files would also be equal, so the comparisons below need this check first.
    EXPECT_FALSE(temp.read("one.txt").empty());
    EXPECT_EQ(temp.read("one.txt"), temp.read("four.txt"));
    EXPECT_EQ(temp.read("four.txt"), temp.read("again.txt"));
}

TEST_F(LevelgenTool, WritesAClassicPackWithItsArtAndItsGroupsInOrder) {
    const ToolRun run = Generate(CLASSIC, "classic.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string text = temp.read("classic.txt");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const std::vector<Json::Value> lines = Lines(text);
    ASSERT_EQ(lines.size(), 1u);
    const Json::Value& pack = lines[0];
    EXPECT_EQ(pack["id"].asString(), "T");
    EXPECT_EQ(pack["name"].asString(), "planet1");
    // A classic pack still has its list of tags, but an empty one; a daily pack has the tag
    // "daily" there.
    EXPECT_TRUE(pack["tags"].isArray() && pack["tags"].empty());
    EXPECT_DOUBLE_EQ(pack["game"]["scale"].asDouble(), 1.25);
    const Json::Value& color = pack["game"]["color"];
    ASSERT_EQ(color.size(), 3u);
    EXPECT_EQ(color[0].asInt(), 10);
    EXPECT_EQ(color[1].asInt(), 20);
    EXPECT_EQ(color[2].asInt(), 30);
    const Json::Value& levels = pack["levels"];
    ASSERT_EQ(levels.size(), 8u);
    int previous = -1;
    for (Json::ArrayIndex i = 0; i < levels.size(); ++i) {
        const int diff = levels[i]["diff"].asInt();
        // The rows of a level are joined by spaces, so the position of the first space is the
        // length of the first row: 5 for a 5 x 5 level.
        const size_t rowLength = levels[i]["cells"].asString().find(' ');
        if (i < 5) {
            EXPECT_EQ(rowLength, 5u);
            // The difficulty number carries its class: easy lies below 1000 and medium from 1000
            // to 1999.
            EXPECT_LT(diff, 1000);
        } else {
            EXPECT_EQ(rowLength, 6u);
            EXPECT_GE(diff, 1000);
            EXPECT_LT(diff, 2000);
        }
        // Easiest first within a group.
        if (i != 5) {
            EXPECT_GE(diff, previous) << "level " << i;
        }
        // Also set at level 5, which is not compared itself, so that level 6 is measured against
        // the first of its own group.
        previous = diff;
    }
}

TEST_F(LevelgenTool, WritesEveryDayOfTheRotationInOrder) {
    const ToolRun run = Generate(DAILY, "daily.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<Json::Value> lines = Lines(temp.read("daily.txt"));
    // Six digits for the day and two for the position, both from 0, with the position running
    // fastest.
    const char* const ids[] = {"d-000000-00", "d-000000-01", "d-000001-00", "d-000001-01"};
    ASSERT_EQ(lines.size(), std::size(ids));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["id"].asString(), ids[i]);
        ASSERT_EQ(lines[i]["tags"].size(), 1u);
        EXPECT_EQ(lines[i]["tags"][0].asString(), "daily");
        EXPECT_EQ(lines[i]["name"].asString(), "daily_packs");
        EXPECT_FALSE(lines[i].isMember("game"));
        // Even lines hold the first pack of a day, with 2 levels, and odd lines the second, with
        // 1.
        EXPECT_EQ(lines[i]["levels"].size(), i % 2 == 0 ? 2u : 1u);
    }
    EXPECT_NE(lines[0]["levels"], lines[2]["levels"]) << "two days share their levels";
}

struct BadSettings {
    const char* settings;
    // A fragment that the tool's output must contain, not the whole message.
    const char* message;
};

// Where an entry has two faults, the message tells which is reported: the third lacks a seed and
// also lists no packs, and the seed is named. A group after 4 levels starts at level 4, off the
// rows of five. In a tutorial grid of size 4 the coordinates run from 0 to 3, so [4, 0] lies
// outside.
const BadSettings BAD_SETTINGS[] = {
    {"{\"seed\": 1, \"packs\": [", "not valid JSON"},
    {"[1, 2]", "must be a JSON object"},
    {R"({"packs": []})", "\"seed\""},
    {R"({"seed": 1, "packs": [], "colour": 1})", "unknown member \"colour\""},
    {R"({"seed": 1, "packs": []})", "\"packs\" must list"},
    {R"({"seed": 1, "packs": [{"id": "D-1", "name": "n", "scale": 1, "color": [1, 2, 3],
         "levels": [{"size": 5, "diff": "easy", "count": 5}]}]})",
     "must not begin with"},
    {R"({"seed": 1, "packs": [{"id": "A", "name": "n", "scale": 1, "color": [1, 2, 3],
         "levels": [{"size": 5, "diff": "easy", "count": 5}]},
        {"id": "A", "name": "n", "scale": 1, "color": [1, 2, 3],
         "levels": [{"size": 5, "diff": "easy", "count": 5}]}]})",
     "already taken"},
    {R"({"seed": 1, "packs": [{"id": "A", "name": "n", "scale": 1, "color": [1, 2, 300],
         "levels": [{"size": 5, "diff": "easy", "count": 5}]}]})",
     "\"color\""},
    {R"({"seed": 1, "packs": [{"id": "A", "name": "n", "scale": 1, "color": [1, 2, 3],
         "levels": [{"size": 5, "diff": "tricky", "count": 5}]}]})",
     "\"diff\" must be"},
    {R"({"seed": 1, "packs": [{"id": "A", "name": "n", "scale": 1, "color": [1, 2, 3],
         "levels": [{"size": 5, "diff": "easy", "count": 4}, {"size": 6, "diff": "easy", "count": 5}]}]})",
     "not on a row of 5"},
    {R"({"seed": 1, "packs": [{"id": "A", "name": "n", "scale": 1, "color": [1, 2, 3],
         "tutorial": [{"size": 4, "cells": [[4, 0]], "pieces": "*"}], "levels": []}]})",
     "inside the grid"},
    {R"({"seed": 1, "packs": [{"id": "A", "name": "n", "scale": 1, "color": [1, 2, 3],
         "tutorial": [{"size": 4, "cells": [[1, 0]], "pieces": "X"}], "levels": []}]})",
     "\"pieces\""},
    {R"({"seed": 1, "days": 0, "packs": [{"name": "n", "levels": [{"size": 5, "diff": "easy", "count": 1}]}]})",
     "\"days\""},
    {R"({"seed": 1, "days": 2, "packs": [{"id": "A", "name": "n", "levels": []}]})", "unknown member \"id\""},
    // No 2 x 2 level has a single solution.
    {R"({"seed": 1, "packs": [{"id": "A", "name": "n", "scale": 1, "color": [1, 2, 3],
         "levels": [{"size": 2, "diff": "easy", "count": 1}]}]})",
     "found no easy level of size 2"},
};

TEST_F(LevelgenTool, RefusesBadSettingsAndWritesNothing) {
    for (const BadSettings& bad : BAD_SETTINGS) {
        const ToolRun run = Generate(bad.settings, "out.txt");
        EXPECT_EQ(run.status, 1) << bad.settings;
        EXPECT_NE(run.output.find(bad.message), std::string::npos) << bad.settings << "\n" << run.output;
        // The cases share one output name, so a file left by any of them would fail this check.
        EXPECT_FALSE(temp.exists("out.txt")) << bad.settings;
    }
}

TEST_F(LevelgenTool, RefusesBadUsage) {
    const std::string settings = temp.write("settings.json", CLASSIC);
    // The settings file exists and is valid, so the fault lies in the arguments alone: none at
    // all, no output, an output option without its value, zero threads, and an unknown option.
    const std::string arguments[] = {"", "--settings " + settings, "--settings " + settings + " --out",
                                     "--settings " + settings + " --out x --threads 0", "--frobnicate"};
    for (const std::string& args : arguments) {
        const ToolRun run = Levelgen(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.output.find("usage: levelgen"), std::string::npos) << args;
    }
    // A well-formed command line that names a missing settings file counts as bad settings, not as
    // bad usage.
    EXPECT_EQ(Levelgen("--settings " + temp.path() + "missing.json --out " + temp.path() + "x").status, 1);
}

}  // namespace
