// The answers that lead from the splash to the main screen, and those about the account and the rooms.
#include "game/app/App.h"
#include "game/game_platform/GamePlatformCenter.h"
#include "game/game_platform/StoredAccount.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "game/hall/model/friends/Hall_FriendsManage.h"
#include "game/module/friends/FriendMessages.h"
#include "game/module/friends/FriendsTable.h"
#include "game/tools/Numbers.h"
#include "game/tools/db/DBUtil.h"
#include "game/tools/net/Socket.h"
#include "protoc/BUSINESS_REGISTER_USER.pb.h"
#include "protoc/CLIENT_VERSION_MANAGER.pb.h"
#include "protoc/LOGINSRV_LOGIN.pb.h"
#include "protoc/MessageIds.h"

namespace hall {

namespace {

using tools::clampToInt;

constexpr int kWrongNameOrPassword = 3018;

void refuseLogin(int errorCode)
{
    if (errorCode == kWrongNameOrPassword)
        model().PopupErrorBox(errorCode, [] { observer().onOpenLoginDialog(); });
    else
        model().PopupErrorBox(errorCode);
    model().shutDownSession();
}

void storePlayer(const com_protocol::ClientLoginRsp& rsp)
{
    const auto& profile = rsp.detail_info().static_info();
    const auto& wealth = rsp.detail_info().dynamic_info();
    app::GlobalData& player = app::globalData();
    player.setLoginName(profile.username());
    player.setNickName(profile.nickname());
    player.setSessionKey(rsp.session_key());
    player.setPropNum(profile.portrait_id(), enPropNumType_portrait, true);
    player.setPropNum(profile.sex(), enPropNumType_sex, true);
    player.setPropNum(std::min<std::uint64_t>(wealth.game_gold(), INT64_MAX), enPropNumType_gold, true);
    player.setPropNum(wealth.phone_card_number(), enPropNumType_phoneCard, true);
    player.setPropNum(wealth.voucher_number(), enPropNumType_voucher, true);
}

/// Without a database the friends are not kept, but the player can still play.
void prepareFriendsTable()
{
    const tools::db::OpenDatabase database(app::globalData().databasePath());
    CHECK_TRUE_AS("tools::db::DBUtil::openDB(dbpath.c_str())", database);
    if (friends_table::createIfMissing())
        engine::post(notify::kGetFriendsStaticInfo);
}

/// Makes the session of a change of user the lobby session. False when this login was no change of user.
bool adoptChangedUser()
{
    Hall_DataCenter& data = model().GetDataCenter();
    if (!std::exchange(data.m_changingUser, false))
        return false;
    const std::shared_ptr<Hall_Session> session = data.getChangeUserLoginSession();
    data.setChangeUserLoginSession(nullptr);
    if (!session || !session->IsValid())
        return false;
    model().SetSession(session);
    stored_account::setLoginName(app::globalData().getLoginName());
    stored_account::setPassword(app::globalData().getPassword());
    return true;
}

void showMainScreen()
{
    const enLoginLayerType shown = observer().onGetCurLayerType();
    if (shown == enLoginLayerType_login || shown == enLoginLayerType_roomList)
        observer().onLogin_ChangeLayer(enLoginLayerType_main);
    else if (shown == enLoginLayerType_main)
        engine::post(notify::kPlayerInfoChanged); // it still shows the name and portrait of the user before
}

} // namespace

void Hall_MsgHandler::Handler_VersionCheck(const com_protocol::ClientCheckVersionRsp& rsp)
{
    LOG_INFO("******************* recv version check!!");
    GamePlatformCenter* platform = GamePlatformCenter::getInstance();
    if (rsp.new_version() == app::globalData().m_globalConfig.version)
        platform->beginQuickLogin();
    else
        platform->upDateVersion(rsp.flag() == S_PacketVersionRsp::kForced, rsp.new_file_url());
}

void Hall_MsgHandler::Handler_Login(const void* data, int length)
{
    handleLoginAnswer(data, length, LoginFor::Lobby);
}

void Hall_MsgHandler::handleLoginAnswer(const void* data, int length, LoginFor purpose)
{
    observer().onCancelWaitView();
    com_protocol::ClientLoginRsp rsp;
    if (!tools::parseBody(rsp, data, length))
        return;
    LOG_INFO("******************* recv login msg result:%d", rsp.result());
    if (rsp.result() != 0) {
        refuseLogin(rsp.result());
        return;
    }

    storePlayer(rsp);
    friendsModule().beginUser(app::globalData().getLoginName());
    if (purpose == LoginFor::Lobby) {
        app::globalData().clearItems(); // after a change of user, they are somebody else's
        social::storeItems(rsp.detail_info());
    }
    // First, since a new friends table is filled through the lobby session.
    const bool userChanged = adoptChangedUser();
    if (model().GetSession())
        model().GetSession()->m_loggedIn = true;
    prepareFriendsTable();
    storeRooms(rsp.hall_info());

    if (userChanged) {
        if (app::globalData().m_inGame) {
            // The table's return shows the main screen.
            if (app::IGameStarter* starter = model().gameStarter())
                starter->kickOutGame(enBackSeason_changeUser);
            return;
        }
        observer().onCloseLoginDialog();
    }

    showMainScreen();
    // The player did not ask, so the calendar opens only when it has something to take.
    engine::post(notify::kOpenSignin);
    model().GetDataCenter().m_signinRequested = false;
    if (purpose == LoginFor::Lobby)
        engine::post(notify::kLoginSuccess);
}

void Hall_MsgHandler::Handler_HallRepeatLogin(const void*, int)
{
    model().shutDownSession();
    observer().onCancelWaitView();
    observer().onPopupPromptBox(texts().ForceQuit, [] { observer().onLogin_ChangeLayer(enLoginLayerType_login); });
}

void Hall_MsgHandler::Handler_Register(const void* data, int length)
{
    IHall_ModelObserver* pObserver = model().GetModelObserver();
    CHECK_PTR(pObserver);
    pObserver->onCancelWaitView();
    com_protocol::RegisterUserRsp rsp;
    if (!tools::parseBody(rsp, data, length) || refused(rsp.result()))
        return;
    pObserver->quitRegisterLayer();
    pObserver->onPopupAutoPromptBox("register success", kHintSeconds);
}

void Hall_MsgHandler::_update_room_info()
{
    model().send(lobby_msg::RoomListReq);
}

void Hall_MsgHandler::Handler_UpdateRoomInfo(const com_protocol::ClientGetHallRsp& rsp)
{
    if (refused(rsp.result()))
        LOG_ERROR("<error> UpdateRoomInfo  errorCode:%d", rsp.result());
    else
        storeRooms(rsp.hall_info());
}

void Hall_MsgHandler::storeRooms(const com_protocol::HallData& hall)
{
    Hall_DataCenter& data = model().GetDataCenter();
    S_GetRoomList_Info list;
    for (const auto& room : hall.rooms()) {
        if (room.type() != data.m_gameInfo.id)
            continue;
        list.rooms.push_back({
            .ip = tools::net::intToIp(room.ip()),
            .port = static_cast<int>(room.port()),
            .roomId = static_cast<int>(room.id()),
            .currentPersons = clampToInt(room.current_persons()),
            .serverId = static_cast<int>(room.id()),
            .name = room.name(),
            .minCoins = room.limit_game_gold(),
            .maxCoins = room.limit_up_game_gold(),
        });
    }
    data.setRoomsList(list);
}

} // namespace hall
