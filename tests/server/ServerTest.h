// The fixture of the server's tests: a server in a fresh folder on free ports, whose clock stands still and whose sea
// is empty, and players who reach it the way the game does. A test changes `rules` before it first touches the server.
#pragma once

#include "tests/server/Player.h"

namespace server {

class ServerTest : public testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    Server& server(); // starts it if need be
    void stopServer() { m_server.reset(); }

    Player inLobby(const std::string& device);
    Player atTable(const std::string& device, int roomIndex = 0);

    std::uint32_t spawn(const Player& player, std::uint32_t kind, Disguise disguise = Disguise::None);
    void edit(const Player& player, const std::function<void(Account&)>& change);
    std::uint64_t gold(const Player& player) { return server().account(player.name).gold(); }

    Settings settings;
    Rules rules;

private:
    std::optional<Server> m_server;
};

} // namespace server
