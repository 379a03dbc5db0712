// Opens and finds the dialogs of the lobby's friends module. They live in the running scene, so it has no state.
#pragma once

#include "game/module/friends/FriendRecords.h"

#include <functional>

struct UI_UserInfo;

namespace hall {

class FriendList;
class UICheckBox;

class Friends_ViewManage {
public:
    /// Null when it is not open. The table's dialogs have some of the same tags, and are not taken for these.
    static FriendList* friendList();
    static UICheckBox* chatBox();

    static void OpenChatBox();
    /// Refreshes the list if it is open, and else opens it unless `onlyRefresh`.
    static void OpenFriendsLsit(const social::Friends& friends, const social::FriendStates& states, bool onlyRefresh);
    static void refreshFriendList();
    /// The player's own profile or a friend's; a stranger's opens nothing.
    static void OpenUserInfo(const UI_UserInfo& info);
    /// Asks a player who has no trumpet whether to visit the shop.
    static void offerTrumpets(std::function<void()> onYes);
};

} // namespace hall
