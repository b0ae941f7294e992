#pragma once

#include <json/value.h>

#include <string>

// The conversions between JSON values and the field types of serialized records, written so
// that damaged data is refused instead of reaching the JSON library's throwing conversions.
class kzJsonConversion {
public:
    // The value for a scalar member: only a value of the member's own kind is taken (any
    // number for floating point, a whole number in range for integers).
    template <typename T>
    static bool ReadScalar(const Json::Value& value, T& out);

    // The value for a container element or grid cell: the JSON library's loose conversions
    // (null is zero, numbers become booleans or text), refusing what they cannot convert.
    template <typename T>
    static bool ReadElement(const Json::Value& value, T& out);

    template <typename T>
    static Json::Value Write(const T& value);
};

template <> bool kzJsonConversion::ReadScalar<bool>(const Json::Value&, bool&);
template <> bool kzJsonConversion::ReadScalar<double>(const Json::Value&, double&);
template <> bool kzJsonConversion::ReadScalar<float>(const Json::Value&, float&);
template <> bool kzJsonConversion::ReadScalar<int>(const Json::Value&, int&);
template <> bool kzJsonConversion::ReadScalar<unsigned>(const Json::Value&, unsigned&);
template <> bool kzJsonConversion::ReadScalar<std::string>(const Json::Value&, std::string&);

template <> bool kzJsonConversion::ReadElement<bool>(const Json::Value&, bool&);
template <> bool kzJsonConversion::ReadElement<double>(const Json::Value&, double&);
template <> bool kzJsonConversion::ReadElement<float>(const Json::Value&, float&);
template <> bool kzJsonConversion::ReadElement<int>(const Json::Value&, int&);
template <> bool kzJsonConversion::ReadElement<unsigned>(const Json::Value&, unsigned&);
template <> bool kzJsonConversion::ReadElement<std::string>(const Json::Value&, std::string&);

template <> Json::Value kzJsonConversion::Write<bool>(const bool&);
template <> Json::Value kzJsonConversion::Write<double>(const double&);
template <> Json::Value kzJsonConversion::Write<float>(const float&);
template <> Json::Value kzJsonConversion::Write<int>(const int&);
template <> Json::Value kzJsonConversion::Write<unsigned>(const unsigned&);
template <> Json::Value kzJsonConversion::Write<std::string>(const std::string&);
