#pragma once

#include <json/value.h>

#include <string>

#include "kzlib/save/kzJsonConversion.h"

class kzSerializable;

// Turns whole records into compact JSON text and back.
class kzSerializer {
public:
    // Compact JSON (no blanks or line breaks inside) followed by one line feed.
    static std::string Serialize(const kzSerializable& record);
    // Text that does not parse reads as a null value: scalars keep their values and containers
    // are emptied. Comments are accepted. False when the text did not parse.
    static bool Unserialize(const std::string& text, kzSerializable& record);
    // Only text that parses to the kind of value the record writes (an object, or an array
    // for a list of records) reaches the record; otherwise false and the record is untouched.
    static bool UnserializeWhole(const std::string& text, kzSerializable& record);

    // One grid cell as JSON and back; a value that does not convert reads as T().
    template <typename T>
    static Json::Value BasicTypeSerialize(const T& value) {
        return kzJsonConversion::Write<T>(value);
    }
    template <typename T>
    static T BasicTypeUnserialize(const Json::Value& value) {
        T out{};
        return kzJsonConversion::ReadElement(value, out) ? out : T{};
    }
};
