/*
 * Reads the generator's JSON settings and checks them fully before a level is made. Parse handles
 * the root and calls ReadPack for each pack, which calls ReadTutorialLevel and ReadGroup for its
 * entries. All the helpers share one convention: they fill their output, return true, or stop at
 * the first fault with false and a message in error that starts with the place given by where. The
 * presence of "days" decides whether the packs are daily or classic, which changes the members
 * they may have.
 */
#include "tools/levelgen/GeneratorSettings.h"

#include <json/value.h>

#include <memory>
#include <set>

#include "game/model/SolveAlgo.h"
#include "kzlib/save/kzJsonReader.h"
#include "tools/levelgen/Difficulty.h"

namespace {

// Levels are shown five to a row and a new size or band starts a new section, so every group
// but the last must fill whole rows.
constexpr int ROW = 5;

// Refuses names outside the allowed set, so that a misspelt optional member such as "use" for
// "uses" is reported and not silently ignored.
bool OnlyMembers(const Json::Value& object, const std::set<std::string>& allowed, const std::string& where,
                 std::string& error) {
    for (const std::string& name : object.getMemberNames()) {
        if (allowed.count(name) == 0) {
            error = where + ": unknown member \"" + name + "\"";
            return false;
        }
    }
    return true;
}

// Both bounds are included. A missing member reads as null, which is not an integer, so it fails
// with the same message as a wrong type. out is written only on success.
bool ReadInt(const Json::Value& object, const char* name, int low, int high, int& out, const std::string& where,
             std::string& error) {
    const Json::Value& value = object[name];
    if (!value.isInt() || value.asInt() < low || value.asInt() > high) {
        error = where + ": \"" + name + "\" must be an integer from " + std::to_string(low) + " to " +
                std::to_string(high);
        return false;
    }
    out = value.asInt();
    return true;
}

// Like ReadInt, this treats a missing member as a wrong type, so every text read through it is
// required.
bool ReadString(const Json::Value& object, const char* name, std::string& out, const std::string& where,
                std::string& error) {
    const Json::Value& value = object[name];
    if (!value.isString() || value.asString().empty()) {
        error = where + ": \"" + name + "\" must be a text that is not empty";
        return false;
    }
    out = value.asString();
    return true;
}

// Appends to the level's lists as it goes, so it expects a fresh level and can leave a partly
// filled one behind when it fails.
bool ReadTutorialLevel(const Json::Value& json, PackSettings::TutorialLevel& level, const std::string& where,
                       std::string& error) {
    if (!json.isObject()) {
        error = where + ": must be an object";
        return false;
    }
    // The size has to be read before the cells, whose coordinates are checked against it.
    if (!OnlyMembers(json, {"size", "cells", "pieces", "uses"}, where, error) ||
        !ReadInt(json, "size", 2, GeneratorSettings::MAX_SIZE, level.size, where, error) ||
        !ReadString(json, "pieces", level.pieces, where, error)) {
        return false;
    }
    if (level.pieces != "*" && level.pieces != "*X") {
        error = where + ": \"pieces\" must be \"*\" or \"*X\"";
        return false;
    }
    const Json::Value& cells = json["cells"];
    if (!cells.isArray() || cells.empty()) {
        error = where + ": \"cells\" must list the cells to set";
        return false;
    }
    // The type tests come before asInt, which throws on a value it cannot convert. In a grid of
    // size 4 the coordinates run from 0 to 3, so [3, 0] is accepted and [4, 0] is refused.
    for (const Json::Value& cell : cells) {
        if (!cell.isArray() || cell.size() != 2 || !cell[0].isInt() || !cell[1].isInt() || cell[0].asInt() < 0 ||
            cell[1].asInt() < 0 || cell[0].asInt() >= level.size || cell[1].asInt() >= level.size) {
            error = where + ": every cell to set must be [x, y] inside the grid";
            return false;
        }
        level.cellsToSet.push_back({cell[0].asInt(), cell[1].asInt()});
    }
    // "uses" may be left out: null passes the test and the loop below then runs zero times.
    const Json::Value& uses = json["uses"];
    if (!uses.isNull() && !uses.isArray()) {
        error = where + ": \"uses\" must list rule numbers";
        return false;
    }
    for (const Json::Value& rule : uses) {
        if (!rule.isInt() || rule.asInt() < 0 || rule.asInt() >= SOLVE_ALGO_COUNT) {
            error = where + ": \"uses\" must list rule numbers from 0 to " + std::to_string(SOLVE_ALGO_COUNT - 1);
            return false;
        }
        level.uses.push_back(rule.asInt());
    }
    return true;
}

bool ReadGroup(const Json::Value& json, PackSettings::Group& group, const std::string& where, std::string& error) {
    if (!json.isObject()) {
        error = where + ": must be an object";
        return false;
    }
    std::string band;
    if (!OnlyMembers(json, {"size", "diff", "count"}, where, error) ||
        !ReadInt(json, "size", 2, GeneratorSettings::MAX_SIZE, group.size, where, error) ||
        !ReadInt(json, "count", 1, 1000, group.count, where, error) ||
        !ReadString(json, "diff", band, where, error)) {
        return false;
    }
    // ReadString accepts any text that is not empty, so the band's name is checked here.
    if (!Difficulty::BandFromName(band, group.band)) {
        error = where + ": \"diff\" must be \"easy\", \"medium\" or \"hard\"";
        return false;
    }
    return true;
}

// Members are checked in a fixed order: the names, then the classic-only data, then the groups,
// whose row check needs the number of tutorial levels already read.
bool ReadPack(const Json::Value& json, bool daily, PackSettings& pack, const std::string& where, std::string& error) {
    if (!json.isObject()) {
        error = where + ": must be an object";
        return false;
    }
    // A daily pack has just a name and groups; giving it an id, a scale, a colour or a tutorial is
    // an error.
    const std::set<std::string> allowed = daily ? std::set<std::string>{"name", "levels"}
                                                : std::set<std::string>{"id", "name", "scale", "color", "tutorial",
                                                                        "levels"};
    if (!OnlyMembers(json, allowed, where, error) || !ReadString(json, "name", pack.name, where, error)) {
        return false;
    }
    if (!daily) {
        if (!ReadString(json, "id", pack.id, where, error)) {
            return false;
        }
        // The registry looks ids beginning so up among the daily packs.
        if (pack.id.rfind("d-", 0) == 0 || pack.id.rfind("D-", 0) == 0) {
            error = where + ": a classic pack's id must not begin with \"d-\" or \"D-\"";
            return false;
        }
        // Whole numbers are numeric too, so both 1 and 0.8 are accepted, while 0 and a missing
        // scale are refused.
        if (!json["scale"].isNumeric() || json["scale"].asDouble() <= 0.0) {
            error = where + ": \"scale\" must be a positive number";
            return false;
        }
        pack.scale = json["scale"].asDouble();
        const Json::Value& color = json["color"];
        if (!color.isArray() || color.size() != 3) {
            error = where + ": \"color\" must be [red, green, blue]";
            return false;
        }
        for (Json::ArrayIndex i = 0; i < 3; ++i) {
            if (!color[i].isInt() || color[i].asInt() < 0 || color[i].asInt() > 255) {
                error = where + ": \"color\" must hold three integers from 0 to 255";
                return false;
            }
            pack.color[i] = color[i].asInt();
        }
        const Json::Value& tutorial = json["tutorial"];
        if (!tutorial.isNull() && !tutorial.isArray()) {
            error = where + ": \"tutorial\" must list levels";
            return false;
        }
        // A missing tutorial is null with size 0, so the loop is skipped. Each level is added
        // first and filled in place through back().
        for (Json::ArrayIndex i = 0; i < tutorial.size(); ++i) {
            pack.tutorial.emplace_back();
            if (!ReadTutorialLevel(tutorial[i], pack.tutorial.back(), where + " tutorial " + std::to_string(i),
                                   error)) {
                return false;
            }
        }
    }
    const Json::Value& levels = json["levels"];
    // "levels" must be present as an array even for a pack made only of tutorial levels, where it
    // may be empty. A daily pack cannot have a tutorial and so needs at least one group.
    if (!levels.isArray() || (levels.empty() && pack.tutorial.empty())) {
        error = where + ": \"levels\" must list groups of levels";
        return false;
    }
    // Tutorial levels come first in the pack, so the first group starts after them.
    int start = static_cast<int>(pack.tutorial.size());
    for (Json::ArrayIndex i = 0; i < levels.size(); ++i) {
        const std::string groupWhere = where + " group " + std::to_string(i);
        pack.groups.emplace_back();
        if (!ReadGroup(levels[i], pack.groups.back(), groupWhere, error)) {
            return false;
        }
        // Tests where this group starts, not where it ends, which leaves the last group free to
        // have any count. With 5 tutorial levels and a group of 10, the next group starts at 15
        // and passes; with a group of 7 it would start at 12 and be refused. Tutorial levels must
        // likewise fill whole rows when groups follow.
        if (start % ROW != 0) {
            error = groupWhere + ": starts at level " + std::to_string(start) + ", not on a row of " +
                    std::to_string(ROW);
            return false;
        }
        start += pack.groups.back().count;
    }
    return true;
}

}  // namespace

// Starts from default settings, so nothing from an earlier call remains. After false the object
// may hold the part read before the fault and should not be used.
bool GeneratorSettings::Parse(const std::string& text, std::string& error) {
    *this = GeneratorSettings();
    kzJsonReader::Options options;
    options.strict = true;
    Json::Value root;
    std::string parseErrors;
    if (!kzJsonReader::Parse(text, root, options, &parseErrors)) {
        error = "not valid JSON: " + parseErrors;
        return false;
    }
    if (!root.isObject()) {
        error = "the settings must be a JSON object";
        return false;
    }
    if (!OnlyMembers(root, {"seed", "days", "packs"}, "settings", error)) {
        return false;
    }
    if (!root["seed"].isUInt()) {
        error = "settings: \"seed\" must be an unsigned 32-bit integer";
        return false;
    }
    seed = root["seed"].asUInt();
    // The mere presence of "days" makes the settings daily, so a null or zero value is still read
    // and refused below.
    daily = root.isMember("days");
    if (daily && !ReadInt(root, "days", 1, MAX_DAYS, days, "settings", error)) {
        return false;
    }
    const Json::Value& list = root["packs"];
    // A daily file is limited by the packs that fit in one day, a classic one only by a wide
    // bound.
    const Json::ArrayIndex maxPacks = daily ? MAX_PACKS_PER_DAY : 100000;
    if (!list.isArray() || list.empty() || list.size() > maxPacks) {
        error = "settings: \"packs\" must list from 1 to " + std::to_string(maxPacks) + " packs";
        return false;
    }
    std::set<std::string> ids;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        packs.emplace_back();
        if (!ReadPack(list[i], daily, packs.back(), "pack " + std::to_string(i), error)) {
            return false;
        }
        // insert reports false in second when the id is already in the set. Daily packs have no id
        // in the settings, so they are left out of this check.
        if (!daily && !ids.insert(packs.back().id).second) {
            error = "pack " + std::to_string(i) + ": the id \"" + packs.back().id + "\" is already taken";
            return false;
        }
    }
    return true;
}
