// What the server accepts as a name or a short text from a client.
#pragma once

#include <algorithm>
#include <google/protobuf/stubs/common.h>
#include <string>

namespace server {

// Valid UTF-8 without control characters, of at most that many bytes.
inline bool isPlainText(const std::string& text, size_t maxSize)
{
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    return text.size() <= maxSize && std::none_of(text.begin(), text.end(), isControl) &&
           google::protobuf::internal::IsStructurallyValidUTF8(text);
}

inline bool isValidName(const std::string& name)
{
    return !name.empty() && isPlainText(name, 32);
}

// Clients let the player type 18 characters, each of up to four bytes.
inline bool isValidNickname(const std::string& name)
{
    return !name.empty() && isPlainText(name, 18 * 4);
}

} // namespace server
