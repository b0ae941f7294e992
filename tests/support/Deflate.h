#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Deflates text at the best compression; windowBits 15 writes a zlib wrapper, 15 + 16 a gzip one.
std::vector<std::uint8_t> deflateText(const std::string& text, int windowBits);

}  // namespace testsupport
