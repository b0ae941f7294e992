#pragma once

#include <json/json.h>

#include <memory>
#include <string>

#include "kzlib/core/kzGenerics.h"

// A packed data file of the asset tree, unpacked by the game's own reader and parsed the way the
// game parses its data files (comments allowed). False when either step fails.
inline bool readPackedJson(const std::string& path, Json::Value& root) {
    std::string text;
    if (!kzGenerics::LoadFile(path, text, KZ_FILE_KZZ)) {
        return false;
    }
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
}
