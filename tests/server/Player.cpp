/*
 * Carries out a player's steps as requests over two connections, one to the lobby and one to a
 * room. arrive fills in name and login, verify needs both to open the room connection, and the
 * table requests go through that connection. The free functions build messages that tests also
 * hand straight to a table or wrap for a robot.
 */
#include "tests/server/Player.h"

#include "protoc/BUSINESS_REGISTER_USER.pb.h"
#include "protoc/CLIENT_BUYU_TASK.pb.h"
#include "protoc/CLIENT_ENTER_ROOM_VERIFY.pb.h"

namespace server {

using namespace com_protocol;

ClientBuyuShootBulletReq shotRequest(std::uint32_t rate)
{
    ClientBuyuShootBulletReq request;
    request.set_shoot_angle(-45);
    request.set_bullet_rate(rate);
    return request;
}

// The id and kind lists run in parallel, here with one entry each.
ClientBuyuHitFishReq hitRequest(std::uint32_t bulletId, std::uint32_t fishId, std::uint32_t kind)
{
    ClientBuyuHitFishReq request;
    request.set_bullet_id(bulletId);
    request.add_fish_id_list(fishId);
    request.add_fish_kind_list(kind);
    return request;
}

ClientLoginRsp logIn(WireClient& lobby, const std::string& name, const std::string& digest)
{
    ClientLoginReq request;
    request.set_username(name);
    request.set_passwd(digest);
    request.set_version("1.0");
    request.set_device(1);
    request.set_platform_type(2);
    return lobby.ask<ClientLoginRsp>(lobby_msg::LoginReq, request);
}

// Needs the room list from a login. A new connection replaces the former one, even if the server
// then refuses the key.
int Player::verify(int roomIndex, const std::string& sessionKey)
{
    room = std::make_unique<WireClient>(login.hall_info().rooms(roomIndex).port());
    ClientEnterRoomVerifyReq request;
    request.set_username(name);
    request.set_session_key(sessionKey);
    return room->ask<ClientEnterRoomVerifyRsp>(room_msg::VerifyReq, request).result();
}

// A failed ASSERT leaves only this function, so the caller goes on with an empty table answer.
void Player::sit(int roomIndex)
{
    ASSERT_EQ(verify(roomIndex, login.session_key()), result::Ok);
    ClientBuyuEnterTableReq request;
    request.set_table_id(0);
    request.set_seat_id(0);
    request.set_is_auto_alocc(1);
    table = room->ask<ClientBuyuEnterTableRsp>(room_msg::EnterTableReq, request);
}

// Fish are announced to the player only after this; waiting for the answer ensures that the server
// has noted it.
void Player::reportSceneReady()
{
    ViewTaskStatusReq request;
    request.set_flag(2);
    room->ask<UpdateTaskProgressNotify>(room_msg::TaskStatusReq, request);
}

ClientBuyuShootBulletRsp Player::shoot(std::uint32_t rate)
{
    return room->ask<ClientBuyuShootBulletRsp>(room_msg::ShootBulletReq, shotRequest(rate));
}

ClientBuyuHitFishRsp Player::hit(std::uint32_t bulletId, std::uint32_t fishId, std::uint32_t kind)
{
    return room->ask<ClientBuyuHitFishRsp>(room_msg::HitFishReq, hitRequest(bulletId, fishId, kind));
}

Player arrive(Server& server, const std::string& device, const std::string& digest)
{
    // room stays null until verify, so shooting before that would dereference null.
    Player player{.lobby = std::make_unique<WireClient>(server.ports().login)};
    GetUsernameByIMEIReq request;
    request.set_imei(device);
    request.set_os_type(1);
    player.name = player.lobby->ask<GetUsernameByIMEIRsp>(lobby_msg::DeviceUsernameReq, request).username();
    player.login = logIn(*player.lobby, player.name, digest);
    EXPECT_EQ(player.login.result(), result::Ok);
    return player;
}

} // namespace server
