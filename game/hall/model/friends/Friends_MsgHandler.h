// Receives the lobby session's answers and notices about friends, profiles, gifts and chat. A member of
// Hall_FriendsManage.
#pragma once

#include "game/tools/MsgDispatcher.h"

namespace com_protocol {
class ClientAddFriendRsp;
class ClientFriendDonateGoldNotify;
class ClientFriendDonateGoldRsp;
class ClientGetFriendDynamicDataRsp;
class ClientModifyPasswordRsp;
class ClientPrivateChatNotify;
class ClientPrivateChatRsp;
class ClientRemoveFriendRsp;
class ClientSystemMessageNotify;
class ClientWorldChatNotify;
class ClientWorldChatRsp;
class GetMultiUserInfoRsp;
class GetUserBaseinfoRsp;
class ModifyBaseinfoRsp;
} // namespace com_protocol

namespace hall {

class Friends_MsgHandler : public tools::IMsgObserver {
public:
    bool Init();

private:
    void Handler_GetUserStaticInfo(const com_protocol::GetMultiUserInfoRsp& rsp);
    void Handler_OpenFriendsList(const com_protocol::ClientGetFriendDynamicDataRsp& rsp);
    void Handler_AddFrined(const com_protocol::ClientAddFriendRsp& rsp);
    void Handler_DelFrined(const com_protocol::ClientRemoveFriendRsp& rsp);
    void Handler_OpenUserInfo(const com_protocol::GetUserBaseinfoRsp& rsp);
    void Handler_PrivateChatRsp(const com_protocol::ClientPrivateChatRsp& rsp);
    void Handler_PrivateChatNotify(const com_protocol::ClientPrivateChatNotify& notify);
    void Handler_WorldChatRsp(const com_protocol::ClientWorldChatRsp& rsp);
    void Handler_WorldChatNotify(const com_protocol::ClientWorldChatNotify& notify);
    void Handler_SystemMsgNotify(const com_protocol::ClientSystemMessageNotify& notify);
    void Handler_ModifyPassWord(const com_protocol::ClientModifyPasswordRsp& rsp);
    void Handler_ModifyUserInfo(const com_protocol::ModifyBaseinfoRsp& rsp);
    void Handler_DonateGoldRsp(const com_protocol::ClientFriendDonateGoldRsp& rsp);
    void Handler_DonateGoldNotify(const com_protocol::ClientFriendDonateGoldNotify& notify);
};

} // namespace hall
