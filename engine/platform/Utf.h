#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Strict conversions between UTF-8, UTF-16 and UTF-32. Invalid input (bad or overlong UTF-8
// sequences, unpaired surrogates, code points past U+10FFFF) gives nullopt; the caller decides
// what to report.
std::optional<std::u32string> utf8ToUtf32(std::string_view text);
std::optional<std::string> utf32ToUtf8(std::u32string_view text);
std::optional<std::u16string> utf8ToUtf16(std::string_view text);
std::optional<std::string> utf16ToUtf8(std::u16string_view text);
std::optional<std::u32string> utf16ToUtf32(std::u16string_view text);
std::optional<std::u16string> utf32ToUtf16(std::u32string_view text);

}  // namespace engine
