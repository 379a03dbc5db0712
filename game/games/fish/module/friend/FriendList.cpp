/*
 * Sends the buttons of a friend's row onward: icon and gift post a notification with the user
 * name, while chat opens its box directly.
 */
#include "game/games/fish/module/friend/FriendList.h"

#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/model/Fish_DataCenter.h"
#include "game/games/fish/module/message/Message_ViewManage.h"

bool FriendList::init(const social::Friends& friends, const social::FriendStates& states)
{
    return initWithFriendsInfo(friends, states, fish::dataCenter().GetStringInfo());
}

void FriendList::iconBtnCallBack(const social::S_ClientFriendStaticData& record)
{
    engine::post(fish::notify::kClickOpenUser, record.m_userName);
}

void FriendList::chatBtnCallBack(const social::S_ClientFriendStaticData& record)
{
    // Passes the address of the caller's record, not a copy, so the record must be alive during
    // the call.
    fish::Message_ViewManage::OpenChatBox(&record);
}

void FriendList::donateGoldBtnCallBack(const social::S_ClientFriendStaticData& record)
{
    engine::post(fish::notify::kClickDonateGold, record.m_userName);
}
