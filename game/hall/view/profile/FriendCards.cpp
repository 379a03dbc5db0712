/*
 * Fills in two cards of another player whose button posts that player's userName, to add or to
 * delete the friend.
 */
#include "game/hall/view/profile/FriendCards.h"

#include "game/hall/view/Hall_ViewManage.h"

namespace hall {

engine::Ref<AddFriend> AddFriend::createWithInfo(const S_UserInfo& info)
{
    return profile::makeWithInfo<AddFriend>(info);
}

bool AddFriend::initWithInfo(const S_UserInfo& info)
{
    return initCard(info, kRootTag, [this] { closeItemCallBack(); }) &&
           addFriendButton(kAddFriendPicture, {82, 136}, 0, [this] { confirmItemCallBack(); });
}

void AddFriend::confirmItemCallBack()
{
    // Posted before the card goes, because m_info belongs to it; the card does not wait for an
    // answer.
    engine::post(app::notify::kClickAddFriend, m_info.userName);
    removeFromParent();
}

engine::Ref<DelFriend> DelFriend::createWithInfo(const S_UserInfo& info)
{
    return profile::makeWithInfo<DelFriend>(info);
}

bool DelFriend::initWithInfo(const S_UserInfo& info)
{
    // The steps stop at the first that fails, and the level's title is the last of them.
    return initCard(info, kRootTag, [this] { closeItemCallBack(); }) &&
           addFriendButton(kDelFriendPicture, kFriendButtonPosition, 10, [this] { confirmItemCallBack(); }) &&
           addLevel(dataProxy().getTitleInfo(info.level));
}

void DelFriend::confirmItemCallBack()
{
    engine::post(app::notify::kClickDelFriend, m_info.userName);
    removeFromParent();
}

} // namespace hall
