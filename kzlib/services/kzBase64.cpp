/*
 * Converts between bytes and text by packing three bytes into a 24-bit group and cutting it into
 * four 6-bit values, or the reverse. ALPHABET maps values to characters and ValueOf maps them
 * back, so the two must change together.
 */
#include "kzlib/services/kzBase64.h"

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

}  // namespace

std::string kzBase64::Encode(const std::vector<uint8_t>& bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        const uint32_t group = (uint32_t(bytes[i]) << 16) | (left > 1 ? uint32_t(bytes[i + 1]) << 8 : 0) |
                               (left > 2 ? uint32_t(bytes[i + 2]) : 0);
        text += ALPHABET[(group >> 18) & 63];
        text += ALPHABET[(group >> 12) & 63];
        // With two bytes left, 0x4D and 0x61, the group is 0x4D6100 and the text "TWE=".
        text += left > 1 ? ALPHABET[(group >> 6) & 63] : '=';
        text += left > 2 ? ALPHABET[group & 63] : '=';
    }
    return text;
}

bool kzBase64::Decode(const std::string& text, std::vector<uint8_t>& out) {
    out.clear();
    // Empty text passes this test and decodes to no bytes, returning true.
    if (text.size() % 4 != 0) {
        return false;
    }
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const int padding = last ? (text[i + 3] == '=' ? 1 : 0) + (text[i + 2] == '=' ? 1 : 0) : 0;
        if (padding == 1 && text[i + 2] == '=') {
            out.clear();
            return false;
        }
        uint32_t group = 0;
        for (int k = 0; k < 4; ++k) {
            // Only counted padding reads as zero; a "=" anywhere else gets -1 from ValueOf and
            // fails the whole text.
            const int value = k >= 4 - padding ? 0 : ValueOf(text[i + k]);
            if (value < 0) {
                out.clear();
                return false;
            }
            group = (group << 6) | uint32_t(value);
        }
        out.push_back(uint8_t(group >> 16));
        if (padding < 2) {
            out.push_back(uint8_t(group >> 8));
        }
        if (padding < 1) {
            out.push_back(uint8_t(group));
        }
    }
    return true;
}
