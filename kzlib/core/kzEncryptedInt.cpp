#include "kzlib/core/kzEncryptedInt.h"

#include <cctype>
#include <climits>
#include <cstdint>

#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzHiddenConstants.h"

namespace {

// atoi's reading (blanks, a sign, digits, nothing else), saturated at the int range instead of
// overflowing.
int parseDecimal(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > static_cast<int64_t>(INT_MAX) + 1) {
            magnitude = static_cast<int64_t>(INT_MAX) + 1;
        }
    }
    const int64_t value = negative ? -magnitude : magnitude;
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

}  // namespace

kzEncryptedInt::kzEncryptedInt() { Set(0); }

void kzEncryptedInt::Set(int value) {
    m_text = kzGenerics::to_string(value ^ kzHiddenConstants::ENCRYPTED_INT_MIX);
}

int kzEncryptedInt::Get() const {
    if (!m_text) {
        return 0;
    }
    return parseDecimal(*m_text) ^ kzHiddenConstants::ENCRYPTED_INT_MIX;
}

void kzEncryptedInt::Serialize(Json::Value& value) const { value = Json::Value(m_text.value_or(std::string())); }

void kzEncryptedInt::Unserialize(const Json::Value& value) {
    m_text.reset();
    const std::string text = value.isConvertibleTo(Json::stringValue) ? value.asString() : std::string();
    if (text.empty()) {
        Set(0);
    } else {
        m_text = text;
    }
}

void kzEncryptedInt::_Clear() { m_text.reset(); }
