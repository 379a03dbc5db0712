/*
 * Steps through text one character at a time. Counting, cutting and removing all go through
 * `next`, so they agree on where characters end, even in broken text.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace engine::utf8 {

char32_t next(std::string_view text, std::size_t& position)
{
    constexpr char32_t kBroken = 0xFFFD;
    // Indexed by byte count: the smallest character that needs so many bytes. C0 80 decodes to 0,
    // below 0x80, so it is broken.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text[position++]);
    const int bytes = std::countl_one(lead);
    if (bytes == 0)
        return lead;
    if (bytes == 1 || bytes > 4 || position + bytes - 1 > text.size())
        return kBroken;

    // Keeps the lead's payload: for three bytes the mask is 0x0F, and E2 82 AC gives 0x20AC.
    char32_t character = lead & (0x7F >> bytes);
    for (const unsigned char byte : text.substr(position, bytes - 1)) {
        if (std::countl_one(byte) != 1)
            return kBroken;
        character = character << 6 | (byte & 0x3F);
    }
    if (character < kSmallest[bytes] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return kBroken;
    // Reached by valid characters alone; a broken one has used up just its lead byte.
    position += bytes - 1;
    return character;
}

std::size_t length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count)
        next(text, position);
    return count;
}

std::string_view prefix(std::string_view text, std::size_t characters)
{
    std::size_t position = 0;
    for (; characters > 0 && position < text.size(); --characters)
        next(text, position);
    return text.substr(0, position);
}

void popBack(std::string& text)
{
    if (!text.empty())
        text.resize(prefix(text, length(text) - 1).size());
}

} // namespace engine::utf8
