/*
 * Moves single values between JsonCpp and C++ types, with one specialisation per type. ReadScalar
 * wants a value that already fits the type, while ReadElement also takes what JsonCpp can convert.
 * Both return false on a mismatch and leave out untouched, so a caller's default survives. Write
 * is the way back.
 */
#include "kzlib/save/kzJsonConversion.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// A double that a float can hold (after rounding), so narrowing it is defined.
bool fitsFloat(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

// JSON has no infinity or NaN: the writer would put out text (1e+9999) that no reader takes
// back, and the whole save with it. Infinities become the largest finite value of their
// type and sign, NaN becomes 0.
template <typename T>
double writableNumber(T value) {
    if (std::isnan(value)) return 0;
    // The limit is that of T: a float infinity becomes FLT_MAX, which fitsFloat accepts on
    // reading. lowest() is the most negative value, whereas min() would be a tiny positive one.
    if (std::isinf(value)) return value > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
    return static_cast<double>(value);
}

}  // namespace

template <>
bool kzJsonConversion::ReadScalar<bool>(const Json::Value& value, bool& out) {
    // Numbers are refused here, even 0 and 1.
    if (!value.isBool()) return false;
    out = value.asBool();
    return true;
}

template <>
bool kzJsonConversion::ReadScalar<double>(const Json::Value& value, double& out) {
    if (!value.isNumeric()) return false;
    out = value.asDouble();
    return true;
}

template <>
bool kzJsonConversion::ReadScalar<float>(const Json::Value& value, float& out) {
    // The type is tested first, because asDouble throws on a string, array or object. 1e300 is
    // numeric but too large for a float, so it is refused.
    if (!value.isNumeric() || !fitsFloat(value.asDouble())) return false;
    out = static_cast<float>(value.asDouble());
    return true;
}

template <>
bool kzJsonConversion::ReadScalar<int>(const Json::Value& value, int& out) {
    // JsonCpp goes by the value, not the notation: 3.0 passes, 3.5 and 3000000000 do not.
    if (!value.isInt()) return false;
    out = value.asInt();
    return true;
}

template <>
bool kzJsonConversion::ReadScalar<unsigned>(const Json::Value& value, unsigned& out) {
    // Negative numbers fail, while 3000000000 fits.
    if (!value.isUInt()) return false;
    out = value.asUInt();
    return true;
}

template <>
bool kzJsonConversion::ReadScalar<std::string>(const Json::Value& value, std::string& out) {
    if (!value.isString()) return false;
    out = value.asString();
    return true;
}

template <>
bool kzJsonConversion::ReadElement<bool>(const Json::Value& value, bool& out) {
    // Numbers and null convert too: 2 gives true, 0 and null give false. A string is refused.
    if (!value.isConvertibleTo(Json::booleanValue)) return false;
    out = value.asBool();
    return true;
}

template <>
bool kzJsonConversion::ReadElement<double>(const Json::Value& value, double& out) {
    if (!value.isConvertibleTo(Json::realValue)) return false;
    out = value.asDouble();
    return true;
}

template <>
bool kzJsonConversion::ReadElement<float>(const Json::Value& value, float& out) {
    if (!value.isConvertibleTo(Json::realValue) || !fitsFloat(value.asDouble())) return false;
    out = static_cast<float>(value.asDouble());
    return true;
}

template <>
bool kzJsonConversion::ReadElement<int>(const Json::Value& value, int& out) {
    // A fraction is cut off here, so 3.7 gives 3; true gives 1 and null 0. Values outside the int
    // range are still refused.
    if (!value.isConvertibleTo(Json::intValue)) return false;
    out = value.asInt();
    return true;
}

template <>
bool kzJsonConversion::ReadElement<unsigned>(const Json::Value& value, unsigned& out) {
    if (!value.isConvertibleTo(Json::uintValue)) return false;
    out = value.asUInt();
    return true;
}

template <>
bool kzJsonConversion::ReadElement<std::string>(const Json::Value& value, std::string& out) {
    // 5 gives "5", true gives "true" and null the empty text; arrays and objects are refused.
    if (!value.isConvertibleTo(Json::stringValue)) return false;
    out = value.asString();
    return true;
}

template <>
Json::Value kzJsonConversion::Write<bool>(const bool& value) { return Json::Value(value); }

template <>
Json::Value kzJsonConversion::Write<double>(const double& value) { return Json::Value(writableNumber(value)); }

// Widening a float to double is exact, so the JSON value holds the same number.
template <>
Json::Value kzJsonConversion::Write<float>(const float& value) { return Json::Value(writableNumber(value)); }

template <>
Json::Value kzJsonConversion::Write<int>(const int& value) { return Json::Value(value); }

template <>
Json::Value kzJsonConversion::Write<unsigned>(const unsigned& value) { return Json::Value(value); }

template <>
Json::Value kzJsonConversion::Write<std::string>(const std::string& value) { return Json::Value(value); }
