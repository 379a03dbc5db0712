// Carries what the room says about friends into the data centre and the open dialogs. A member of Fish_FriendsManage.
#pragma once

#include "game/games/fish/module/friend/IFriends_ModelObserver.h"

namespace fish {

class Friends_ModelListener_lmp : public IFriends_ModelObserver {
public:
    void onOpenFriendsList(const social::FriendStates& states) override { syncFriends(states, false); }
    void onUpdateFriendsList(const social::FriendStates& states) override { syncFriends(states, true); }
    void onOpenUserInfo(const UI_UserInfo& info) override;
    void onFriendAddReq(const social::S_ClientFriendStaticData& requester) override;
    void onAddFriend(const social::S_ClientFriendStaticData& record) override;
    void onDelFriend(const std::string& userName) override;

private:
    static void syncFriends(const social::FriendStates& states, bool onlyRefresh);
};

} // namespace fish
