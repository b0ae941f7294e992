/*
 * Moves a record to and from JSON text by way of a Json::Value; the two readers differ in what
 * reaches the record when the text is bad.
 */
#include "kzlib/save/kzSerializer.h"

#include <json/writer.h>

#include "kzlib/save/kzJsonReader.h"
#include "kzlib/save/kzSerializable.h"

std::string kzSerializer::Serialize(const kzSerializable& record) {
    Json::Value value;
    record.Serialize(value);
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value) + "\n";
}

bool kzSerializer::Unserialize(const std::string& text, kzSerializable& record) {
    Json::Value value;
    const bool parsed = kzJsonReader::Parse(text, value);
    record.Unserialize(value);
    return parsed;
}

bool kzSerializer::UnserializeWhole(const std::string& text, kzSerializable& record) {
    Json::Value value;
    // A good parse is not enough: [] parses, yet must not empty a record whose root is an object.
    if (!kzJsonReader::Parse(text, value) || value.type() != record.RootType()) {
        return false;
    }
    record.Unserialize(value);
    return true;
}
