// Every message that a server may send, as protoc/MessageIds.h lists them, and how a script spells their bodies.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace fuzz {

struct ServerMessage {
    std::string channel; ///< "lobby", "room" or "directory"
    std::string name;
    std::uint16_t id;
    const google::protobuf::Message* prototype; ///< null when it has no body

    /// The body with the fields of a text such as `result: 0 gold: 5`. Required fields that it leaves out are zero or
    /// empty. Null when there is no body or the text does not fit it.
    std::unique_ptr<google::protobuf::Message> parse(const std::string& fields) const;
};

/// In the order of the header, where related messages are neighbours.
const std::vector<ServerMessage>& serverMessages();
/// Null when there is none of that name.
const ServerMessage* findServerMessage(std::string_view channel, std::string_view name);

} // namespace fuzz
