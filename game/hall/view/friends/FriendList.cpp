#include "game/hall/view/friends/FriendList.h"

#include "game/hall/HallNotifications.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "game/hall/view/Hall_ViewManage.h"
#include "game/hall/view/friends/Friends_ViewManage.h"
#include "game/hall/view/friends/UICheckBox.h"

namespace hall {

bool FriendList::init(const social::Friends& friends, const social::FriendStates& states)
{
    return initWithFriendsInfo(friends, states, texts());
}

void FriendList::iconBtnCallBack(const social::S_ClientFriendStaticData& record)
{
    engine::post(notify::kOpenUser, record.m_userName);
}

void FriendList::chatBtnCallBack(const social::S_ClientFriendStaticData& record)
{
    constexpr int kChatAboveListZ = 45; // and below the prompts
    if (!Friends_ViewManage::chatBox())
        views().addDialog(UICheckBox::createWithInfo(record), "chatBox", kChatAboveListZ, UICheckBox::kTag);
}

void FriendList::donateGoldBtnCallBack(const social::S_ClientFriendStaticData& record)
{
    engine::post(notify::kDonateGold, record.m_userName);
}

} // namespace hall
