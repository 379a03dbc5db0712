// What the handlers of the table's friends module report, for its data and its dialogs to follow.
#pragma once

#include "game/module/friends/FriendRecords.h"

struct UI_UserInfo;

namespace fish {

class IFriends_ModelObserver {
public:
    virtual ~IFriends_ModelObserver() = default;

    /// Both bring the friends into line with the states; only the first opens the list if it is closed.
    virtual void onOpenFriendsList(const social::FriendStates& states) = 0;
    virtual void onUpdateFriendsList(const social::FriendStates& states) = 0;
    virtual void onOpenUserInfo(const UI_UserInfo& info) = 0;
    virtual void onFriendAddReq(const social::S_ClientFriendStaticData& requester) = 0;
    virtual void onAddFriend(const social::S_ClientFriendStaticData& record) = 0;
    virtual void onDelFriend(const std::string& userName) = 0;
};

} // namespace fish
