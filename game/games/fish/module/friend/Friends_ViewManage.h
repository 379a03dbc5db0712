// Opens and finds the dialogs of the table's friends module. They live in the running scene, so it has no state.
#pragma once

#include "game/module/friends/FriendRecords.h"

class FriendList;
struct UI_UserInfo;

namespace fish {

class Friends_ViewManage {
public:
    /// Null when it is not open.
    static FriendList* friendList();

    /// Refreshes the list if it is open, and else opens it unless `onlyRefresh`.
    static void OpenFriendsLsit(const social::Friends& friends, const social::FriendStates& states, bool onlyRefresh);
    static void refreshFriendList();
    static void OpenUserInfo(const UI_UserInfo& info);
};

} // namespace fish
