// One lobby or room session of a game client, owned by its connection. It hands each request to the handler table and
// sends the answers. It has an account from a successful login or room verification until it is dismissed.
#pragma once

#include "protoc/MessageIds.h"
#include "server/net/Peer.h"

#include <cstdint>

namespace google::protobuf {
class MessageLite;
}

namespace server {

class World;
struct Account;
struct RoomRule;

using Message = google::protobuf::MessageLite;

enum class Service { Lobby, Room };

// The two ids of a message that travels on both sessions.
struct SharedId {
    lobby_msg::Id lobby;
    room_msg::Id room;
};

class Client final : public Peer {
public:
    // A client without a room is one of the lobby.
    Client(World& world, Writer write, const RoomRule* room) : m_world(world), m_write(std::move(write)), m_room(room)
    {}
    ~Client() override;

    World& world() const { return m_world; }
    Service service() const { return m_room ? Service::Room : Service::Lobby; }
    const RoomRule& room() const { return *m_room; }
    bool isLoggedIn() const { return m_account; }
    Account& account() const { return *m_account; }

    void send(std::uint16_t id);
    void send(std::uint16_t id, const Message& message);
    void send(SharedId id, const Message& message);

    // Answers the request being handled, under the id that follows the request's own.
    void reply(const Message& message) { send(m_requestId + 1, message); }

    // Answers with a message that needs no more than its result.
    template <typename Answer>
    void replyResult(int result)
    {
        Answer answer;
        answer.set_result(result);
        reply(answer);
    }

    std::optional<size_t> receive(std::string_view bytes) override;

private:
    friend class World; // which admits and dismisses

    World& m_world;
    Writer m_write;
    const RoomRule* m_room;
    Account* m_account = nullptr;
    std::uint16_t m_requestId = 0;
};

} // namespace server
