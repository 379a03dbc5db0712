// One connection to the customer service, owned by that connection. It carries XML texts in GB2312, each behind a
// little-endian length and a marker byte. A robot greets, echoes every line and answers the first.
#pragma once

#include "server/net/Peer.h"

namespace server {

class ServiceChat final : public Peer {
public:
    explicit ServiceChat(Writer write) : m_write(std::move(write)) {}

    std::optional<size_t> receive(std::string_view bytes) override;

private:
    void handle(std::string_view xml);
    void say(std::string_view sender, std::string_view escapedText);
    void send(std::string_view xml);

    Writer m_write;
    bool m_hasAdvised = false;
};

} // namespace server
