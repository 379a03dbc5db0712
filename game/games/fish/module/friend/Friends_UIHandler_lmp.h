// Turns the table's commands about friends and profiles into requests on the room session. A member of
// Fish_FriendsManage.
#pragma once

#include "game/games/fish/module/friend/IFriends_UIHandler.h"

namespace fish {

class Friends_UIHandler_lmp : public IFriends_UIHandler {
public:
    void clickOpenFriendsList() override;
    void clickDonateGold(const std::string& userName) override;
    void clickOpenUserInfo(const std::string& userName) override;
    void clickGetUserBaseInfo(const std::string& userName) override;
    void clickChat() override;
    void clickAddFriend(const std::string& userName) override;
    void clickAddFriendRsp(const S_OtherAddFriendRsp& answer) override;
    void clickDelFriend(const std::string& userName) override;
};

} // namespace fish
