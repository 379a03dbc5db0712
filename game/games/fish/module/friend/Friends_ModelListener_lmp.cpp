/*
 * Applies friend news from the room to the stored friends first and then to the dialogs, so that
 * views are drawn from current data; friend requests go to the message module instead.
 */
#include "game/games/fish/module/friend/Friends_ModelListener_lmp.h"

#include "game/games/fish/module/friend/Fish_FriendsManage.h"
#include "game/games/fish/module/friend/Friends_ViewManage.h"
#include "game/games/fish/module/message/Fish_MsgManage.h"

namespace fish {

void Friends_ModelListener_lmp::syncFriends(const social::FriendStates& states, bool onlyRefresh)
{
    if (!friendsData().isLoaded())
        friendsData().loadDataFromDB();
    // A copy taken before the sync, because the view is given the old list along with the new
    // states.
    const social::Friends before = friendsData().friends();
    friendsData().centerSyncFriendsInfo(states);
    Friends_ViewManage::OpenFriendsLsit(before, states, onlyRefresh);
}

void Friends_ModelListener_lmp::onOpenUserInfo(const UI_UserInfo& info)
{
    Friends_ViewManage::OpenUserInfo(info);
}

void Friends_ModelListener_lmp::onFriendAddReq(const S_ClientFriendStaticData& requester)
{
    messageModule().fileAbout(requester, MsgInfo::kFriendRequest);
}

void Friends_ModelListener_lmp::onAddFriend(const S_ClientFriendStaticData& record)
{
    friendsData().centerAddFriend(record);
}

void Friends_ModelListener_lmp::onDelFriend(const std::string& userName)
{
    // The friend has to be gone from the data before the list is redrawn.
    friendsData().centerDelFriendByName(userName);
    Friends_ViewManage::refreshFriendList();
}

} // namespace fish
