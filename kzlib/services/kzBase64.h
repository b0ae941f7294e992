#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Standard Base64: A-Z, a-z, 0-9, "+", "/", "=" padding, no line breaks.
class kzBase64 {
public:
    static std::string Encode(const std::vector<uint8_t>& bytes);
    // False, with out emptied, for anything but whole padded groups of the alphabet: a text
    // from outside must not be half decoded.
    static bool Decode(const std::string& text, std::vector<uint8_t>& out);
};
