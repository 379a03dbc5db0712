/*
 * Cuts UTF-8 text at a byte limit and then moves the end to a character boundary: utf8Truncate
 * moves it back, Utf8_subStr forward.
 */
#include "game/tools/Utf8.h"

#include <algorithm>

namespace tools {

namespace {

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool isAscii(char byte)
{
    return static_cast<unsigned char>(byte) < 0x80;
}

} // namespace

std::string utf8Truncate(std::string_view text, std::size_t maxBytes)
{
    std::size_t end = std::min(maxBytes, text.size());
    // With "aé" (3 bytes) and a limit of 2, byte 2 is a continuation, so the end drops to 1 and
    // "a" remains.
    while (end > 0 && end < text.size() && isContinuation(text[end]))
        --end;
    return std::string(text.substr(0, end));
}

std::string Utf8_subStr(std::string_view text, int start, int length)
{
    const auto begin = static_cast<std::size_t>(start);
    if (start < 0 || length <= 0 || begin >= text.size())
        return {};
    std::size_t end = std::min(begin + static_cast<std::size_t>(length), text.size());
    // With "aé", start 0 and length 2, the end moves on to 3 and the whole "é" is kept. The start
    // is not adjusted.
    if (!isAscii(text[end - 1])) {
        while (end < text.size() && isContinuation(text[end]))
            ++end;
    }
    return std::string(text.substr(begin, end - begin));
}

} // namespace tools
