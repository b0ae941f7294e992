/*
 * Looks up one value in the JSON settings file and returns it as a text or a list of texts.
 * ReadValue loads and parses the whole file on each call and caches nothing, so a value needed
 * often is better kept by its user.
 */
#include "kzlib/services/kzSettings.h"

#include <json/json.h>

#include <memory>

#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"

namespace {

Json::Value ReadValue(const std::string& section, const std::string& key) {
    std::string text;
    if (!kzGenerics::LoadFile(kzSettings::FILE_NAME, text, KZ_FILE_RAW)) {
        kzLogError("kzSettings: cannot read %s", kzSettings::FILE_NAME);
        return {};
    }
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    // The object check also turns away valid JSON with an array at the top, which cannot be
    // indexed by a section name.
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject()) {
        kzLogError("kzSettings: %s is not a JSON object", kzSettings::FILE_NAME);
        return {};
    }
    const Json::Value& part = root[section];
    return part.isObject() ? part[key] : Json::Value();
}

}  // namespace

std::string kzSettings::GetString(const std::string& section, const std::string& key) {
    const Json::Value value = ReadValue(section, key);
    // asString would convert a number, so the type is checked first: 12 gives an empty text, "12"
    // gives 12.
    return value.isString() ? value.asString() : std::string();
}

std::vector<std::string> kzSettings::GetStrings(const std::string& section, const std::string& key) {
    const Json::Value value = ReadValue(section, key);
    std::vector<std::string> texts;
    if (value.isArray()) {
        for (const Json::Value& element : value) {
            if (element.isString()) {
                texts.push_back(element.asString());
            }
        }
    }
    return texts;
}
