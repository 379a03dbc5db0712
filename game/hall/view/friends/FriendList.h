// The friends dialog of the lobby.
#pragma once

#include "game/module/friends/FriendListView.h"

namespace hall {

class FriendList : public social::FriendListView {
public:
    static engine::Ref<FriendList> createWithFriendsInfo(const social::Friends& friends,
                                                         const social::FriendStates& states)
    {
        return engine::make<FriendList>(friends, states);
    }
    bool init(const social::Friends& friends, const social::FriendStates& states);

private:
    void iconBtnCallBack(const social::S_ClientFriendStaticData& record) override;
    void chatBtnCallBack(const social::S_ClientFriendStaticData& record) override;
    void donateGoldBtnCallBack(const social::S_ClientFriendStaticData& record) override;
};

} // namespace hall
