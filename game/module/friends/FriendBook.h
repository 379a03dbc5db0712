// The player's friends, in memory and mirrored in the local friends table. The server's list is the truth: friends
// that it leaves out are dropped, and those that the table lacks are asked for. The base of the lobby's and the
// table's Friends_DataCenter, which keep a list each over the one table.
//
// Every operation opens and closes the database. When it cannot be opened, the list in memory changes all the same.
#pragma once

#include "game/module/friends/FriendRecords.h"

namespace social {

class FriendBook {
public:
    virtual ~FriendBook() = default;

    const Friends& friends() const { return m_vecFriends; }
    bool isFriend(const std::string& userName) const { return findUser(m_vecFriends, userName); }
    /// Empty for somebody who is no friend.
    std::string nickNameOf(const std::string& userName) const;

    /// Replaces the list with the table's rows. False when the database cannot be opened.
    bool reloadDataFromDB();
    /// Empties the list, and leaves the table alone.
    void forgetFriends();

    // These change the list and the table.
    void centerAddFriend(S_ClientFriendStaticData record);
    void centerDelFriendByName(const std::string& userName);
    void centerSyncFriendsInfo(const FriendStates& states);
    /// Takes over a friend's new nickname and portrait.
    void centerSyncFriendInfoWithInfo(const S_ClientFriendStaticData& record);

    // These leave the list alone. A row that is there already keeps its values.
    static void insertStaticInfoIntoDB(const Friends& records);
    static void deleteFriendByNameFromDB(const std::vector<std::string>& userNames);
    static void syncFriendInfoWithInfoInDB(const S_ClientFriendStaticData& record);
    void syncFriendsInfoInDB(const FriendStates& states);

protected:
    /// Asks the server for the records of these friends.
    virtual void requestRecords(const std::vector<std::string>& userNames) = 0;

private:
    int lastStatusOf(const std::string& userName) const;

    Friends m_vecFriends;
    /// Records arrive after the states that made us ask for them.
    FriendStates m_lastStates;
};

} // namespace social
