// The card of a player at the table, with a friend button and a row of items to use on that player's seat. It is for
// the running scene to own; the table's own screens open UIUserInfoDialog instead.
#pragma once

#include "game/commonView/profile/CardDialog.h"

namespace fish {
struct BarItem;
using S_UserInfo = profile::Card;
} // namespace fish

/// Whose card it is, which decides the friend button and the items that can be used.
enum eInfoUIType : int { eInfoUIType_self = 0, eInfoUIType_addFriend = 1, eInfoUIType_delFriend = 2 };

class PersnalInfo : public profile::CardDialog {
public:
    static constexpr int kRootTag = 140;

    static engine::Ref<PersnalInfo> createWithInfo(const fish::S_UserInfo& info, eInfoUIType type);
    bool initWithInfo(const fish::S_UserInfo& info, eInfoUIType type);

private:
    void addButtonFor(eInfoUIType type);
    bool addItemRow(eInfoUIType type);
    engine::Ref<engine::Node> makeItemCell(const fish::BarItem& item, bool usable);

    void closeItemCallBack();
    void addFriendCallBack();
    void delFriendCallBack();
    void toolBtnCallBack(std::size_t index);
};
