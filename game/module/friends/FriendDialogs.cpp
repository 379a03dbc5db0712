#include "game/module/friends/FriendDialogs.h"

namespace social {

void showProfile([[maybe_unused]] const UI_UserInfo& info, enOpenReason reason)
{
    constexpr int kProfileZ = 40;
    const auto show = [&](int tag, const char* name) {
        // SEAM(issue 10): UIUserInfoDialog::createWithInfo(info, reason) in place of the empty node.
        if (!SceneViewManage::getChildFromCurScene(tag))
            SceneViewManage::addDialog(engine::Node::create(), name, kProfileZ, tag);
    };
    if (reason == enOpenReason_HallSelf || reason == enOpenReason_GameSelf)
        show(kOwnProfileTag, "personal");
    else if (reason == enOpenReason_GameOther)
        show(kStrangerProfileTag, "add");
    else
        show(kFriendProfileTag, "del");
}

} // namespace social
