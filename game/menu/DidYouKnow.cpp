/*
 * Loads the tip list from a JSON file and hands out random tip sentences. GetRandomText picks a
 * tip that was not shown lately, lets that tip pick one of its own variants and returns the
 * finished sentence. Recent tips are kept in the main save, while recent variants live in the tip
 * objects and are lost when the file is parsed again. Without a save the choice still works, with
 * no memory of earlier tips.
 */
#include "game/menu/DidYouKnow.h"

#include <json/value.h>

#include <numeric>
#include <vector>

#include "game/progress/DidYouKnowSave.h"
#include "game/progress/SaveData.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/core/kzRandom.h"
#include "kzlib/save/kzJsonReader.h"

DidYouKnow::DidYouKnow() : kzContent(FILE_NAME, true, 0.0f) {}

void DidYouKnow::Load() {
    kzContent::Load();
    std::string text;
    if (kzGenerics::LoadFile(FILE_NAME, text, KZ_FILE_KZZ)) {
        _Parse(text);
    }
}

bool DidYouKnow::_Parse(const std::string& text) {
    // Old tips are dropped first, so a failed parse leaves the list empty instead of stale.
    m_tips.clear();
    Json::Value root;
    std::string errors;
    // The object test must come before the lookup, because JsonCpp does not accept a lookup by
    // member name on an array or a plain value.
    if (!kzJsonReader::Parse(text, root, &errors) || !root.isObject() || !root["loc_ids"].isArray()) {
        kzLog("DidYouKnow", "no tips in %s: %s", FILE_NAME, errors.c_str());
        return false;
    }
    for (const Json::Value& tip : root["loc_ids"]) {
        if (!tip.isObject()) {
            continue;
        }
        std::string textId;
        std::string comparable;
        std::string more;
        std::string less;
        DYKLocId::Placeholders placeholders;
        for (const std::string& name : tip.getMemberNames()) {
            const Json::Value& value = tip[name];
            // A member of the wrong type reads as empty rather than throwing.
            const std::string asText = value.isString() ? value.asString() : std::string();
            if (name == "text") {
                textId = asText;
            } else if (name == "comparable") {
                comparable = asText;
            } else if (name == "comparable_more") {
                more = asText;
            } else if (name == "comparable_less") {
                less = asText;
            } else {
                if (name.empty() || name.front() != '<') {
                    kzLogError("invalid item?");
                }
                // The list is created even when the value is not an array. It then stays empty,
                // and the tip yields no sentence.
                std::vector<std::string>& values = placeholders[name];
                if (!value.isArray()) {
                    continue;
                }
                for (const Json::Value& element : value) {
                    // Numbers are kept as text too, and DYKLocId::_Format turns them back with
                    // strtod, which ignores the line break that toStyledString adds.
                    values.push_back(element.isString() ? element.asString() : element.toStyledString());
                }
            }
        }
        m_tips.emplace_back(textId, placeholders, comparable, more, less);
    }
    return true;
}

unsigned DidYouKnow::_GetRandomDYKId() {
    const unsigned n = static_cast<unsigned>(m_tips.size());
    if (n == 0) {
        return 0;
    }
    DidYouKnowSave* save = SaveData::Main != nullptr ? &SaveData::Main->gamePlayData.dykSave : nullptr;
    if (save != nullptr) {
        save->KeepLastValid(n);
    }
    // One draw among the tips not shown lately, so no saved list can keep it drawing. With no
    // more tips than the recent list holds, all of them may be barred: repeats are allowed then.
    std::vector<unsigned> allowed;
    for (unsigned i = 0; i < n; ++i) {
        if (save == nullptr || save->IsAllowed(i)) {
            allowed.push_back(i);
        }
    }
    if (allowed.empty()) {
        allowed.resize(n);
        std::iota(allowed.begin(), allowed.end(), 0u);
    }
    // With 8 tips of which 5 are barred, allowed holds 3 ids and a single draw picks one of them.
    const unsigned r = allowed[kzRandom::Global->ExtractNumber() % allowed.size()];
    if (save != nullptr) {
        save->Add(r);
    }
    return r;
}

std::string DidYouKnow::GetRandomText() {
    if (m_tips.empty()) {
        return "";
    }
    // The empty check above keeps this index in range, as _GetRandomDYKId returns 0 for an empty
    // list.
    DYKLocId& tip = m_tips[_GetRandomDYKId()];
    if (tip.GetNbPossibilities() == 0) {
        kzLog("DidYouKnow", "tip %s has no values", tip.GetTextId().c_str());
        return "";
    }
    return tip._GetText(tip._GetRandomPossibility());
}
