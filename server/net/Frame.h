// The frames of the lobby and room sessions and of the UDP query: a 24-byte big-endian header before a message body,
// or an 8-byte control frame for the keep-alive.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

struct Frame {
    enum class Kind { Incomplete, Broken, Control, Data };

    Kind kind = Kind::Incomplete;
    size_t size = 0;
    std::uint16_t id = 0;
    std::string_view body; // points into the bytes that were read

    // The frame at the start of `bytes`.
    static Frame read(std::string_view bytes);

    static std::string data(std::uint16_t id, std::string_view body);
    static std::string keepAliveAnswer();
};

} // namespace server
