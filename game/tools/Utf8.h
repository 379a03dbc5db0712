// Cutting UTF-8 text by bytes without splitting a character. To count by characters, see engine/base/Utf8.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tools {

/// As many whole characters as fit into `maxBytes`.
std::string utf8Truncate(std::string_view text, std::size_t maxBytes);

/// `length` bytes from byte `start`, and the rest of the last character. Empty when `start` is outside the text.
std::string Utf8_subStr(std::string_view text, int start, int length);

} // namespace tools
