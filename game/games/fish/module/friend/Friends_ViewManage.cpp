/*
 * Looks up the friend list in the scene, refreshes it from the friends store, and picks the form
 * in which a player's profile is shown.
 */
#include "game/games/fish/module/friend/Friends_ViewManage.h"

#include "game/app/App.h"
#include "game/games/fish/module/friend/Fish_FriendsManage.h"
#include "game/games/fish/module/friend/FriendList.h"
#include "game/module/friends/FriendDialogs.h"

namespace fish {

FriendList* Friends_ViewManage::friendList()
{
    return social::openDialog<FriendList>();
}

void Friends_ViewManage::OpenFriendsLsit(const social::Friends& friends, const social::FriendStates& states,
                                         bool onlyRefresh)
{
    social::showFriendList<FriendList>(friends, states, onlyRefresh);
}

void Friends_ViewManage::refreshFriendList()
{
    // A closed list is left closed; it gets the current friends from the store when it is next
    // opened.
    if (FriendList* list = friendList())
        list->updateFriendsList(friendsData().friends());
}

void Friends_ViewManage::OpenUserInfo(const UI_UserInfo& info)
{
    // The player's own name is tested first, then the friends store. Whoever calls this must have
    // updated the store already, or a friend would be shown as a stranger.
    if (info.m_userName == app::globalData().getLoginName())
        social::showProfile(info, enOpenReason_GameSelf);
    else if (friendsData().isFriend(info.m_userName))
        social::showProfile(info, enOpenReason_GameFriend);
    else
        social::showProfile(info, enOpenReason_GameOther);
}

} // namespace fish
