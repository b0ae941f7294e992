/*
 * Builds a PlistValue tree from XML text and gives typed access to it. parseXml() lets pugixml
 * check the syntax, picks the single element under <plist> and hands it to a Reader, which
 * descends recursively through arrays and dictionaries. Any bad element abandons the whole tree,
 * and the reason travels back in the Reader to be logged once with the document's name. The
 * accessors return nothing on a type mismatch; the one conversion is from integer to real.
 */
#include "engine/resources/PlistValue.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>

#include "engine/Log.h"

namespace engine {
namespace {

// Carries the first error of one parse, while the values themselves are passed back as return
// values. An empty optional from read() or readDictionary() means that error has been set.
struct Reader {
    std::string error;

    // Returns the empty optional so that callers can report and leave in one statement.
    std::optional<PlistValue> fail(const std::string& why) {
        if (error.empty()) {
            error = why;
        }
        return std::nullopt;
    }

    // Strips the whitespace that std::from_chars would reject in front of a number or leave unread
    // behind it. Text that is all whitespace gives an empty view.
    static std::string_view trimmed(std::string_view text) {
        const auto first = text.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) {
            return {};
        }
        const auto last = text.find_last_not_of(" \t\r\n");
        return text.substr(first, last - first + 1);
    }

    std::optional<PlistValue> read(const pugi::xml_node& node, int depth) {
        // The root value has depth 1, so 64 levels are accepted and the 65th is refused.
        if (depth > PlistValue::kMaxDepth) {
            return fail("nested too deeply");
        }
        const char* tag = node.name();
        // The text is kept untrimmed, unlike that of numbers; an empty element gives an empty
        // string.
        if (std::strcmp(tag, "string") == 0 || std::strcmp(tag, "data") == 0 || std::strcmp(tag, "date") == 0) {
            return PlistValue(std::string(node.child_value()));
        }
        if (std::strcmp(tag, "integer") == 0) {
            const std::string_view text = trimmed(node.child_value());
            std::int64_t number = 0;
            const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), number);
            // All the text must be consumed: "12px" stops at the "p" and is refused. So are an
            // empty element, a leading "+" and a number beyond 64 bits.
            if (status != std::errc() || end != text.data() + text.size() || text.empty()) {
                return fail("bad integer \"" + std::string(text) + "\"");
            }
            return PlistValue(number);
        }
        if (std::strcmp(tag, "real") == 0) {
            const std::string_view text = trimmed(node.child_value());
            double number = 0;
            // std::from_chars ignores the locale, so the decimal separator is a point on every
            // device.
            const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (status != std::errc() || end != text.data() + text.size() || text.empty()) {
                return fail("bad real \"" + std::string(text) + "\"");
            }
            return PlistValue(number);
        }
        if (std::strcmp(tag, "true") == 0) {
            return PlistValue(true);
        }
        if (std::strcmp(tag, "false") == 0) {
            return PlistValue(false);
        }
        if (std::strcmp(tag, "array") == 0) {
            PlistValue::Array array;
            for (const auto& child : node.children()) {
                // Text lying between the elements is skipped rather than treated as an error.
                if (child.type() != pugi::node_element) {
                    continue;
                }
                auto value = read(child, depth + 1);
                // The nested call has already recorded why it failed.
                if (!value) {
                    return std::nullopt;
                }
                array.push_back(std::move(*value));
            }
            return PlistValue(std::move(array));
        }
        if (std::strcmp(tag, "dict") == 0) {
            return readDictionary(node, depth);
        }
        return fail(std::string("unknown element <") + tag + ">");
    }

    // Walks the children as alternating <key> and value elements, with key holding the name still
    // waiting for its value. Two keys in a row, a value without a key and a key left over at the
    // end are all errors.
    std::optional<PlistValue> readDictionary(const pugi::xml_node& node, int depth) {
        PlistValue::Dictionary dictionary;
        std::optional<std::string> key;
        for (const auto& child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::strcmp(child.name(), "key") == 0) {
                if (key) {
                    return fail("key \"" + *key + "\" has no value");
                }
                key = child.child_value();
                continue;
            }
            if (!key) {
                return fail(std::string("<") + child.name() + "> without a key");
            }
            auto value = read(child, depth + 1);
            if (!value) {
                return std::nullopt;
            }
            // Repeated keys are all kept, in order; find() returns the first.
            dictionary.emplace_back(std::move(*key), std::move(*value));
            // Moving the string out leaves the optional engaged, so without this reset the next
            // <key> would be reported as following a key with no value.
            key.reset();
        }
        if (key) {
            return fail("key \"" + *key + "\" has no value");
        }
        return PlistValue(std::move(dictionary));
    }
};

}  // namespace

std::optional<PlistValue> PlistValue::parseXml(std::string_view xml, const std::string& name) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default);
    if (!parsed) {
        log("Plist: " + name + " is not valid XML: " + parsed.description());
        return std::nullopt;
    }
    // A missing <plist> gives a null node with no children, which ends in the "no <plist> value"
    // branch below.
    const pugi::xml_node root = document.child("plist");
    pugi::xml_node value;
    for (const auto& child : root.children()) {
        if (child.type() == pugi::node_element) {
            if (value) {
                log("Plist: " + name + " has more than one root value");
                return std::nullopt;
            }
            value = child;
        }
    }
    if (!value) {
        log("Plist: " + name + " has no <plist> value");
        return std::nullopt;
    }
    Reader reader;
    auto result = reader.read(value, 1);
    if (!result) {
        log("Plist: " + name + ": " + reader.error);
    }
    return result;
}

// A real is not converted, not even 3.0; only a value read from <integer> or built from an int64
// answers here.
std::optional<std::int64_t> PlistValue::asInteger() const {
    if (const auto* number = std::get_if<std::int64_t>(&m_value)) {
        return *number;
    }
    return std::nullopt;
}

std::optional<double> PlistValue::asReal() const {
    if (const auto* number = std::get_if<double>(&m_value)) {
        return *number;
    }
    if (const auto* number = std::get_if<std::int64_t>(&m_value)) {
        // Integers beyond 2^53 in magnitude may be rounded, as a double cannot hold them all.
        return static_cast<double>(*number);
    }
    return std::nullopt;
}

std::optional<bool> PlistValue::asBoolean() const {
    if (const auto* flag = std::get_if<bool>(&m_value)) {
        return *flag;
    }
    return std::nullopt;
}

// A linear search, so its cost grows with the dictionary. The pointer refers into this value and
// must not outlive it or a change to it.
const PlistValue* PlistValue::find(std::string_view key) const {
    const auto* dictionary = asDictionary();
    if (!dictionary) {
        return nullptr;
    }
    for (const auto& [name, value] : *dictionary) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

}  // namespace engine
