// The commands that the table's friends module takes, from the views by way of the bridge.
#pragma once

#include "game/games/fish/FishNotifications.h"

namespace fish {

class IFriends_UIHandler {
public:
    virtual ~IFriends_UIHandler() = default;

    virtual void clickOpenFriendsList() = 0;
    virtual void clickDonateGold(const std::string& userName) = 0;
    /// Both ask for a player's profile: the first to show it, the second to keep it as a friend's record.
    virtual void clickOpenUserInfo(const std::string& userName) = 0;
    virtual void clickGetUserBaseInfo(const std::string& userName) = 0;
    virtual void clickChat() = 0;
    virtual void clickAddFriend(const std::string& userName) = 0;
    virtual void clickAddFriendRsp(const S_OtherAddFriendRsp& answer) = 0;
    virtual void clickDelFriend(const std::string& userName) = 0;
};

} // namespace fish
