/*
 * Tests friendship, private chat and gold gifts through real client connections to a server.
 * Players are placed in the lobby or at a table, requests are sent as a client would send them,
 * and the results are checked in replies, notices and stored accounts.
 */
#include "protoc/CLIENT_CHAT.pb.h"
#include "protoc/CLIENT_FRIEND_MANAGER.pb.h"
#include "protoc/LOGINSRV_CLIENT_FRIEND.pb.h"
#include "tests/server/ServerTest.h"

namespace server {

using namespace com_protocol;

namespace {

using FriendsTest = ServerTest;

// The receiver is given by name because a gift may go to a player who is not logged in.
int giveGold(const Player& giver, const std::string& receiver)
{
    ClientFriendDonateGoldReq request;
    request.set_friend_username(receiver);
    return giver.lobby->ask<ClientFriendDonateGoldRsp>(lobby_msg::DonateGoldReq, request).result();
}

TEST_F(FriendsTest, NobodyBefriendsOrReachesAPlayerWhoDidNotAsk)
{
    const Player ann = atTable("ann");
    const Player bob = atTable("bob");

    // Bob claims that Ann answered a friend request which she was never sent. The refusals below
    // show that the claim had no effect.
    ClientAddFriendRetransRsp forged;
    forged.set_src_username(ann.name);
    forged.set_is_add(1);
    bob.room->send(room_msg::AddFriendRelayRsp, forged);
    ClientPrivateChatReq line;
    line.set_dst_username(ann.name);
    line.set_chat_content("psst");

    EXPECT_EQ(bob.room->ask<ClientPrivateChatRsp>(room_msg::PrivateChatReq, line).result(), result::NotAFriend);
    EXPECT_EQ(giveGold(bob, ann.name), result::NotAFriend);
    EXPECT_EQ(ann.room->takeCount(room_msg::PrivateChatNotify), 0u);
    EXPECT_TRUE(server().account(ann.name).friends.empty());
}

TEST_F(FriendsTest, AGiftIsGivenOnceADayAndWaitsForItsReceiverAcrossARestart)
{
    const std::string bobsName = inLobby("bob").name;
    stopServer();
    const Player ann = inLobby("ann");
    // The friendship is entered on Ann's side alone, which is enough for her to give.
    edit(ann, [&](Account& account) { account.friends = {bobsName}; });

    EXPECT_EQ(giveGold(ann, bobsName), result::Ok);
    EXPECT_EQ(giveGold(ann, bobsName), result::AlreadyGiven);
    const auto states = ann.lobby->ask<ClientGetFriendDynamicDataRsp>(lobby_msg::FriendStatesReq);
    ASSERT_EQ(states.friends_size(), 1);
    EXPECT_EQ(states.friends(0).status(), 0);
    EXPECT_EQ(states.friends(0).flag(), 1);

    // The undelivered gift must outlast this stop.
    stopServer();
    const Player bob = inLobby("bob");
    // The client adds the gift to the gold that its login named.
    EXPECT_EQ(bob.login.detail_info().dynamic_info().game_gold(), rules.startGold);
    bob.lobby->send(lobby_msg::FriendStatesReq);
    // Asking twice shows that the gift is handed over once: one notice, and giftGold added a
    // single time.
    bob.lobby->send(lobby_msg::FriendStatesReq);
    EXPECT_EQ(bob.lobby->takeCount(lobby_msg::DonateGoldNotify), 1u);
    EXPECT_EQ(gold(bob), rules.startGold + rules.giftGold);
}

} // namespace
} // namespace server
