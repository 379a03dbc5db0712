// A scripted player, who reaches a server the way the game does. Each step waits for its answer.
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

// Of "abc", the tests' default password.
constexpr const char* kDefaultDigest = "900150983CD24FB0D6963F7D28E17F72";

struct Player {
    std::string name;
    com_protocol::ClientLoginRsp login;
    com_protocol::ClientBuyuEnterTableRsp table;
    std::unique_ptr<WireClient> lobby;
    std::unique_ptr<WireClient> room;

    int verify(int roomIndex, const std::string& sessionKey);
    void sit(int roomIndex = 0);
    void reportSceneReady();
    com_protocol::ClientBuyuShootBulletRsp shoot(std::uint32_t rate = 1);
    com_protocol::ClientBuyuHitFishRsp hit(std::uint32_t bulletId, std::uint32_t fishId, std::uint32_t kind = 0);
    com_protocol::ClientBuyuHitFishRsp shootAt(std::uint32_t fishId, std::uint32_t kind = 0)
    {
        return hit(shoot().bullet_id(), fishId, kind);
    }
};

com_protocol::ClientBuyuShootBulletReq shotRequest(std::uint32_t rate);
com_protocol::ClientBuyuHitFishReq hitRequest(std::uint32_t bulletId, std::uint32_t fishId, std::uint32_t kind = 0);
com_protocol::ClientLoginRsp logIn(WireClient& lobby, const std::string& name,
                                   const std::string& digest = kDefaultDigest);

/// The account of that device, logged in.
Player arrive(Server& server, const std::string& device, const std::string& digest = kDefaultDigest);

} // namespace server
