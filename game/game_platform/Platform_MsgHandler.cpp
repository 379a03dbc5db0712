/*
 * Passes the server's answers about the device's account, advertisements, purchases and video
 * rewards to the code that acts on them. registerMsg ties message ids to member functions, and the
 * dispatcher then calls those as answers arrive. Purchase answers go on to PayCenter as raw bytes,
 * while the account and advertisement handlers get a decoded message. A user name answer leads
 * straight into a login with that name.
 */
#include "game/game_platform/Platform_MsgHandler.h"

#include "game/app/App.h"
#include "game/game_platform/GamePlatformCenter.h"
#include "game/game_platform/PayCenter.h"
#include "game/game_platform/StoredAccount.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "protoc/BUSINESS_OVERSEAS_NOTIFY.pb.h"
#include "protoc/BUSINESS_REGISTER_USER.pb.h"
#include "protoc/MessageIds.h"

#include <optional>

namespace {

// Empty means that there is nothing to show, and Handler_guanggao then stops.
std::optional<enPlatformHandle> handleFor(const com_protocol::GetOverseasNotifyRsp& notice)
{
    // A dialog notice is settled by its type alone: with click_point enClickPoint_exit it still
    // gives enPlatformHandle_dialogAd, not enPlatformHandle_exitAd.
    if (notice.type() == enAdNoticeType_dialog)
        return enPlatformHandle_dialogAd;
    if (notice.type() != enAdNoticeType_screen)
        return {};
    switch (notice.click_point()) {
    case enClickPoint_login: return enPlatformHandle_loginAd;
    case enClickPoint_backToHall: return enPlatformHandle_backToHallAd;
    case enClickPoint_exit: return enPlatformHandle_exitAd;
    default: return {};
    }
}

} // namespace

Platform_MsgHandler* Platform_MsgHandler::getInstance()
{
    static Platform_MsgHandler instance;
    return &instance;
}

void Platform_MsgHandler::registerMsg()
{
    constexpr auto lobby = tools::enServiceType_lobby;
    constexpr auto room = tools::enServiceType_room;
    registerMsgObserver(lobby, lobby_msg::DeviceUsernameRsp, &Platform_MsgHandler::Handler_GetUserName);
    registerMsgObserver(lobby, lobby_msg::AdNoticeRsp, &Platform_MsgHandler::Handler_guanggao);
    // Both purchase answers are bound once for each session with the same handler, because the
    // request may have gone out on either. The video reward is bound on the room session alone,
    // since that is where its request is sent.
    registerMsgObserver(lobby, lobby_msg::PurchaseRsp, &Platform_MsgHandler::HandlerRspBuyReq);
    registerMsgObserver(room, room_msg::PurchaseRsp, &Platform_MsgHandler::HandlerRspBuyReq);
    registerMsgObserver(lobby, lobby_msg::PurchaseCheckRsp, &Platform_MsgHandler::HandlerRechargeResultCheckRsp);
    registerMsgObserver(room, room_msg::PurchaseCheckRsp, &Platform_MsgHandler::HandlerRechargeResultCheckRsp);
    registerMsgObserver(room, room_msg::VideoRewardRsp, &Platform_MsgHandler::HandlerPlayVideoSuccessRsp);
}

void Platform_MsgHandler::Handler_GetUserName(const com_protocol::GetUsernameByIMEIRsp& rsp)
{
    // Returning here leaves the stored login name as it was.
    if (rsp.result() != 0) {
        hall::model().PopupErrorBox(rsp.result());
        hall::model().shutDownSession();
        return;
    }
    LOG_INFO("user name of this device:%s", rsp.username().c_str());
    // Stored before the login is tried, so the name is kept whatever ValidateUser leads to.
    stored_account::setLoginName(rsp.username());
    hall::model().GetUIHandler()->ValidateUser(rsp.username(), app::globalData().m_globalConfig.defaultPassword);
}

void Platform_MsgHandler::Handler_guanggao(const com_protocol::GetOverseasNotifyRsp& rsp)
{
    LOG_INFO("advertisement notice result:%d type:%u", rsp.result(), rsp.type());
    const auto handle = handleFor(rsp);
    // The handle must be tested before it is dereferenced below.
    if (rsp.result() != 0 || !handle)
        return;
    LOG_INFO("advertisement due, handle:%d", *handle);
    GamePlatformCenter::getInstance()->exePlatformHandles(*handle);
}

void Platform_MsgHandler::HandlerRspBuyReq(const void* data, int length)
{
    PayCenter::getInstance()->OnPay(data, length);
}

void Platform_MsgHandler::HandlerRechargeResultCheckRsp(const void* data, int length)
{
    PayCenter::getInstance()->HandleRechargeResultCheckRsp(data, length);
}

void Platform_MsgHandler::Handler_Login(const void* data, int length)
{
    hall::Hall_MsgHandler::handleLoginAnswer(data, length, hall::Hall_MsgHandler::LoginFor::Platform);
}
