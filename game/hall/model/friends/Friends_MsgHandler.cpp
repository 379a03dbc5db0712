#include "game/hall/model/friends/Friends_MsgHandler.h"

#include "game/app/App.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "game/hall/model/friends/Hall_FriendsManage.h"
#include "game/hall/view/friends/FriendList.h"
#include "game/hall/view/friends/Friends_ViewManage.h"
#include "game/hall/view/friends/UICheckBox.h"
#include "game/module/chat/ChatMessages.h"
#include "game/module/friends/FriendMessages.h"
#include "game/tools/Numbers.h"
#include "protoc/BUSINESS_MODIFY_BASEINFO.pb.h"
#include "protoc/LOGINSRV_MODIFY_PASSWORD.pb.h"
#include "protoc/MessageIds.h"

namespace hall {

using namespace com_protocol;

namespace {

constexpr float kPasswordHintSeconds = 1.5f;

void file(const MsgInfo& message)
{
    friendsData().cneterInsertsMsg(message);
    if (UICheckBox* chatBox = Friends_ViewManage::chatBox())
        chatBox->refreshMessageBox();
}

void fileAsNew(const MsgInfo& message)
{
    file(message);
    engine::post(notify::kHallHaveNewMsg, true);
}

} // namespace

bool Friends_MsgHandler::Init()
{
    using Self = Friends_MsgHandler;
    const auto on = [this](lobby_msg::Id id, auto handler) {
        registerMsgObserver(tools::enServiceType_lobby, id, handler);
    };
    on(lobby_msg::MultiUserInfoRsp, &Self::Handler_GetUserStaticInfo);
    on(lobby_msg::FriendStatesRsp, &Self::Handler_OpenFriendsList);
    on(lobby_msg::AddFriendRsp, &Self::Handler_AddFrined);
    on(lobby_msg::RemoveFriendRsp, &Self::Handler_DelFrined);
    on(lobby_msg::UserInfoRsp, &Self::Handler_OpenUserInfo);
    on(lobby_msg::PrivateChatRsp, &Self::Handler_PrivateChatRsp);
    on(lobby_msg::PrivateChatNotify, &Self::Handler_PrivateChatNotify);
    on(lobby_msg::WorldChatRsp, &Self::Handler_WorldChatRsp);
    on(lobby_msg::WorldChatNotify, &Self::Handler_WorldChatNotify);
    on(lobby_msg::SystemMessageNotify, &Self::Handler_SystemMsgNotify);
    on(lobby_msg::ModifyPasswordRsp, &Self::Handler_ModifyPassWord);
    on(lobby_msg::ModifyUserInfoRsp, &Self::Handler_ModifyUserInfo);
    on(lobby_msg::DonateGoldRsp, &Self::Handler_DonateGoldRsp);
    on(lobby_msg::DonateGoldNotify, &Self::Handler_DonateGoldNotify);
    return true;
}

// Friends

void Friends_MsgHandler::Handler_GetUserStaticInfo(const GetMultiUserInfoRsp& rsp)
{
    social::Friends records;
    for (const UserSimpleInfo& user : rsp.user_simple_info_lst())
        records.push_back({user.username(), user.nickname(), tools::clampToInt(user.portrait_id())});
    friendsObserver().onGetFriendsStaticInfo(records);
}

void Friends_MsgHandler::Handler_OpenFriendsList(const ClientGetFriendDynamicDataRsp& rsp)
{
    friendsObserver().onUpdateFriendsList(social::statesOf(rsp));
}

void Friends_MsgHandler::Handler_AddFrined(const ClientAddFriendRsp& rsp)
{
    if (social::makesAFriend(rsp))
        friendsObserver().onAddFriend(social::recordOf(rsp));
}

void Friends_MsgHandler::Handler_DelFrined(const ClientRemoveFriendRsp& rsp)
{
    if (rsp.result() == 0)
        friendsObserver().onDelFriend(rsp.dst_username());
}

void Friends_MsgHandler::Handler_DonateGoldRsp(const ClientFriendDonateGoldRsp& rsp)
{
    const std::optional<std::string> receiver = friendsModule().m_pendingGifts.answered();
    if (rsp.result() != 0)
        return model().PopupErrorBox(rsp.result());
    if (!receiver)
        return;
    FriendList* friendslist = Friends_ViewManage::friendList();
    CHECK_PTR(friendslist);
    friendslist->setHaveDonateGold(*receiver);
}

void Friends_MsgHandler::Handler_DonateGoldNotify(const ClientFriendDonateGoldNotify& notify)
{
    for (const DonateGold& gift : notify.donatelist()) {
        fileAsNew(social::messageOf(gift));
        app::globalData().addPropNum(gift.gold(), enPropNumType_gold, true);
    }
}

// Profiles

void Friends_MsgHandler::Handler_OpenUserInfo(const GetUserBaseinfoRsp& rsp)
{
    if (rsp.result() != 0)
        return;
    const UI_UserInfo info = social::takeProfile(rsp.detail_info());
    friendsData().centerSyncFriendInfoWithInfo(social::recordOf(info));
    Friends_ViewManage::refreshFriendList();
    friendsObserver().onOpenUserInfo(info);
}

void Friends_MsgHandler::Handler_ModifyPassWord(const ClientModifyPasswordRsp& rsp)
{
    const std::optional<std::string> pwd = friendsModule().m_pendingPasswords.answered();
    if (rsp.result() != 0)
        return model().PopupErrorBox(rsp.result());
    observer().onPopupAutoPromptBox(texts().modifyPWDTips, kPasswordHintSeconds);
    CHECK_PTR(pwd);
    friendsObserver().onModifyPassWord(*pwd);
}

void Friends_MsgHandler::Handler_ModifyUserInfo(const ModifyBaseinfoRsp&)
{
    // The dialog has applied the change already.
}

// Chat

void Friends_MsgHandler::Handler_PrivateChatRsp(const ClientPrivateChatRsp& rsp)
{
    if (rsp.result() == 0)
        file(social::messageOf(rsp));
}

void Friends_MsgHandler::Handler_PrivateChatNotify(const ClientPrivateChatNotify& notify)
{
    fileAsNew(social::messageOf(notify));
}

void Friends_MsgHandler::Handler_WorldChatRsp(const ClientWorldChatRsp& rsp)
{
    if (rsp.result() == 0)
        app::globalData().addItemNum(enItemsType_trumpet, -1);
    else if (rsp.result() == social::kNoTrumpet)
        Friends_ViewManage::offerTrumpets([] { friendsObserver().onSendWorldMsgFailedWithSonaShortage(); });
}

void Friends_MsgHandler::Handler_WorldChatNotify(const ClientWorldChatNotify& notify)
{
    const MsgInfo line = social::messageOf(notify);
    file(line);
    social::announceWorldLine(line);
}

void Friends_MsgHandler::Handler_SystemMsgNotify(const ClientSystemMessageNotify& notify)
{
    social::deliverSystemNotice(notify, texts().systemMsgTips, file);
}

} // namespace hall
