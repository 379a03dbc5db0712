// The commands that the lobby's friends and chat module takes, from the screens by way of the bridge.
#pragma once

#include "game/hall/HallNotifications.h"

namespace hall {

class IFriends_UIHandler {
public:
    virtual ~IFriends_UIHandler() = default;

    virtual void GetFriendsStaticInfo() = 0;
    virtual void GetFriendsStaticInfoByID(const std::vector<std::string>& usernames) = 0;
    virtual void clickOpenFriendsList() = 0;
    virtual void clickDonateGold(const std::string& username) = 0;
    virtual void clickDelFriend(const std::string& username) = 0;

    virtual void clickOpenUserInfo(const std::string& username) = 0;
    virtual void clickModifyUserInfo(const S_ModifyUserInfo& info) = 0;
    virtual void clickModifyPassWord(const S_ModifyPassWord& change) = 0;

    virtual void clickOpenChatBox() = 0;
    virtual void clickSendPrivateMessage(const S_PrivateMsgInfo& message) = 0;
    virtual void clickSendWorldMessage(const S_WorldMsgInfo& message) = 0;
};

} // namespace hall
