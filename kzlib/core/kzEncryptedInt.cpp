/*
 * Stores an int as the decimal text of its XOR with a constant; applying the same XOR again in Get
 * restores the value. Nothing is reported when the text does not parse: Get simply returns the
 * default.
 */
#include "kzlib/core/kzEncryptedInt.h"

#include <charconv>

#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzHiddenConstants.h"

namespace {

// The whole text as a decimal int (an optional minus and digits, in range), as Set writes it.
std::optional<int> parseDecimal(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    // The read must also stop at the very end, so "12x" is refused instead of passing as 12.
    if (text.empty() || read.ec != std::errc() || read.ptr != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

kzEncryptedInt::kzEncryptedInt(int defaultValue) : m_default(defaultValue) { Set(defaultValue); }

void kzEncryptedInt::Set(int value) {
    m_text = kzGenerics::to_string(value ^ kzHiddenConstants::ENCRYPTED_INT_MIX);
}

int kzEncryptedInt::Get() const {
    const std::optional<int> mixed = m_text ? parseDecimal(*m_text) : std::nullopt;
    return mixed ? *mixed ^ kzHiddenConstants::ENCRYPTED_INT_MIX : m_default;
}

void kzEncryptedInt::Serialize(Json::Value& value) const { value = Json::Value(m_text.value_or(std::string())); }

void kzEncryptedInt::Unserialize(const Json::Value& value) {
    m_text.reset();
    const std::string text = value.isConvertibleTo(Json::stringValue) ? value.asString() : std::string();
    // Only empty text is replaced here; unreadable text is stored as it came, and Get falls back
    // on each read.
    if (text.empty()) {
        Set(m_default);
    } else {
        m_text = text;
    }
}

void kzEncryptedInt::_Clear() { m_text.reset(); }
