// The protocol side of one accepted TCP connection. The connection owns its Peer and destroys it on closing, never
// during one of the Peer's own calls.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace server {

class Peer {
public:
    using Writer = std::function<void(std::string_view)>;

    virtual ~Peer() = default;

    // Handles the frame at the start of `bytes` and returns its size: 0 while it is incomplete, nothing when it is
    // broken, which closes the connection.
    virtual std::optional<size_t> receive(std::string_view bytes) = 0;
};

} // namespace server
