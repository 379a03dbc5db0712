#include "game/hall/view/friends/Friends_ViewManage.h"

#include "game/app/App.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "game/hall/model/friends/Hall_FriendsManage.h"
#include "game/hall/view/Hall_ViewManage.h"
#include "game/hall/view/friends/FriendList.h"
#include "game/hall/view/friends/UICheckBox.h"
#include "game/module/friends/FriendDialogs.h"
#include "game/tools/ui/ConfirmBox.h"

namespace hall {

namespace {
constexpr int DIALOG_Z_ORDER = 50;
}

FriendList* Friends_ViewManage::friendList()
{
    return social::openDialog<FriendList>();
}

UICheckBox* Friends_ViewManage::chatBox()
{
    return social::openDialog<UICheckBox>();
}

void Friends_ViewManage::OpenChatBox()
{
    if (!chatBox())
        views().addDialog(UICheckBox::create(), "chatBox", Hall_ViewManage::kDialogZ, UICheckBox::kTag);
}

void Friends_ViewManage::OpenFriendsLsit(const social::Friends& friends, const social::FriendStates& states,
                                         bool onlyRefresh)
{
    social::showFriendList<FriendList>(friends, states, onlyRefresh);
}

void Friends_ViewManage::refreshFriendList()
{
    if (FriendList* list = friendList())
        list->updateFriendsList(friendsData().friends());
}

void Friends_ViewManage::OpenUserInfo(const UI_UserInfo& info)
{
    if (info.m_userName == app::globalData().getLoginName())
        social::showProfile(info, enOpenReason_HallSelf);
    else if (friendsData().isFriend(info.m_userName))
        social::showProfile(info, enOpenReason_HallFriend);
}

void Friends_ViewManage::offerTrumpets(std::function<void()> onYes)
{
    views().addDialog(tools::ui::ConfirmBox::create(texts().sonaShortageTips, std::move(onYes)), "pBox",
                      DIALOG_Z_ORDER);
}

} // namespace hall
