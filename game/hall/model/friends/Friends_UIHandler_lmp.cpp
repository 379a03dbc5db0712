#include "game/hall/model/friends/Friends_UIHandler_lmp.h"

#include "game/app/App.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "game/hall/model/friends/Hall_FriendsManage.h"
#include "game/hall/view/friends/Friends_ViewManage.h"
#include "game/module/chat/ChatMessages.h"
#include "game/module/friends/FriendMessages.h"
#include "game/tools/encryption/My_Md5.h"
#include "protoc/BUSINESS_MODIFY_BASEINFO.pb.h"
#include "protoc/LOGINSRV_MODIFY_PASSWORD.pb.h"
#include "protoc/MessageIds.h"

namespace hall {

using namespace com_protocol;

namespace {

/// Whether the request went out. A session that has closed takes none, without a word.
bool ask(lobby_msg::Id id, const google::protobuf::MessageLite& request, tools::Site site = tools::Site::here())
{
    return model().requireSession(site) && model().hasValidSession() && model().send(id, request, site);
}

} // namespace

void Friends_UIHandler_lmp::GetFriendsStaticInfo()
{
    ask(lobby_msg::FriendRecordsReq, ClientGetFriendStaticDataReq());
}

void Friends_UIHandler_lmp::GetFriendsStaticInfoByID(const std::vector<std::string>& usernames)
{
    GetMultiUserInfoReq req;
    for (const std::string& username : usernames)
        req.add_username_lst(username);
    ask(lobby_msg::MultiUserInfoReq, req);
}

void Friends_UIHandler_lmp::clickOpenFriendsList()
{
    // With no states the local friends are dropped, so the list shows nothing but fresh records.
    friendsObserver().onOpenFriendsList({});
    ask(lobby_msg::FriendStatesReq, ClientGetFriendDynamicDataReq());
}

void Friends_UIHandler_lmp::clickDonateGold(const std::string& username)
{
    if (ask(lobby_msg::DonateGoldReq, social::giftRequest(username)))
        friendsModule().m_pendingGifts.sent(username);
}

void Friends_UIHandler_lmp::clickDelFriend(const std::string& username)
{
    ask(lobby_msg::RemoveFriendReq, social::removalRequest(username));
}

void Friends_UIHandler_lmp::clickOpenUserInfo(const std::string& username)
{
    ask(lobby_msg::UserInfoReq, social::userInfoRequest(username));
}

void Friends_UIHandler_lmp::clickModifyUserInfo(const S_ModifyUserInfo& info)
{
    ModifyBaseinfoReq req;
    req.set_nickname(info.nickName);
    req.set_portrait_id(info.portraitId);
    req.set_sex(info.sex);
    req.set_city_id(info.cityId);
    ask(lobby_msg::ModifyUserInfoReq, req);
}

void Friends_UIHandler_lmp::clickModifyPassWord(const S_ModifyPassWord& change)
{
    ClientModifyPasswordReq req;
    req.set_old_passwd(tools::encryption::passwordDigest(app::globalData().getPassword()));
    req.set_new_passwd(tools::encryption::passwordDigest(change.password));
    if (ask(lobby_msg::ModifyPasswordReq, req))
        friendsModule().m_pendingPasswords.sent(change.password);
}

void Friends_UIHandler_lmp::clickOpenChatBox()
{
    Friends_ViewManage::OpenChatBox();
    model().send(lobby_msg::FriendStatesReq);
}

void Friends_UIHandler_lmp::clickSendPrivateMessage(const S_PrivateMsgInfo& message)
{
    ask(lobby_msg::PrivateChatReq, social::privateChatRequest(message.m_userName, message.m_content));
}

void Friends_UIHandler_lmp::clickSendWorldMessage(const S_WorldMsgInfo& message)
{
    ask(lobby_msg::WorldChatReq, social::worldChatRequest(message.m_content));
}

} // namespace hall
