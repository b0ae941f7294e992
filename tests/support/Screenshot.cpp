/*
 * Loads a file's bytes whole and hands them to the engine's decoder; an unopened file gives it no
 * bytes.
 */
#include "tests/support/Screenshot.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace testsupport {

std::optional<engine::Image> readPng(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return engine::Image::decode(bytes, path);
}

}  // namespace testsupport
