#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One value of an XML property list: a string, integer, real, boolean, array or dictionary.
// <data> and <date> values are kept as their text.
class PlistValue {
public:
    using Array = std::vector<PlistValue>;
    // In document order; a repeated key keeps its first value for find().
    using Dictionary = std::vector<std::pair<std::string, PlistValue>>;

    // Nesting deeper than this is refused rather than risking the stack.
    static constexpr int kMaxDepth = 64;

    // The value under the root <plist> element; nullopt (after a log line naming name) for
    // anything that is not a well-formed property list.
    static std::optional<PlistValue> parseXml(std::string_view xml, const std::string& name);

    PlistValue() = default;
    explicit PlistValue(std::string text) : m_value(std::move(text)) {}
    explicit PlistValue(std::int64_t number) : m_value(number) {}
    explicit PlistValue(double number) : m_value(number) {}
    explicit PlistValue(bool flag) : m_value(flag) {}
    explicit PlistValue(Array array) : m_value(std::move(array)) {}
    explicit PlistValue(Dictionary dictionary) : m_value(std::move(dictionary)) {}

    const std::string* asString() const { return std::get_if<std::string>(&m_value); }
    std::optional<std::int64_t> asInteger() const;
    // Integers count as reals.
    std::optional<double> asReal() const;
    std::optional<bool> asBoolean() const;
    const Array* asArray() const { return std::get_if<Array>(&m_value); }
    const Dictionary* asDictionary() const { return std::get_if<Dictionary>(&m_value); }

    // The value under key when this is a dictionary holding it, else null.
    const PlistValue* find(std::string_view key) const;

private:
    std::variant<std::string, std::int64_t, double, bool, Array, Dictionary> m_value;
};

}  // namespace engine
