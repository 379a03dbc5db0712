#include "game/hall/model/friends/Friends_ModelListener_lmp.h"

#include "game/app/App.h"
#include "game/game_platform/StoredAccount.h"
#include "game/hall/model/friends/Hall_FriendsManage.h"
#include "game/hall/view/friends/Friends_ViewManage.h"
#include "game/hall/view/friends/UICheckBox.h"

namespace hall {

void Friends_ModelListener_lmp::onGetFriendsStaticInfo(const social::Friends& records)
{
    friendsData().insertStaticInfoIntoDB(records);
    friendsData().reloadDataFromDB();
    Friends_ViewManage::refreshFriendList();
}

void Friends_ModelListener_lmp::syncFriends(const social::FriendStates& states, bool onlyRefresh)
{
    if (friendsData().friends().empty())
        friendsData().reloadDataFromDB();
    const social::Friends before = friendsData().friends();
    friendsData().centerSyncFriendsInfo(states);
    Friends_ViewManage::OpenFriendsLsit(before, states, onlyRefresh);
}

void Friends_ModelListener_lmp::onOpenUserInfo(const UI_UserInfo& info)
{
    Friends_ViewManage::OpenUserInfo(info);
}

void Friends_ModelListener_lmp::onAddFriend(const S_ClientFriendStaticData& record)
{
    // Only an empty list is ever loaded, so a first entry would hide the friends of earlier days.
    if (friendsData().friends().empty())
        friendsData().reloadDataFromDB();
    friendsData().centerAddFriend(record);
}

void Friends_ModelListener_lmp::onDelFriend(const std::string& userName)
{
    friendsData().centerDelFriendByName(userName);
    friendsData().reloadDataFromDB();
    Friends_ViewManage::refreshFriendList();
}

void Friends_ModelListener_lmp::onModifyPassWord(const std::string& password)
{
    stored_account::setPassword(password);
    app::globalData().setPassword(password);
}

void Friends_ModelListener_lmp::onSendWorldMsgFailedWithSonaShortage()
{
    engine::post(notify::kOpenShopmall);
    if (UICheckBox* chatBox = Friends_ViewManage::chatBox())
        chatBox->removeFromParent();
}

} // namespace hall
