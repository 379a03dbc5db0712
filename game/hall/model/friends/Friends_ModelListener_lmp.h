// Carries what the server says about friends into the data centre and the open dialogs. A member of Hall_FriendsManage.
#pragma once

#include "game/hall/model/friends/IFriends_ModelObserver.h"

namespace hall {

class Friends_ModelListener_lmp : public IFriends_ModelObserver {
public:
    void onGetFriendsStaticInfo(const social::Friends& records) override;
    void onOpenFriendsList(const social::FriendStates& states) override { syncFriends(states, false); }
    void onUpdateFriendsList(const social::FriendStates& states) override { syncFriends(states, true); }
    void onOpenUserInfo(const UI_UserInfo& info) override;
    void onAddFriend(const social::S_ClientFriendStaticData& record) override;
    void onDelFriend(const std::string& userName) override;
    void onModifyPassWord(const std::string& password) override;
    void onSendWorldMsgFailedWithSonaShortage() override;

private:
    static void syncFriends(const social::FriendStates& states, bool onlyRefresh);
};

} // namespace hall
