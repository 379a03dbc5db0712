#pragma once

#include <string>
#include <string_view>

// UTF-8 that may be broken: a byte that starts no valid character counts as one character, U+FFFD.
namespace engine::utf8 {

/// Decodes the character at `position`, which must be inside the text, and moves past it.
char32_t next(std::string_view text, std::size_t& position);
std::size_t length(std::string_view text);
/// The first `characters` characters.
std::string_view prefix(std::string_view text, std::size_t characters);
/// Removes the last character, if there is one.
void popBack(std::string& text);

} // namespace engine::utf8
