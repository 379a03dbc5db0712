// The fixture of the server's tests: a server in a fresh folder on free ports, whose clock stands still and whose sea
// is empty, and players who reach it the way the game does. A test changes `rules` before it first touches the server.
#pragma once

#include "protoc/CLIENT_BUYU_ENTER_TABLE.pb.h"
#include "protoc/CLIENT_BUYU_HIT_FISH.pb.h"
#include "protoc/CLIENT_BUYU_SHOOT_BULLET.pb.h"
#include "protoc/LOGINSRV_LOGIN.pb.h"
#include "server/Results.h"
#include "server/Server.h"
#include "server/World.h"
#include "server/table/Table.h"
#include "tests/server/WireClient.h"

#include <gtest/gtest.h>

namespace server {

using namespace com_protocol;

// Of "abc", the tests' default password.
constexpr const char* kDefaultDigest = "900150983CD24FB0D6963F7D28E17F72";

struct Player {
    std::string name;
    ClientLoginRsp login;
    ClientBuyuEnterTableRsp table;
    std::unique_ptr<WireClient> lobby;
    std::unique_ptr<WireClient> room;

    int verify(int roomIndex, const std::string& sessionKey);
    void sit(int roomIndex = 0);
    void reportSceneReady();
    ClientBuyuShootBulletRsp shoot(std::uint32_t rate = 1);
    ClientBuyuHitFishRsp hit(std::uint32_t bulletId, std::uint32_t fishId, std::uint32_t kind = 0);
    ClientBuyuHitFishRsp shootAt(std::uint32_t fishId, std::uint32_t kind = 0)
    {
        return hit(shoot().bullet_id(), fishId, kind);
    }
};

ClientBuyuShootBulletReq shotRequest(std::uint32_t rate);
ClientBuyuHitFishReq hitRequest(std::uint32_t bulletId, std::uint32_t fishId, std::uint32_t kind = 0);
ClientLoginRsp logIn(WireClient& lobby, const std::string& name, const std::string& digest = kDefaultDigest);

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
