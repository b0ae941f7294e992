#include "kzlib/save/kzSerializer.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

#include "kzlib/save/kzSerializable.h"

std::string kzSerializer::Serialize(const kzSerializable& record) {
    Json::Value value;
    record.Serialize(value);
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value) + "\n";
}

void kzSerializer::Unserialize(const std::string& text, kzSerializable& record) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    bool parsed = false;
    try {
        parsed = reader->parse(text.data(), text.data() + text.size(), &value, &errors);
    } catch (const Json::Exception&) {
        // The reader throws on nesting deeper than its stack limit.
    }
    if (!parsed) {
        value = Json::Value();
    }
    record.Unserialize(value);
}
