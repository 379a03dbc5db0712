// Receives the room session's messages about friends, profiles and gifts. A member of Fish_FriendsManage, which
// outlives the table, so the table's own handler starts it and ends its registrations.
#pragma once

#include "game/tools/MsgDispatcher.h"

namespace com_protocol {
class ClientAddFriendRetransReq;
class ClientAddFriendRsp;
class ClientFriendDonateGoldNotify;
class ClientFriendDonateGoldRsp;
class ClientGetFriendDynamicDataRsp;
class ClientRemoveFriendRsp;
class GetUserBaseinfoRsp;
} // namespace com_protocol

namespace fish {

class Friends_MsgHandler : public tools::IMsgObserver {
public:
    bool Init();

private:
    void Handler_FriendAddReq(const com_protocol::ClientAddFriendRetransReq& req);
    void Handler_OpenFriendsList(const com_protocol::ClientGetFriendDynamicDataRsp& rsp);
    void Handler_AddFrined(const com_protocol::ClientAddFriendRsp& rsp);
    void Handler_DelFrined(const com_protocol::ClientRemoveFriendRsp& rsp);
    void Handler_OpenUserInfo(const com_protocol::GetUserBaseinfoRsp& rsp);
    void Handler_DonateGoldRsp(const com_protocol::ClientFriendDonateGoldRsp& rsp);
    void Handler_DonateGoldNotify(const com_protocol::ClientFriendDonateGoldNotify& notify);
};

} // namespace fish
