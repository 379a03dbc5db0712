// The way into the lobby: the version check, accounts and passwords, and what a client asks for right after its login.

#include "protoc/BUSINESS_GET_MULTI_USER_INFO.pb.h"
#include "protoc/CLIENT_VERSION_MANAGER.pb.h"
#include "protoc/LOGINSRV_CLIENT_FRIEND.pb.h"
#include "protoc/login_client.pb.h"
#include "server/Names.h"
#include "server/Results.h"
#include "server/World.h"
#include "server/answers/Answers.h"
#include "server/books/Profile.h"
#include "server/books/Secrets.h"
#include "server/net/Network.h"

namespace server {
namespace {

using namespace com_protocol;

// A client comes in with a name, either one found or made for its device or one it registers, and
// then logs in with it. Login ties the connection to the account and answers with the session key,
// the profile and the list of rooms in one message. After that the client can ask again for the
// rooms, for its friends' names and portraits, and for the fish rates. Accounts live in the
// world's books, and the handlers here look them up there by name.
constexpr size_t kMaxDeviceSize = 256;
constexpr int kFishingGameId = 1;

void fillHall(HallData& hall, World& world)
{
    hall.set_id(1);
    for (const RoomRule& rule : world.rules().rooms) {
        // The room pointer is tested first because a player in the lobby has no room session. The
        // count therefore covers connected players in this room, whether or not they have a seat.
        const auto isHere = [&](const auto& entry) {
            return entry.second.room && entry.second.room->room().id == rule.id;
        };
        auto& room = *hall.add_rooms();
        room.set_ip(kWireAddress);
        room.set_port(world.roomPorts()[rule.id]);
        room.set_type(kFishingGameId);
        room.set_rule(0);
        room.set_rate(rule.rate);
        room.set_current_persons(std::count_if(world.online().begin(), world.online().end(), isHere));
        room.set_max_persons(UINT16_MAX);
        room.set_id(rule.id);
        // A room is named by its rate, so a rate of 100 shows as "100".
        room.set_name(std::to_string(rule.rate));
        room.set_limit_game_gold(rule.minGold);
        room.set_limit_up_game_gold(rule.maxGold);
    }
}

void checkVersion(Client& client, const ClientCheckVersionReq&)
{
    ClientCheckVersionRsp answer;
    answer.set_flag(0);
    answer.set_new_version(client.world().settings().version);
    answer.set_new_file_url("");
    client.reply(answer);
}

// A device keeps its account: the first one bearing the same identifier is returned, and one is
// made only if none is found. The search runs over all accounts.
Account& accountOfDevice(World& world, const std::string& device)
{
    for (auto& [username, account] : world.books().accounts())
        if (account.device == device)
            return account;

    // Numbers are tried upwards from here until a name is free: with guest1001 and guest1002
    // taken, the new one is guest1003.
    unsigned number = 1001;
    while (world.books().find("guest" + std::to_string(number)))
        ++number;
    // The default password is turned into a digest first, whereas registerUser hands on the
    // client's field as it came.
    Account& account = world.createAccount("guest" + std::to_string(number), "Guest " + std::to_string(number),
                                           passwordDigest(world.settings().defaultPassword));
    account.device = device;
    // The client stores the name for good, so it must not be forgotten here.
    world.books().save();
    return account;
}

void findDeviceUsername(Client& client, const GetUsernameByIMEIReq& request)
{
    // An empty identifier must be refused, because registered accounts are given no device and
    // could match it.
    if (request.imei().empty() || !isPlainText(request.imei(), kMaxDeviceSize))
        return client.replyResult<GetUsernameByIMEIRsp>(result::BadRequest);
    GetUsernameByIMEIRsp answer;
    answer.set_result(result::Ok);
    answer.set_username(accountOfDevice(client.world(), request.imei()).username);
    client.reply(answer);
}

void registerUser(Client& client, const RegisterUserReq& request)
{
    RegisterUserRsp answer;
    answer.set_username(request.username());
    answer.set_result(result::Ok);
    // The form of both names is checked before the books are searched, so a malformed name is
    // InvalidName even if it exists. An account is made only when both tests pass, and registering
    // does not log the client in.
    if (!isValidName(request.username()) || !isValidNickname(request.nickname()))
        answer.set_result(result::InvalidName);
    else if (client.world().books().find(request.username()))
        answer.set_result(result::NameTaken);
    else
        client.world().createAccount(request.username(), request.nickname(), request.passwd());
    client.reply(answer);
}

void logIn(Client& client, const ClientLoginReq& request)
{
    World& world = client.world();
    Account* account = world.books().find(request.username());
    // An unknown name and a wrong password get the same answer.
    if (!account || !matchesHash(request.passwd(), account->passwordHash))
        return client.replyResult<ClientLoginRsp>(result::WrongPassword);

    // The client must be admitted before the answer is filled, since the session key is read from
    // the account's presence and the room counts from who is online.
    world.admit(client, *account);
    ClientLoginRsp answer;
    answer.set_result(result::Ok);
    answer.set_session_key(world.presence(account->username).sessionKey);
    fillProfile(*answer.mutable_detail_info(), *account, world.rules());
    fillHall(*answer.mutable_hall_info(), world);
    client.reply(answer);
}

void logOut(Client& client, const ClientLogoutNotify&)
{
    client.world().dismiss(client);
}

void changePassword(Client& client, const ClientModifyPasswordReq& request)
{
    // Being logged in is not enough: the old password must match the stored hash before the new
    // one is set.
    if (!matchesHash(request.old_passwd(), client.account().passwordHash))
        return client.replyResult<ClientModifyPasswordRsp>(result::WrongOldPassword);
    client.world().setPassword(client.account(), request.new_passwd());
    client.replyResult<ClientModifyPasswordRsp>(result::Ok);
}

void listRooms(Client& client, const ClientGetHallReq&)
{
    ClientGetHallRsp answer;
    answer.set_result(result::Ok);
    fillHall(*answer.mutable_hall_info(), client.world());
    client.reply(answer);
}

// Takes any range of names, here the account's friends or the names in a request. Unknown names
// are skipped, so the answer can be shorter than the question and its rows must be matched by
// username, not by position.
void describeUsers(Client& client, const auto& usernames)
{
    GetMultiUserInfoRsp answer;
    for (const std::string& username : usernames) {
        // The client would make a friend's row even of an entry that reports a failure.
        const Account* account = client.world().books().find(username);
        if (!account)
            continue;
        auto& user = *answer.add_user_simple_info_lst();
        user.set_username(username);
        user.set_result(result::Ok);
        user.set_nickname(account->nickname);
        user.set_portrait_id(account->portrait);
    }
    // The id is given outright because two different requests, for friends and for named users,
    // are answered with this same message.
    client.send(lobby_msg::MultiUserInfoRsp, answer);
}

void describeFriends(Client& client, const ClientGetFriendStaticDataReq&)
{
    describeUsers(client, client.account().friends);
}

void describeNamedUsers(Client& client, const GetMultiUserInfoReq& request)
{
    describeUsers(client, request.username_lst());
}

void listFishRates(Client& client, const ClientBuyuGetFishRateReq&)
{
    ClientBuyuGetFishRateRsp answer;
    // Only the rates are sent, without ids, so a rate belongs to its fish by position and the
    // order of the rules matters.
    for (const FishRule& fish : client.world().rules().fish)
        answer.add_fish_rate(fish.rate);
    client.reply(answer);
}

} // namespace

void addLoginAnswers(Handlers& handlers)
{
    // The handlers open to anyone can run before a login, so none of them uses client.account().
    // Keep to that when adding one.
    handlers.on({lobby_msg::VersionCheckReq, room_msg::VersionCheckReq}, checkVersion, Access::Anyone);
    handlers.on(lobby_msg::DeviceUsernameReq, findDeviceUsername, Access::Anyone);
    handlers.on(lobby_msg::RegisterReq, registerUser, Access::Anyone);
    handlers.on(lobby_msg::LoginReq, logIn, Access::Anyone);
    handlers.on(lobby_msg::LogoutNotify, logOut, Access::Anyone);
    handlers.on(lobby_msg::ModifyPasswordReq, changePassword);
    handlers.on(lobby_msg::RoomListReq, listRooms);
    handlers.on(lobby_msg::FriendRecordsReq, describeFriends);
    handlers.on(lobby_msg::MultiUserInfoReq, describeNamedUsers);
    handlers.on({lobby_msg::FishRateReq, room_msg::FishRateReq}, listFishRates);
}

} // namespace server
