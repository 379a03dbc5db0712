// The base of the dialogs that show another player's card, read-only: the lobby's AddFriend and DelFriend, and the
// table's PersnalInfo. Each adds its own button.
#pragma once

#include "engine/scene/Layer.h"
#include "game/commonView/profile/PlayerCard.h"

namespace profile {

class CardDialog : public engine::Layer {
protected:
    static constexpr char kAddFriendPicture[] = "FriendsChat/btn_add_friend.png";
    static constexpr char kDelFriendPicture[] = "FriendsChat/btn_del_friend.png";
    static constexpr engine::Vec2 kFriendButtonPosition{445, 90};

    bool initCard(const Card& card, int rootTag, std::function<void()> onClose);
    engine::Button* addFriendButton(const char* picture, engine::Vec2 position, int zOrder,
                                    std::function<void()> action);
    bool addLevel(const app::Title_info* title);

    Card m_info;
    engine::Panel* m_root = nullptr;
};

} // namespace profile
