#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/resources/Image.h"

namespace testsupport {

// Reads back the JPEG screenshots the program writes. The engine decodes PNG only, so the
// tests that check a JPEG's pixels decode it here, and only files the tests wrote themselves.
std::optional<engine::Image> decodeOwnJpeg(std::span<const std::uint8_t> bytes);

}  // namespace testsupport
