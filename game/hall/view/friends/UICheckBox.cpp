#include "game/hall/view/friends/UICheckBox.h"

#include "game/hall/model/Hall_ModelManage.h"
#include "game/hall/model/friends/Hall_FriendsManage.h"

namespace hall {

bool UICheckBox::init()
{
    observe(notify::kHallHaveNewMsg, [this](bool unread) { m_isHaveNewMsg = unread; });
    return initBox(friendsData(), friendsData(), texts(), MessageType::World, kTag);
}

void UICheckBox::sendWorld(const std::string& text)
{
    S_WorldMsgInfo message{text};
    engine::post(notify::kSendWorldMessage, message);
}

void UICheckBox::sendPrivate(const std::string& userName, const std::string& text)
{
    S_PrivateMsgInfo message{userName, text};
    engine::post(notify::kSendPrivateMessage, message);
}

void UICheckBox::reportUnread(bool unread)
{
    if (m_isHaveNewMsg != unread)
        engine::post(notify::kHallHaveNewMsg, unread);
}

} // namespace hall
