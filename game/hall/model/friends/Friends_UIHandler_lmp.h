// Turns the commands of the lobby's friend, profile and chat dialogs into requests on the lobby session. A member of
// Hall_FriendsManage.
#pragma once

#include "game/hall/model/friends/IFriends_UIHandler.h"

namespace hall {

class Friends_UIHandler_lmp : public IFriends_UIHandler {
public:
    void GetFriendsStaticInfo() override;
    void GetFriendsStaticInfoByID(const std::vector<std::string>& usernames) override;
    void clickOpenFriendsList() override;
    void clickDonateGold(const std::string& username) override;
    void clickDelFriend(const std::string& username) override;

    void clickOpenUserInfo(const std::string& username) override;
    void clickModifyUserInfo(const S_ModifyUserInfo& info) override;
    void clickModifyPassWord(const S_ModifyPassWord& change) override;

    void clickOpenChatBox() override;
    void clickSendPrivateMessage(const S_PrivateMsgInfo& message) override;
    void clickSendWorldMessage(const S_WorldMsgInfo& message) override;
};

} // namespace hall
