// The way into a room and out again, and the routing of play to the sender's seat or to a robot that it plays.

#include "protoc/CLIENT_BUYU_ENTER_TABLE.pb.h"
#include "protoc/CLIENT_BUYU_HIT_FISH.pb.h"
#include "protoc/CLIENT_BUYU_PROP.pb.h"
#include "protoc/CLIENT_BUYU_QUIT.pb.h"
#include "protoc/CLIENT_BUYU_SET_BULLET_RATE.pb.h"
#include "protoc/CLIENT_BUYU_SHOOT_BULLET.pb.h"
#include "protoc/CLIENT_BUYU_TASK.pb.h"
#include "protoc/CLIENT_ENTER_ROOM_VERIFY.pb.h"
#include "server/Results.h"
#include "server/World.h"
#include "server/answers/Answers.h"
#include "server/books/Profile.h"
#include "server/books/Secrets.h"
#include "server/table/Progress.h"
#include "server/table/Table.h"

namespace server {
namespace {

using namespace com_protocol;

// With this flag in a task request, viewTask also welcomes the player's seat and only marks the
// task; any other value opens the task display.
constexpr int kSceneReadyFlag = 2;

// Looks the table up by the account's username on each call, so the result follows joins and
// departures. The play handlers drop a request when this gives null.
Table* tableOf(const Client& client)
{
    return client.world().tableOf(client.account().username);
}

// Lets a client in on the strength of its lobby session: the named player must be present in the
// lobby, and the key must equal that session's. The account is taken from the lobby connection,
// and a refused client gets a result code without being admitted.
void verify(Client& client, const ClientEnterRoomVerifyReq& request)
{
    World& world = client.world();
    const Presence presence = world.presence(request.username());
    if (!presence.lobby || !sameKey(request.session_key(), presence.sessionKey))
        return client.replyResult<ClientEnterRoomVerifyRsp>(result::SessionExpired);
    Account& account = presence.lobby->account();
    // Owning exactly the minimum is enough: where it is 1000, a player with 1000 gold gets in and
    // one with 999 does not.
    if (account.gold() < client.room().minGold)
        return client.replyResult<ClientEnterRoomVerifyRsp>(result::NotEnoughGold);

    world.admit(client, account);
    ClientEnterRoomVerifyRsp answer;
    answer.set_result(result::Ok);
    fillProfile(*answer.mutable_detail_info(), account, world.rules());
    answer.set_room_rate(client.room().rate);
    client.reply(answer);
}

void enterTable(Client& client, const ClientBuyuEnterTableReq&)
{
    // A repeated request from a seated client does not join again, but still gets the table
    // described.
    if (!tableOf(client))
        client.world().tableWithRoom(client.room()).join(client);
    ClientBuyuEnterTableRsp answer;
    answer.set_result(result::Ok);
    // Looked up afresh because join may just have seated the client. The result is dereferenced
    // unchecked, so join must leave the client findable by its username.
    tableOf(client)->describe(answer);
    client.reply(answer);
}

// Open to clients that were never admitted, so dismiss can be called for one of those too. The
// request's code is echoed in the answer, which goes out after the dismissal.
void quit(Client& client, const ClientBuyuQuitReq& request)
{
    client.world().dismiss(client);
    ClientBuyuQuitRsp answer;
    answer.set_result(result::Ok);
    answer.set_code(request.code());
    client.reply(answer);
}

void quitAtGoldLimit(Client& client, const ClientBuyuQuitReq&)
{
    client.world().dismiss(client);
    client.send(room_msg::GoldLimitQuitRsp);
}

void viewTask(Client& client, const ViewTaskStatusReq& request)
{
    const bool sceneReady = request.flag() == kSceneReadyFlag;
    // Without a table the welcome is skipped, yet the task is still shown below.
    if (Table* table = tableOf(client); table && sceneReady)
        table->welcome(*table->seatOf(client.account().username));
    showTask(client, sceneReady ? TaskDisplay::MarkOnly : TaskDisplay::Open);
}

void takeReward(Client& client, const ReceiveTaskRewardReq&)
{
    drawTaskReward(client);
}

// Wraps a Table method as a handler, with the method fixed as a template argument so that each
// instance is a plain function. The seat is that of the sender's own account.
template <typename Request, void (Table::*action)(Seat&, const Request&)>
void forOwnSeat(Client& client, const Request& request)
{
    if (Table* table = tableOf(client))
        (table->*action)(*table->seatOf(client.account().username), request);
}

// A request in the name of a robot that has left or changed hands is merely late, and is dropped.
template <typename ProxyRequest, auto action>
void forRobot(Client& client, const ProxyRequest& request)
{
    Table* table = tableOf(client);
    // The robot must sit at the sender's own table and have this client as its proxy. The request
    // inside the proxy message is handed to the same Table method that serves the player's own
    // play.
    if (Seat* seat = table ? table->seatOf(request.proxy_username()) : nullptr; seat && seat->proxy == &client)
        (table->*action)(*seat, request.creq());
}

// Registers one Table method under two ids, so that a player's play and a robot's run through the
// same code.
template <typename Request, typename ProxyRequest, auto action>
void addPlay(Handlers& handlers, room_msg::Id id, room_msg::Id proxyId)
{
    handlers.on(id, forOwnSeat<Request, action>);
    handlers.on(proxyId, forRobot<ProxyRequest, action>);
}

} // namespace

void addRoomAnswers(Handlers& handlers)
{
    namespace id = room_msg;
    // Has to be open to anyone, since this request is what gets a client admitted.
    handlers.on(id::VerifyReq, verify, Access::Anyone);
    handlers.on(id::EnterTableReq, enterTable);
    handlers.on(id::QuitReq, quit, Access::Anyone);
    handlers.on(id::GoldLimitQuitReq, quitAtGoldLimit);
    handlers.on(id::TaskStatusReq, viewTask);
    handlers.on(id::TakeTaskRewardReq, takeReward);
    // Registered without addPlay, because there is no proxy form of this request here.
    handlers.on(id::SetBulletRateReq, forOwnSeat<ClientBuyuSetBulletRateReq, &Table::setBulletRate>);

    addPlay<ClientBuyuShootBulletReq, ClientBuyuShootBulletProxyReq, &Table::shoot>(handlers, id::ShootBulletReq,
                                                                                    id::ShootBulletProxyReq);
    addPlay<ClientBuyuHitFishReq, ClientBuyuHitFishProxyReq, &Table::hit>(handlers, id::HitFishReq,
                                                                          id::HitFishProxyReq);
    addPlay<ClientBuyuUsePropReq, ClientBuyuUsePropProxyReq, &Table::useItem>(handlers, id::UsePropReq,
                                                                              id::UsePropProxyReq);
    addPlay<ClientBuyuShootLightReq, ClientBuyuShootLightProxyReq, &Table::shootLight>(handlers, id::ShootLightReq,
                                                                                       id::ShootLightProxyReq);
    addPlay<ClientBuyuLightHitFishReq, ClientBuyuLightHitFishProxyReq, &Table::hitWithLight>(
        handlers, id::LightHitFishReq, id::LightHitFishProxyReq);
}

} // namespace server
