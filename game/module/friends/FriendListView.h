// The friends dialog: a row for each friend, with portrait, nickname and whereabouts, and buttons to chat and to give
// gold. It shows copies of the lists and requests nothing itself. The lobby's and the table's FriendList say what the
// buttons do. A child of the running scene.
#pragma once

#include "engine/scene/Layer.h"
#include "game/module/friends/FriendRecords.h"

#include <array>

namespace social {

class FriendListView : public engine::Layer {
public:
    static constexpr int kTag = 180;
    static constexpr int kZOrder = 40;
    /// The row of the friend at position i has this tag plus i.
    static constexpr int kFirstRowTag = 185;

    /// A friend gets a row only once the states name that friend.
    void updateFriendsList(const Friends& friends, const FriendStates& states);
    void updateFriendsList(const Friends& friends);
    /// Greys that friend's gift button, until the rows are built again.
    void setHaveDonateGold(const std::string& userName);

protected:
    /// `texts` are the lobby's or the table's.
    template <class Texts>
    bool initWithFriendsInfo(const Friends& friends, const FriendStates& states, const Texts& texts)
    {
        m_vecFriends = friends;
        m_vecFriendsDynamic = states;
        m_statusTexts = {texts.statuesOffline, texts.statuesInHall, texts.statuesInGame};
        return addDialog();
    }

    virtual void iconBtnCallBack(const S_ClientFriendStaticData& record) = 0;
    virtual void chatBtnCallBack(const S_ClientFriendStaticData& record) = 0;
    virtual void donateGoldBtnCallBack(const S_ClientFriendStaticData& record) = 0;

private:
    bool addDialog();
    void initView();
    engine::Ref<engine::Node> makeRow(const S_ClientFriendStaticData& record, const S_FriendDynamicData& state,
                                      int position);
    void menuCloseCallback() { removeFromParent(); }

    Friends m_vecFriends;
    FriendStates m_vecFriendsDynamic;
    std::array<std::string, 3> m_statusTexts; ///< by FriendStatus
    engine::Node* m_list = nullptr;
    engine::Node* m_noFriendsHint = nullptr;
};

} // namespace social
