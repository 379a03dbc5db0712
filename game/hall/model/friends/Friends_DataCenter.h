// The data of the lobby's friends and chat: the friends and the messages of the player who is logged in.
// A member of Hall_FriendsManage.
#pragma once

#include "game/hall/HallNotifications.h"
#include "game/module/chat/MessageStore.h"
#include "game/module/friends/FriendBook.h"

namespace hall {

using social::MessageType;
using social::MsgInfo;
using social::S_ClientFriendStaticData;
using social::S_Comm_Language;
using social::S_Emoji_Item;
using social::S_FriendDynamicData;

class Friends_DataCenter : public social::FriendBook, public social::MessageStore {
public:
    bool init()
    {
        reloadDataFromDB();
        return readEmojiConfig();
    }

private:
    void requestRecords(const std::vector<std::string>& userNames) override
    {
        engine::post(notify::kGetFriendsStaticInfoByID, userNames);
    }
};

} // namespace hall
