// The data of the lobby's friends and chat. A member of Hall_FriendsManage.
#pragma once

#include "game/module/chat/EmojiConfig.h"

namespace hall {

using S_Emoji_Item = tools::ui::Emoji;
using S_Comm_Language = EmojiConfig::Phrase;

class Friends_DataCenter {
public:
    // SEAM(issue 10): the friend cache and the message lists; init runs reloadDataFromDB first
    bool init() { return readEmojiConfig(); }
    bool readEmojiConfig() { return m_emoji.read(); }

    EmojiConfig m_emoji;
};

} // namespace hall
