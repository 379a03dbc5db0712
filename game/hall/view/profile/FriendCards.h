// The lobby's two cards of another player, each with one button: to ask for a friendship, and to end one. They are for
// the running scene to own; the lobby's own screens open UIUserInfoDialog instead.
#pragma once

#include "game/commonView/profile/CardDialog.h"
#include "game/hall/view/profile/S_UserInfo.h"

namespace hall {

class AddFriend : public profile::CardDialog {
public:
    static constexpr int kRootTag = 110;

    static engine::Ref<AddFriend> createWithInfo(const S_UserInfo& info);
    bool initWithInfo(const S_UserInfo& info);

private:
    void closeItemCallBack() { removeFromParent(); }
    void confirmItemCallBack();
};

class DelFriend : public profile::CardDialog {
public:
    static constexpr int kRootTag = 115;

    /// Null for a level that has no title.
    static engine::Ref<DelFriend> createWithInfo(const S_UserInfo& info);
    bool initWithInfo(const S_UserInfo& info);

private:
    void closeItemCallBack() { removeFromParent(); }
    void confirmItemCallBack();
};

} // namespace hall
