/*
 * Runs jsoncpp's character reader with a fixed nesting limit and folds its two ways of failing, a
 * false return and an exception, into one result: false, a null root and a reason.
 */
#include "kzlib/save/kzJsonReader.h"

#include <json/reader.h>

#include <exception>
#include <memory>

bool kzJsonReader::Parse(const std::string& text, Json::Value& root, std::string* error) {
    return Parse(text, root, Options(), error);
}

bool kzJsonReader::Parse(const std::string& text, Json::Value& root, const Options& options, std::string* error) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowComments"] = options.allowComments;
    builder["stackLimit"] = MAX_DEPTH;
    if (options.strict) {
        builder["rejectDupKeys"] = true;
        builder["failIfExtra"] = true;
    }
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    bool parsed = false;
    try {
        parsed = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const std::exception& thrown) {
        errors = thrown.what();
    }
    if (!parsed) {
        // A parse that fails midway can leave root partly filled, so it is reset before the caller
        // sees it.
        root = Json::Value();
        if (error) {
            *error = errors.empty() ? "not valid JSON" : errors;
        }
    }
    return parsed;
}
