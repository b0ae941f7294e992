#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The 64-bit hash of a byte string that the phone build's standard library gives
// std::hash<std::string> (CityHash64 in its original form). Texts seed random generators with
// it, so the same text must give the same number on every platform.
class kzStringHash {
public:
    static uint64_t Hash64(std::string_view text);
};
