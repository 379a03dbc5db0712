/*
 * Goes into a running server through its sockets as a client would, from directory to lobby to
 * room, and checks which passwords, session keys and start conditions are accepted. Players come
 * from inLobby and atTable, while server().account and edit reach past the protocol to the
 * accounts themselves. Some tests stop the server and let the next server() call start another on
 * the same folder, so what they compare afterwards has been through storage.
 */
#include "protoc/CLIENT_GET_LOGIN_LIST.pb.h"
#include "protoc/CLIENT_VERSION_MANAGER.pb.h"
#include "protoc/LOGINSRV_LOGIN_REWARD.pb.h"
#include "protoc/login_client.pb.h"
#include "tests/server/ServerTest.h"
#include "tests/support/Disk.h"

#include <gmock/gmock.h>

#include <fstream>

namespace server {

using namespace com_protocol;

namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

using Login = ServerTest;

// Leaves the connection open, so the caller can log in on it next. The nickname is fixed and not
// ASCII, and the restart test reads it back to see that its bytes survive storage.
int registerUser(WireClient& lobby, const std::string& name, const std::string& digest)
{
    RegisterUserReq request;
    request.set_username(name);
    request.set_passwd(digest);
    request.set_nickname("渔夫");
    return lobby.ask<RegisterUserRsp>(lobby_msg::RegisterReq, request).result();
}

TEST_F(Login, LeadsFromTheDirectoryToARoomThatANewPlayerCanAfford)
{
    WireClient directory(server().ports().directory, WireClient::Transport::Udp);
    const auto entry = directory.ask<ClientGetLoginListRsp>(directory_msg::LoginListReq).login_info_list(0);
    EXPECT_EQ(entry.ip(), 0x0100007Fu);
    EXPECT_EQ(entry.service_id(), settings.serverId);

    // Asked on the port that the directory gave, so a wrong entry fails here. A client at 0.9 is
    // told the version that the fixture put into the settings.
    ClientCheckVersionReq version;
    version.set_cur_version("0.9");
    version.set_device_type(1);
    version.set_platform_type(2);
    EXPECT_EQ(WireClient(entry.port()).ask<ClientCheckVersionRsp>(lobby_msg::VersionCheckReq, version).new_version(),
              "1.0");

    Player player = inLobby("phone");
    EXPECT_EQ(player.login.detail_info().dynamic_info().game_gold(), rules.startGold);
    EXPECT_EQ(player.login.detail_info().prop_items_size(), 7);
    ASSERT_EQ(player.login.hall_info().rooms_size(), 4);
    // The starting gold is too little for room 1 but enough for room 0. verify opens a new
    // connection each time, so the refusal does not spoil the second try.
    EXPECT_EQ(player.verify(1, player.login.session_key()), result::NotEnoughGold);
    EXPECT_EQ(player.verify(0, player.login.session_key()), result::Ok);
    EXPECT_NE(inLobby("tablet").name, player.name);
}

TEST_F(Login, RefusesWrongPasswordsAndSessionKeys)
{
    Player player = inLobby("phone");
    WireClient stranger(server().ports().login);
    EXPECT_EQ(logIn(stranger, player.name, "0123").result(), result::WrongPassword);
    // An unknown name gets the same code as a wrong password, so the answer does not tell whether
    // the account exists.
    EXPECT_EQ(logIn(stranger, "nobody").result(), result::WrongPassword);
    EXPECT_EQ(logIn(stranger, "robot1", "").result(), result::WrongPassword);
    // Sent without ask, which would wait for an answer. A connection whose logins were refused
    // gets none.
    stranger.send(lobby_msg::SigninListReq);
    EXPECT_EQ(stranger.takeCount(lobby_msg::SigninListRsp), 0u);

    // The key belongs to a live session, but to another account's, so a key counts only together
    // with its name.
    EXPECT_EQ(player.verify(0, inLobby("tablet").login.session_key()), result::SessionExpired);
    player.lobby->send(lobby_msg::LogoutNotify);
    // The logout has no answer to wait for, and verify uses another connection. Without settling,
    // the room could be asked before the lobby has handled the logout.
    player.lobby->settle();
    for (const std::string& key : {player.login.session_key(), ""s})
        EXPECT_EQ(player.verify(0, key), result::SessionExpired);
}

TEST_F(Login, ASecondLoginPutsTheFirstOutOfLobbyAndTable)
{
    Player first = atTable("phone");
    const Player neighbour = atTable("tablet");
    // The same device leads to the same account, which makes this the second login. Keeping the
    // player in a variable keeps its connection open during the checks.
    const Player second = inLobby("phone");
    EXPECT_EQ(first.lobby->takeCount(lobby_msg::RepeatLoginNotify), 1u);
    EXPECT_EQ(first.room->takeCount(room_msg::RoomClosedNotify), 1u);
    EXPECT_EQ(neighbour.room->takeCount(room_msg::QuitNotify), 1u);
    // Must come after the room checks, because verify replaces first.room and the notices waiting
    // there would go with it. The account is online again by now, but under a new key.
    EXPECT_EQ(first.verify(0, first.login.session_key()), result::SessionExpired);

    // The same session logging in again is no second login.
    EXPECT_EQ(logIn(*neighbour.lobby, neighbour.name).result(), result::Ok);
    EXPECT_EQ(neighbour.lobby->takeCount(lobby_msg::RepeatLoginNotify), 0u);
    EXPECT_EQ(neighbour.room->takeCount(room_msg::RoomClosedNotify), 0u);
}

TEST_F(Login, WhatAFullDiskRefusedIsSavedOnceThereIsRoom)
{
    Player player = atTable("phone");
    {
        // The disk is full only inside this block, so the save in it is refused and a later one
        // has to write the three-fold shot.
        const test::FullDisk full;
        player.shoot(3);
        server().call([](World& world) { world.books().save(); });
    }
    // Taken from the server that is still running. The comparison below starts a new one, which
    // knows only what was stored.
    const Account before = server().account(player.name);
    stopServer();
    EXPECT_TRUE(server().account(player.name) == before);
}

TEST_F(Login, AccountsSurviveARestartWithoutTheirPasswords)
{
    // Quotes and a comment mark would break an SQL statement put together as plain text.
    const std::string oddName = "a\"b'; --";
    Player player = atTable("phone");
    player.shoot(3);
    const Account before = server().account(player.name);

    WireClient lobby(server().ports().login);
    EXPECT_EQ(registerUser(lobby, oddName, "FIRST-DIGEST"), result::Ok);
    EXPECT_EQ(registerUser(lobby, oddName, "OTHER"), result::NameTaken);
    // Among these are a name of 33 characters, one with a zero byte inside, which the s suffix
    // preserves, and one that is not valid UTF-8.
    for (const std::string& name : {""s, std::string(33, 'x'), "a\0b"s, "\xFF"s})
        EXPECT_EQ(registerUser(lobby, name, "OTHER"), result::InvalidName);
    // The password change names no account, so this login is what ties the connection to one.
    logIn(lobby, oddName, "FIRST-DIGEST");
    ClientModifyPasswordReq change;
    change.set_new_passwd("SECOND-DIGEST");
    // The wrong old password goes first: had it changed anything, the right one would fail after
    // it. The leading std::pair fixes the element type for the braces that follow.
    for (const auto& [old, code] : {std::pair("OTHER", result::WrongOldPassword), {"FIRST-DIGEST", result::Ok}}) {
        change.set_old_passwd(old);
        EXPECT_EQ(lobby.ask<ClientModifyPasswordRsp>(lobby_msg::ModifyPasswordReq, change).result(), code);
    }

    settings.ports = server().ports(); // taken again at once, though connections were open
    stopServer();
    std::ostringstream stored;
    // Reads the whole database as bytes. Finding the player's name shows that the accounts are in
    // it, which gives the absence of the digests its meaning; "-DIGEST" covers both the first and
    // the second password.
    stored << std::ifstream(settings.dataFolder / "server.sqlite").rdbuf();
    EXPECT_THAT(stored.str(),
                testing::AllOf(HasSubstr(player.name), Not(HasSubstr("-DIGEST")), Not(HasSubstr(kDefaultDigest))));

    // One shot at rate 3 cost 3 * 10 = 30 gold before the restart.
    EXPECT_EQ(inLobby("phone").login.detail_info().dynamic_info().game_gold(), rules.startGold - 30);
    EXPECT_TRUE(server().account(player.name) == before);
    WireClient again(server().ports().login);
    EXPECT_EQ(logIn(again, oddName, "FIRST-DIGEST").result(), result::WrongPassword);
    EXPECT_EQ(logIn(again, oddName, "SECOND-DIGEST").detail_info().static_info().nickname(), "渔夫");
}

TEST_F(Login, SigningInPaysOnceADayAndAMissedDayStartsOver)
{
    const Player player = inLobby("phone");
    ClientReceiveLoginRewardReq request;
    // Stays 7 throughout, while the rewards below follow days 0, 1, 2 and 0, so the day that the
    // client sends does not choose the reward.
    request.set_the_day(7);
    const auto signIn = [&] { return player.lobby->ask<ClientReceiveLoginRewardRsp>(lobby_msg::SigninReq, request); };
    const auto statusOfToday = [&] {
        const auto list = player.lobby->ask<ClientGetLoginRewardListRsp>(lobby_msg::SigninListReq);
        // The list's day counts from 1 and its items from 0.
        return list.reward_item(list.day() - 1).status();
    };

    std::uint64_t expected = rules.startGold;
    // Each pair holds the days since the last sign-in and the reward expected. One day later moves
    // on from 0 to 1 to 2; two days later means that a day was missed, and it is 0 again.
    for (const auto& [daysLater, dayIndex] : {std::pair(0, 0), {1, 1}, {1, 2}, {2, 0}}) {
        // Moves the last sign-in back instead of the clock forward, which looks the same to the
        // server.
        edit(player, [days = daysLater](Account& account) { account.lastSigninDay -= days; });
        EXPECT_EQ(statusOfToday(), 1);
        EXPECT_EQ(signIn().gold(), rules.signinGold[dayIndex]);
        EXPECT_EQ(statusOfToday(), 2);
        EXPECT_EQ(signIn().result(), result::NothingToClaim);
        // Two claims were made in this round, but the gold may grow by one reward only.
        EXPECT_EQ(gold(player), expected += rules.signinGold[dayIndex]);
    }
}

using Sockets = ServerTest;

TEST_F(Sockets, ABrokenFrameClosesThatConnectionOnly)
{
    const Player player = inLobby("phone");
    for (const std::string& bytes : {"\0\0\0\x10\0\x02\0\0"s, "\xFF\xFF\xFF\xFF\0\x02\0\0"s, "GET / HTTP/1.1\r\n"s}) {
        // A fresh connection for each, since the server closes it. The player's own was open all
        // along and is not affected.
        WireClient hostile(server().ports().login);
        hostile.sendBytes(bytes);
        EXPECT_TRUE(hostile.isClosedByServer());
    }

    // Neither an unknown id nor a body that does not parse is a broken frame; nor is a frame that comes in pieces.
    const std::string request = WireClient::frame(lobby_msg::RoomListReq);
    player.lobby->sendBytes(WireClient::frame(999) + WireClient::frame(lobby_msg::LoginReq, "\xFF") +
                            request.substr(0, 10));
    // The login takes full round trips while the other connection holds ten bytes of a request, so
    // a partial frame must not hold up anyone else.
    inLobby("tablet");
    player.lobby->sendBytes(request.substr(10));
    EXPECT_EQ(player.lobby->await<ClientGetHallRsp>(lobby_msg::RoomListRsp).hall_info().rooms_size(), 4);
}

TEST_F(Sockets, TheCustomerServiceAnswersPings)
{
    // The s suffix keeps the zero bytes, at which a plain C string would end.
    const std::string ping = "\x17\0\0\0\x01<body name=\"PingData\"/>"s;
    WireClient service(server().ports().service);
    service.sendBytes(ping);
    EXPECT_EQ(service.receiveBytes(ping.size()), ping);
}

TEST_F(Sockets, AStartThatCannotSucceedSaysWhy)
{
    const auto failsWith = [](const std::string& text) { return ThrowsMessage<std::runtime_error>(HasSubstr(text)); };
    // Reads settings by reference, so each call tries them as they are by then.
    const auto start = [&] { Server{settings, rules}; };
    EXPECT_THAT([] { Settings::load("/nowhere", "/nowhere"); }, failsWith("/nowhere/config/config.xml"));

    // The fixture's server is holding this port, so a second one cannot bind it.
    settings.ports.login = server().ports().login;
    EXPECT_THAT(start, failsWith("port " + std::to_string(settings.ports.login)));

    // Frees the port again, so that the failures below come from the database file alone.
    stopServer();
    {
        const test::ReadOnlyFolder readOnly(settings.dataFolder);
        EXPECT_THAT(start, failsWith("server.sqlite"));
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next start.
    std::ofstream(settings.dataFolder / "server.sqlite") << "not a database, but somebody's file";
    EXPECT_THAT(start, failsWith("server.sqlite"));
}

} // namespace
} // namespace server
