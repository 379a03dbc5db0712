/*
 * Fills a player's card layout and hangs the caller's button and the level on it; `initCard` must
 * succeed first, because the other two methods work on the `m_root` it sets.
 */
#include "game/commonView/profile/CardDialog.h"

namespace profile {

using namespace engine;

bool CardDialog::initCard(const Card& card, int rootTag, std::function<void()> onClose)
{
    constexpr int kGenderMarkZ = 45;
    m_info = card;
    m_root = addRoot(*this, "FriendsChat/AddFriend.json", rootTag);
    if (!m_root)
        return false;
    bindNamed(*m_root, "closeButton", std::move(onClose));
    showCard(*m_root, card);
    // The mark is the dialog's child, not the root's, so the picture's world position is converted
    // to the dialog's space.
    if (const Node* gender = m_root->find(card.sex != 0 ? "genderImg_1" : "genderImg_0"))
        addGenderMark(*this, worldToLocal(gender->worldPosition()), kGenderMarkZ);
    return true;
}

Button* CardDialog::addFriendButton(const char* picture, Vec2 position, int zOrder, std::function<void()> action)
{
    Button* button = tools::ui::place(*m_root, Button::create(picture), position, zOrder);
    if (button)
        button->onClick(std::move(action));
    return button;
}

bool CardDialog::addLevel(const app::Title_info* title)
{
    return addLevelAndTitle(*m_root, m_root->find("iconImg"), m_info.level, title);
}

} // namespace profile
