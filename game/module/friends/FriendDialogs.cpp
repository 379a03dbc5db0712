/*
 * Opens the profile dialog on the current scene under a tag chosen by the reason, unless that tag
 * is already taken.
 */
#include "game/module/friends/FriendDialogs.h"

#include "game/commonView/UIUserInfoDialog.h"

namespace social {

void showProfile(const UI_UserInfo& info, enOpenReason reason)
{
    constexpr int kProfileZ = 40;
    const auto show = [&](int tag, const char* name) {
        if (!SceneViewManage::getChildFromCurScene(tag))
            SceneViewManage::addDialog(UIUserInfoDialog::createWithInfo(info, reason), name, kProfileZ, tag);
    };
    // Both reasons for the player's own profile share a tag, so they exclude each other. A reason
    // not named here counts as a friend's.
    if (reason == enOpenReason_HallSelf || reason == enOpenReason_GameSelf)
        show(kOwnProfileTag, "personal");
    else if (reason == enOpenReason_GameOther)
        show(kStrangerProfileTag, "add");
    else
        show(kFriendProfileTag, "del");
}

} // namespace social
