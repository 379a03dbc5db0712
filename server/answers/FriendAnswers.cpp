// Friendships, which are made at a table and always hold both ways, and the daily gift of gold between friends. The
// gift costs its giver nothing, and waits until its receiver's client can show it.

#include "protoc/CLIENT_FRIEND_MANAGER.pb.h"
#include "protoc/LOGINSRV_CLIENT_FRIEND.pb.h"
#include "server/Results.h"
#include "server/World.h"
#include "server/answers/Answers.h"
#include "server/table/Table.h"

namespace server {
namespace {

using namespace com_protocol;

// A request to be friends is announced at the table and noted in the asked account, and the answer
// uses that note up. A robot agrees at once. Both accounts are changed together, on making and on
// ending a friendship, which keeps the friend lists mirrored. Gifts go through a waiting list in
// the receiver's account and are turned into gold only by deliverGifts, which is called when a
// session is likely to show them.
enum Whereabouts { Offline = 0, InLobby = 1, InGame = 2 };
constexpr int kAgree = 1;

// The lobby and the table each keep their own list of friends.
void tellBothSessions(World& world, const std::string& username, SharedId id, const Message& message)
{
    // Either session may be missing, and a player with neither is simply not told; the accounts
    // hold the truth.
    const Presence presence = world.presence(username);
    for (Client* client : {presence.lobby, presence.room})
        if (client)
            client->send(id, message);
}

// Only whom is told, and about is the other party the message describes, so a change on both sides
// takes two calls with the roles swapped.
void tellOutcome(World& world, const Account& whom, const Account& about, result::Code outcome)
{
    ClientAddFriendRsp answer;
    answer.set_result(outcome);
    answer.set_dst_username(about.username);
    answer.set_dst_nickname(about.nickname);
    answer.set_dst_portrait_id(about.portrait);
    tellBothSessions(world, whom.username, {lobby_msg::AddFriendRsp, room_msg::AddFriendRsp}, answer);
}

void befriend(World& world, Account& one, Account& other)
{
    one.friends.insert(other.username);
    other.friends.insert(one.username);
    // Both directions are cleared, since each may have asked the other. A request left behind
    // could be answered after the friendship has ended and revive it.
    one.friendRequests.erase(other.username);
    other.friendRequests.erase(one.username);
    tellOutcome(world, one, other, result::Ok);
    tellOutcome(world, other, one, result::Ok);
}

void askToBeFriends(Client& client, const ClientAddFriendReq& request)
{
    World& world = client.world();
    Account& asker = client.account();
    Account* asked = world.books().find(request.dst_username());
    Table* table = world.tableOf(asker.username);
    // Both must sit at the same table, and nobody can ask for themselves. For an unknown name a
    // temporary account carries just that name, so the answer can still say whom it is about.
    if (!asked || asked == &asker || !table || !table->seatOf(asked->username))
        return tellOutcome(world, asker, asked ? *asked : Account{.username = request.dst_username()},
                           result::NoSuchPlayer);
    if (asker.friends.contains(asked->username))
        return tellOutcome(world, asker, *asked, result::Ok);

    ClientAddFriendRetransReq relay;
    relay.set_src_username(asker.username);
    relay.set_src_nickname(asker.nickname);
    relay.set_src_portrait_id(asker.portrait);
    relay.set_dst_username(asked->username);
    // The whole table receives the relay, and the destination name in it says who is being asked.
    table->broadcast(room_msg::AddFriendRelayReq, relay);

    if (asked->isRobot)
        befriend(world, asker, *asked);
    else
        asked->friendRequests.insert(asker.username);
}

// Here the client is the one who was asked, and the source name is the asker's. Erasing the
// request doubles as the check that it existed, so a second answer to it does nothing.
void answerRequest(Client& client, const ClientAddFriendRetransRsp& answer)
{
    Account* asker = client.world().books().find(answer.src_username());
    // Nobody becomes a friend without having asked.
    if (!asker || client.account().friendRequests.erase(asker->username) == 0)
        return;
    if (answer.is_add() == kAgree)
        befriend(client.world(), *asker, client.account());
    else
        tellOutcome(client.world(), *asker, client.account(), result::Declined);
}

// At a table the game asks on both its sessions, and each needs a yes.
void removeFriend(Client& client, const ClientRemoveFriendReq& request)
{
    ClientRemoveFriendRsp answer;
    answer.set_result(result::Ok);
    answer.set_dst_username(request.dst_username());
    client.reply(answer);

    Account* other = client.world().books().find(request.dst_username());
    // Of two requests for the same removal, the second finds nothing to erase and stops here, so
    // the other player is told once. The day of the last gift is kept, so becoming friends again
    // does not allow a second gift on the same day.
    if (!other || client.account().friends.erase(other->username) == 0)
        return;
    other->friends.erase(client.account().username);
    // The same answer is reused for the other side, with the name turned round to the player who
    // ended the friendship.
    answer.set_dst_username(client.account().username);
    tellBothSessions(client.world(), other->username, {lobby_msg::RemoveFriendRsp, room_msg::RemoveFriendRsp}, answer);
}

bool hasGivenToday(const Client& client, const std::string& username)
{
    const auto found = client.account().lastGiftDays.find(username);
    return found != client.account().lastGiftDays.end() && found->second >= client.world().today();
}

void listFriendStates(Client& client, const ClientGetFriendDynamicDataReq&)
{
    World& world = client.world();
    ClientGetFriendDynamicDataRsp answer;
    for (const std::string& username : client.account().friends) {
        auto& state = *answer.add_friends();
        state.set_username(username);
        // The table is asked first, so a seated friend is InGame whatever sessions are open.
        state.set_status(world.tableOf(username) ? InGame : world.presence(username).active() ? InLobby : Offline);
        state.set_flag(hasGivenToday(client, username));
    }
    client.reply(answer);
    deliverGifts(client);
}

// The session on which the player would see a gift now; none while a table is loading.
Client* watchingSession(World& world, const std::string& username)
{
    // Without a room session the active session will do, and it is null for somebody offline. With
    // one, the player must have a seat that is ready, or the gift waits.
    const Presence presence = world.presence(username);
    Table* table = world.tableOf(username);
    return !presence.room || (table && table->seatOf(username)->ready) ? presence.active() : nullptr;
}

void giveGold(Client& client, const ClientFriendDonateGoldReq& request)
{
    World& world = client.world();
    Account* receiver = world.books().find(request.friend_username());
    if (!receiver || !client.account().friends.contains(receiver->username))
        return client.replyResult<ClientFriendDonateGoldRsp>(result::NotAFriend);
    if (hasGivenToday(client, receiver->username))
        return client.replyResult<ClientFriendDonateGoldRsp>(result::AlreadyGiven);

    // The day is noted for a robot too, so the giver sees the gift as made, though nothing is
    // queued for the robot. If the receiver has no watching session, the gift stays queued until
    // deliverGifts next runs for them.
    client.account().lastGiftDays[receiver->username] = world.today();
    client.replyResult<ClientFriendDonateGoldRsp>(result::Ok);
    if (!receiver->isRobot)
        receiver->waitingGifts.emplace_back(client.account().username, world.today());
    if (Client* session = watchingSession(world, receiver->username))
        deliverGifts(*session);
}

} // namespace

void deliverGifts(Client& client)
{
    ClientFriendDonateGoldNotify notice;
    // The list is emptied before anything is credited, so no gift can be paid twice.
    for (const auto& [giver, day] : std::exchange(client.account().waitingGifts, {})) {
        // The day is a count from 1 January 1970, so 31 becomes 1 February. It is the day of
        // giving, which may be well before the delivery.
        const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
        auto& gift = *notice.add_donatelist();
        gift.set_username(giver);
        gift.set_month(static_cast<unsigned>(date.month()));
        gift.set_day(static_cast<unsigned>(date.day()));
        gift.set_gold(client.world().rules().giftGold);
        client.account().add(goods::Gold, gift.gold());
    }
    // With no gifts waiting nothing is sent, so callers need not check first.
    if (notice.donatelist_size() > 0)
        client.send({lobby_msg::DonateGoldNotify, room_msg::DonateGoldNotify}, notice);
}

void addFriendAnswers(Handlers& handlers)
{
    handlers.on(room_msg::AddFriendReq, askToBeFriends);
    handlers.on(room_msg::AddFriendRelayRsp, answerRequest);
    handlers.on({lobby_msg::RemoveFriendReq, room_msg::RemoveFriendReq}, removeFriend);
    handlers.on({lobby_msg::FriendStatesReq, room_msg::FriendStatesReq}, listFriendStates);
    handlers.on({lobby_msg::DonateGoldReq, room_msg::DonateGoldReq}, giveGold);
}

} // namespace server
