// The player's friends as the table knows them. A member of Fish_FriendsManage, loaded afresh for every room.
#pragma once

#include "game/games/fish/FishNotifications.h"
#include "game/module/friends/FriendBook.h"

namespace fish {

using social::S_ClientFriendStaticData;
using social::S_FriendDynamicData;

class Friends_DataCenter : public social::FriendBook {
public:
    bool init()
    {
        loadDataFromDB();
        return true;
    }
    void loadDataFromDB() { m_isLoaded |= reloadDataFromDB(); }
    bool isLoaded() const { return m_isLoaded; }

    void clearData()
    {
        m_isLoaded = false;
        forgetFriends();
    }

private:
    void requestRecords(const std::vector<std::string>& userNames) override
    {
        for (const std::string& userName : userNames)
            engine::post(notify::kClickGetUserBaseInfo, userName);
    }

    bool m_isLoaded = false;
};

} // namespace fish
