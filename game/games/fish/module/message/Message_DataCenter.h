// The messages of one table. A member of Fish_MsgManage, so every table starts with none.
#pragma once

#include "game/module/chat/MessageStore.h"
#include "game/tools/Check.h"

namespace fish {

using social::MessageType;
using social::MsgInfo;
using social::S_Comm_Language;
using social::S_Emoji_Item;

class Message_DataCenter : public social::MessageStore {
public:
    bool init()
    {
        CHECK_TRUE(this->readEmojiConfig(), false);
        return true;
    }

    /// Notes the player's answer on every friend request of that user.
    void setIsAgreeAddFriend(const std::string& userName, int agreeState)
    {
        for (MsgInfo& message : m_vecSystemMsg)
            if (message.m_mode == MsgInfo::kFriendRequest && message.m_userName == userName)
                message.m_agreeState = agreeState;
    }

    void clearData()
    {
        clearMessages();
        m_vecEmoji.clear();
        m_vecCommLanguage.clear();
    }
};

} // namespace fish
