/*
 * Reads the achievements file into a list and gives the manager a pointer to it. Parsing checks
 * the JSON kind of a value before converting it, so a bad entry costs itself or one member and not
 * the rest of the list.
 */
#include "kzlib/services/kzAchievementsData.h"

#include <json/json.h>


#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/save/kzJsonReader.h"
#include "kzlib/services/kzAchievements.h"

namespace {

// A parameter's value as text; objects and arrays have none.
std::string TextOf(const Json::Value& value) {
    // The kind is tested first because JsonCpp's asString throws on objects and arrays.
    return value.isString() || value.isNumeric() || value.isBool() ? value.asString() : std::string();
}

}  // namespace

kzAchievementsData::kzAchievementsData() : kzContent(FILE_NAME, true, 0) {}

void kzAchievementsData::Load() {
    kzContent::Load();
    std::string text;
    if (kzGenerics::LoadFile(GetName(), text, KZ_FILE_KZZ)) {
        _Parse(text);
    }
    if (kzAchievements* achievements = kzAchievements::Get()) {
        // The pointer must be set before the fetch is tried, since the manager does nothing
        // without data. This runs even when the file did not load, and the manager then sees an
        // empty list.
        achievements->SetData(this);
        achievements->_LoadPlatformDataIfReady();
    }
}

void kzAchievementsData::_Parse(const std::string& text) {
    Json::Value root;
    if (!kzJsonReader::Parse(text, root) || !root.isArray()) {
        kzLogError("kzAchievementsData: %s is not a JSON array", GetName().c_str());
        return;
    }
    for (const Json::Value& entry : root) {
        if (!entry.isObject()) {
            continue;
        }
        kzAchievement achievement;
        achievement.id = TextOf(entry["id"]);
        achievement.gp_id = TextOf(entry["gp_id"]);
        const Json::Value& params = entry["params"];
        if (params.isObject()) {
            for (const std::string& name : params.getMemberNames()) {
                achievement.params[name] = TextOf(params[name]);
            }
        }
        if (entry.isMember("steps")) {
            const Json::Value& steps = entry["steps"];
            if (!steps.isInt()) {
                kzLogError("kzAchievementsData: the steps of %s are no integer", achievement.id.c_str());
            }
            // A bad step count becomes 0 rather than -1, so the entry still counts as incremental.
            achievement._steps = steps.isInt() ? steps.asInt() : 0;
        }
        _achievements.push_back(std::move(achievement));
    }
}
