// What all handlers share, and those that take players into the table and out of it.
#include "game/games/fish/model/Fish_MsgHandler.h"

#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/games/fish/module/friend/Fish_FriendsManage.h"
#include "game/games/fish/module/shopmall/ShopManage.h"
#include "game/module/friends/FriendMessages.h"
#include "game/tools/Numbers.h"
#include "protoc/CLIENT_BUYU_ENTER_TABLE.pb.h"
#include "protoc/CLIENT_BUYU_QUIT.pb.h"
#include "protoc/CLIENT_ENTER_ROOM_VERIFY.pb.h"
#include "protoc/CLIENT_VERSION_MANAGER.pb.h"

namespace fish {

using namespace com_protocol;
using tools::clampToInt;

namespace {

// The shared way out for a refused verification and a refused seat. The error text goes to
// `g_fish` before the session is shut, since shutting it tells the player nothing.
void failEntry(int errorCode)
{
    g_fish.init_failed(app::globalData().getErrorText(errorCode));
    tableModel().shutRoomSession();
}

// Leaves `bulletRateIndex` at its default. Handler_EnterTable fills it in afterwards, while
// Handler_PlayerEnterTableNotify relies on the default.
Seat_Player_Info seatOf(const BuyuPlayerInfo& player)
{
    return {.userName = player.username(),
            .nickName = player.nickname(),
            .gold = static_cast<std::uint64_t>(goldOf(player.game_gold())),
            .portraitId = static_cast<int>(player.portrait_id()),
            .seat_id = static_cast<enCannonBack_ID>(player.seat_id())};
}

// Sets the three counters instead of adding to them, because the login brings whole balances.
// Verifying again therefore counts nothing twice.
void takeBelongings(const DetailInfo& detail)
{
    app::GlobalData& global = app::globalData();
    social::storeItems(detail);

    const DynamicInfo& wallet = detail.dynamic_info();
    global.setPropNum(goldOf(wallet.game_gold()), enPropNumType_gold, true);
    global.setPropNum(wallet.phone_card_number(), enPropNumType_phoneCard, true);
    global.setPropNum(wallet.voucher_number(), enPropNumType_voucher, true);
}

} // namespace

Fish_MsgHandler::~Fish_MsgHandler()
{
    // The friends module outlives the table.
    friendsModule().m_msgHandler.removeAllMsgObserver();
    // The shop is also reached through a lasting instance. The message module needs no call and
    // must not get one: the table model declares it after this handler, so it is already destroyed
    // when this runs.
    ShopManage::GetInstance()->GetMsgHandler().removeAllMsgObserver();
}

// Call it once for each table. An id takes several handlers, so registering again would run them
// twice, and a gift of 100 gold would count as 200.
bool Fish_MsgHandler::Init()
{
    registerRoomHandlers();
    registerShotHandlers();
    registerItemHandlers();
    registerDialogHandlers();
    friendsModule().m_msgHandler.Init();
    messageModule().m_msgHandler.Init();
    ShopManage::GetInstance()->GetMsgHandler().Init();
    return true;
}

// Body and length are ignored, so the handler runs even for a message that cannot be parsed. It
// also runs while the app is in the background.
void Fish_MsgHandler::on(room_msg::Id id, void (*handler)())
{
    registerMsgObserver(tools::enServiceType_room, id, [handler](const void*, int) { handler(); });
}

// True means that the player has already been told, so callers only have to return.
bool Fish_MsgHandler::refused(int result)
{
    if (result != 0)
        tableModel().PopupErrorBox(result);
    return result != 0;
}

// The counter is credited before the seat is looked up. With 500 gold and no seat, the counter
// still rises by 500, no seat changes and the result is null. The views are not told; grantMyGold
// does that.
const Seat_Player_Info* Fish_MsgHandler::addMyGold(std::int64_t amount, tools::Site site)
{
    app::globalData().addPropNum(amount, enPropNumType_gold, true);
    const Seat_Player_Info* mine = dataCenter().getMySeat();
    if (mine)
        dataCenter().AddFishMoney(mine->seat_id, amount);
    else
        tools::logNull("info", site);
    return mine;
}

// False does not mean that nothing was credited, as the counter already holds the gold. A caller
// must not try again.
bool Fish_MsgHandler::grantMyGold(std::int64_t amount, tools::Site site)
{
    const Seat_Player_Info* mine = addMyGold(amount, site);
    if (mine)
        modelObserver().onUpdateUILayerCoin(mine->seat_id);
    return mine != nullptr;
}

void Fish_MsgHandler::registerRoomHandlers()
{
    // Any of these ends the player's wait, even one that cannot be read.
    using namespace room_msg;
    // This loop has to stay ahead of the registrations below. Run after them, it would also cancel
    // a wait that a handler had just begun, for instance on its way through `requestSeat`.
    for (const Id answer : {VerifyRsp, EnterTableRsp, QuitRsp, RoomClosedNotify, VersionCheckRsp})
        on(answer, [] { modelObserver().onCancelWaitView(); });

    on(VerifyRsp, Handler_EnterRoom);
    on(EnterTableRsp, Handler_EnterTable);
    on(EnterTableNotify, Handler_PlayerEnterTableNotify);
    on(QuitNotify, Handler_PlayerQuitNotify);
    on(QuitRsp, Handler_QuitRoom);
    on(RoomClosedNotify, Handler_RoomForceQuit);
    on(ForceQuitNotify, Handler_ForceQuit);
    on(GoldLimitNotify, Handler_BeyondRoomCoinUp);
    on(GoldLimitQuitRsp, Handler_BeyondRoomCoin_QuitRoom);
    on(VersionCheckRsp, Handler_VersionCheck);
}

// The second step of the login. The session may be gone by the time the answer arrives, hence the
// check. Success leads to the seat request, whose answer goes to Handler_EnterTable.
void Fish_MsgHandler::Handler_EnterRoom(const ClientEnterRoomVerifyRsp& rsp)
{
    CHECK_PTR_AS("session", tableModel().GetRoomSession());
    if (rsp.result() != 0) {
        failEntry(rsp.result());
        return;
    }
    takeBelongings(rsp.detail_info());
    dataCenter().setRoomRate(clampToInt(rsp.room_rate()));
    tableModel().requestSeat();
}

void Fish_MsgHandler::Handler_EnterTable(const ClientBuyuEnterTableRsp& rsp)
{
    if (rsp.result() != 0) {
        failEntry(rsp.result());
        return;
    }
    for (const BuyuPlayerInfo& player : rsp.player_list()) {
        Seat_Player_Info seat = seatOf(player);
        seat.bulletRateIndex = cannonLevelOf(player.bullet_rate());
        // The player's own counter takes the seat's gold, so both start equal. From then on
        // addMyGold adds to both.
        if (seat.userName == app::globalData().getLoginName())
            app::globalData().setPropNum(goldOf(seat.gold), enPropNumType_gold, true);
        dataCenter().setSeatPlayerInfo(seat);
    }

    // After a reconnect the table is already up. The seats above are refreshed, but the map stays
    // and `init_ok` is not called a second time.
    tools::Session* session = tableModel().GetRoomSession();
    if (session && session->IsReconnect()) {
        session->ReconnectSendData();
        return;
    }
    // The remainder keeps the value below `enGameMapType_Max`, which stands for no map yet. With
    // three maps, scene 4 would give map 1.
    tableModel().SetCurGameMapType(static_cast<enGameMapType>(rsp.scene_id() % enGameMapType_Max));
    g_fish.init_ok();
}

void Fish_MsgHandler::Handler_PlayerEnterTableNotify(const ClientBuyuEnterTableNotify& notice)
{
    // A newcomer starts with the smallest cannon, whatever rate the notice names.
    const Seat_Player_Info seat = seatOf(notice.add_player());
    // Stored before the views are told, because they receive only the seat's id.
    dataCenter().setSeatPlayerInfo(seat);
    if (isSeat(seat.seat_id))
        modelObserver().onAddPlayer(seat.seat_id);
}

void Fish_MsgHandler::Handler_PlayerQuitNotify(const ClientBuyuQuitNotify& notice)
{
    const Seat_Player_Info* info = dataCenter().getSeatPlayerInfo(notice.username());
    CHECK_PTR(info);
    // The views go first: `info` belongs to the data center, and its seat must be read before
    // ClearPlayerInfo empties it.
    modelObserver().onRemovePlayer(info->seat_id);
    dataCenter().ClearPlayerInfo(notice.username());
    tableModel().getRobotCenter()->eraseRobotProxy(notice.username());
}

// A refusal leaves the player at the table. Otherwise the code in the answer becomes the reason
// given to BackLoginScene.
void Fish_MsgHandler::Handler_QuitRoom(const ClientBuyuQuitRsp& rsp)
{
    if (refused(rsp.result()))
        LOG_ERROR("QuiteRoom Error");
    else
        tableModel().BackLoginScene(static_cast<enBackSeason>(rsp.code()));
}

void Fish_MsgHandler::Handler_RoomForceQuit()
{
    tableModel().StopRobotTimer();
    // The prompt waits for the player, and ExitGame runs only on its button, so firing has to stop
    // now.
    tableModel().GetUIHandler()->stopAutoFire();
    modelObserver().onPopupPromptBox(dataCenter().GetStringInfo().ForceQuit, Fish_ModelManage::ExitGame);
}

// Does not leave yet. The text is kept first, then the quit request goes out, and its answer ends
// the table in Handler_QuitRoom.
void Fish_MsgHandler::Handler_ForceQuit(const ClientPlayerQuitNotify& notice)
{
    dataCenter().m_forceQuitText = notice.info();
    ClientBuyuQuitReq req;
    req.set_code(enBackSeason_forcedOut);
    sendToRoom(room_msg::QuitReq, req);
}

void Fish_MsgHandler::Handler_BeyondRoomCoinUp()
{
    LOG_INFO("************** recv beyond room coin up!!!!");
    modelObserver().onPopupPromptBox(dataCenter().GetStringInfo().beyongRoomCoinUpTip,
                                     [] { sendToRoom(room_msg::GoldLimitQuitReq); });
}

void Fish_MsgHandler::Handler_BeyondRoomCoin_QuitRoom()
{
    tableModel().BackLoginScene(enBackSeason_coinLimit);
}

void Fish_MsgHandler::Handler_VersionCheck(const ClientCheckVersionRsp& rsp)
{
    // Only an equal version goes on to the real login. Any difference counts, so a server that
    // names 1.1 to a client at 1.2 also ends up in `onVersionCheckOut`.
    if (rsp.new_version() == app::globalData().m_globalConfig.version)
        tableModel().RealLoginGameServer();
    else
        modelObserver().onVersionCheckOut(clampToInt(rsp.flag()), rsp.new_version(), rsp.new_file_url());
}

} // namespace fish
