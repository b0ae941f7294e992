#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// Decodes one zlib or gzip stream (the header tells which). Fails, after logging, on a damaged or
// truncated stream and on output that would grow past maxOutput bytes. Bytes after the end of the
// stream are ignored.
std::optional<std::vector<std::uint8_t>> inflateStream(std::span<const std::uint8_t> input, std::size_t maxOutput);

}  // namespace engine
