// The beginnings of a second friends window, which no screen opens: its rows show sample text and their buttons do
// nothing. The App holds the manager that is meant to feed it.
#pragma once

#include "engine/scene/Layer.h"
#include "game/module/friends/FriendRecords.h"

namespace hall {

class CUIFriend : public engine::Layer {
public:
    static engine::Ref<CUIFriend> create() { return engine::make<CUIFriend>(); }
    bool init();

    /// A sample row for each.
    void AddFriend(const social::Friends& friends);

private:
    engine::Node* m_list = nullptr;
};

class CFriendDataMgr {
public:
    bool init() { return true; }
    void ClickOpenFriends();

    void ReqGetFriendList() {}
    void UpdateFriendList() {}
    void GetFriendDataToDB() {}
};

} // namespace hall
