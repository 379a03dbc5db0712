// Counting and cutting UTF-8 text without splitting a character. Invalid text is borne: every byte that does not
// continue a character starts one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tools {

/// The number of characters.
std::size_t utf8Length(std::string_view text);

/// The first `count` characters.
std::string utf8Left(std::string_view text, std::size_t count);

/// As many whole characters as fit into `maxBytes`.
std::string utf8Truncate(std::string_view text, std::size_t maxBytes);

/// `length` bytes from byte `start`, and the rest of the last character. Empty when `start` is outside the text.
std::string Utf8_subStr(std::string_view text, int start, int length);

} // namespace tools
